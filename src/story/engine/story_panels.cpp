/*
 * Shows the dialogue and choice boxes and passes taps back to the story engine. The engine fills a
 * box and waits; a tap finds the engine through Owner, which then moves to the next step or to the
 * chosen branch. The boxes keep no story state, and the engine closes them before it runs another
 * step.
 */
#include "story/engine/story_panels.h"

#include "story/engine/story_grammar.h"
#include "story/engine/story_manager.h"

namespace xh {
namespace {

/// The engine that owns a box: the one above it in the layout, else the screen's.
StoryManager& Owner(const Component& box) {
  if (auto* m = box.object().GetComponentInParent<StoryManager>()) return *m;
  if (StoryManager::Instance) return *StoryManager::Instance;
  throw StoryError("“" + box.object().name() + "”不在故事引擎之下");
}

}  // namespace

void StoryPanel::ShowDialog(const std::string& name, const std::string& content) {
  object().SetShown(true);
  if (rname) rname->SetText(SpeakerName(name));
  if (dialogText) dialogText->SetText(content);
}

void StoryPanel::CloseDialog() { object().SetShown(false); }

void StoryPanel::onClick() { Owner(*this).Dialog_Click(); }

void StoryPanel::Start() {
  if (!btn) return;
  // Cleared first, so that one tap advances the story by one step even if a handler was already
  // attached.
  btn->onClick.Clear();
  btn->onClick.Add([this] { onClick(); });
}

void StoryPanel::Describe(TypeBuilder<StoryPanel>& t) {
  t.Ref("rname", &StoryPanel::rname);
  t.Ref("dialogText", &StoryPanel::dialogText);
  t.Ref("btn", &StoryPanel::btn);
}

void OptionPanel::ShowPanel(const std::vector<std::string>& strs) {
  // The question before may have had more options, so buttons it left shown are hidden first.
  for (auto& b : choicebtns)
    if (b) b->object().SetShown(false);
  object().SetShown(true);
  // The asker is shown as written, 主角 included.
  const std::string& speaker = strs.at(0);
  const std::string question = strs.size() > 1 ? strs[1] : "";
  if (speakerText) {
    speakerText->SetText(speaker);
    if (contentText) contentText->SetText(question);
  } else if (contentText) {
    contentText->SetText(speaker + ":" + question);
  }
  // Option i is strs[i + 2]: five parts label buttons 0 to 2. A tap reports the button's name, so
  // choicebtns[i] must be named i for label and branch to agree.
  for (size_t i = 0; i + 2 < strs.size(); ++i) {
    if (i >= choicebtns.size() || !choicebtns[i])
      throw StoryError("选择框只有 " + std::to_string(choicebtns.size()) + " 个按钮，放不下选项“" + strs[i + 2] + "”");
    Object& button = choicebtns[i]->object();
    button.SetShown(true);
    const auto labels = button.GetComponentsInChildren<Text>();
    if (!labels.empty()) labels.front()->SetText(strs[i + 2]);
  }
}

void OptionPanel::ClosePanel() { object().SetShown(false); }

void OptionPanel::onClickOption(int n) { Owner(*this).ChoiceOnClick(n); }

void OptionPanel::Start() {
  for (auto& b : choicebtns) {
    if (!b) continue;
    Button* button = b.get();
    button->onClick.Clear();
    // The option's number is the button's name, so that a layout may order the buttons as it likes.
    button->onClick.Add([this, button] {
      // The name is read at the tap, so a button with a non-numeric name throws only when it is
      // pressed.
      const auto n = ParseInt32(button->object().name());
      if (!n) throw StoryError("选项按钮“" + button->object().name() + "”的名字不是数字");
      onClickOption(*n);
    });
  }
}

void OptionPanel::Describe(TypeBuilder<OptionPanel>& t) {
  t.Ref("contentText", &OptionPanel::contentText);
  t.OptionalRef("speakerText", &OptionPanel::speakerText);
  t.List("choicebtns", &OptionPanel::choicebtns);
}

}  // namespace xh
