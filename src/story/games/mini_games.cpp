/*
 * Runs the two games a story can hand play to and turns each result into the next story. PlayGame
 * stores the win and lose names and begins the game; at the end the game calls GameWin or
 * GameLose, which start the stored story on the screen's engine. The bet settles on one button and
 * leaves on another, while the lock leaves by itself after a pause. Both hide their panel before
 * the story runs.
 */
#include "story/games/mini_games.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "core/records/people.h"
#include "platform/io/log.h"
#include "platform/io/random.h"
#include "platform/scene/routine.h"
#include "platform/widgets/theme.h"
#include "story/engine/story_grammar.h"
#include "story/engine/story_manager.h"

namespace xh {

namespace {

// Replaces earlier handlers, so one press runs the game's action once.
void Listen(Button& button, std::function<void()> handler) {
  button.onClick.Clear();
  button.onClick.Add(std::move(handler));
}

/// The label of a button, which the layout makes a child text.
Text* LabelOf(Button& button) {
  const auto texts = button.object().GetComponentsInChildren<Text>();
  return texts.empty() ? nullptr : texts.front();
}

}  // namespace

// ---- the games of the screen ----

void MiniGamesMg::PlayGame(int gameid, const std::string& win_result, const std::string& lose_result) {
  if (gameid < 0 || size_t(gameid) >= Games.size() || !Games[size_t(gameid)]) {
    log::Warn("没有第 " + std::to_string(gameid) + " 个小游戏，故事停在这里");
    return;
  }
  // Stored only after the index has passed, so a refused call leaves the names of the current game
  // alone.
  win_Result = win_result;
  lose_Result = lose_result;
  Games[size_t(gameid)]->BeginGame();
}

void MiniGamesMg::GameWin() { StoryManager::RunOnScreen(win_Result); }
void MiniGamesMg::GameLose() { StoryManager::RunOnScreen(lose_Result); }

void MiniGamesMg::PlayOnScreen(int gameid, const std::string& win_result, const std::string& lose_result) {
  if (!Instance) throw StoryError("画面上没有小游戏，玩不了第 " + std::to_string(gameid) + " 个");
  Instance->PlayGame(gameid, win_result, lose_result);
}

void MiniGamesMg::Describe(TypeBuilder<MiniGamesMg>& t) { t.List("Games", &MiniGamesMg::Games); }

// ---- big or small ----

void MiniGame_GuessBigOrSmall::BeginGame() {
  // The stake is a share of this snapshot, so the slider keeps its scale if the gold changes
  // during play.
  allGold = StoryPlayer()->Gold;
  Show_Txt->SetText("");
  In_Txt->SetText("0");
  scrollbar->SetValue(0.5f);
  OnClick_Big();
  OkBtn->object().SetShown(true);
  OverBtn->object().SetShown(false);
  Panel->SetShown(true);
}

std::int64_t MiniGame_GuessBigOrSmall::Stake() const {
  const double share = std::clamp(double(scrollbar->normalizedValue()), 0.0, 1.0);
  // A double of a large sum may round above it; the bound below keeps the stake to the gold.
  const double stake = std::trunc(share * double(allGold));
  // The smaller sum counts: with 101 at the start and the slider at half the share is 50, but if
  // only 30 is left the stake is 30.
  const std::int64_t held = std::min(allGold, StoryPlayer()->Gold);
  if (held <= 0 || stake <= 0) return 0;
  // Compared as a double before the cast, because converting a double too large for int64 is
  // undefined.
  return stake >= double(held) ? held : std::int64_t(stake);
}

void MiniGame_GuessBigOrSmall::Choose(const std::string& side) {
  guessTxt = side;
  for (auto [button, name] : {std::pair{bigBtn.get(), "大"}, std::pair{smallBtn.get(), "小"}})
    if (Text* label = button ? LabelOf(*button) : nullptr) label->SetColor(Theme::Get(side == name ? "red" : "white"));
}

void MiniGame_GuessBigOrSmall::OnClick_Big() { Choose("大"); }
void MiniGame_GuessBigOrSmall::OnClick_Small() { Choose("小"); }

void MiniGame_GuessBigOrSmall::OnClick_Ok() {
  // Read before the gold changes, since Stake depends on the gold held now.
  const std::int64_t stake = Stake();
  // The draw ignores the chosen side. The result text is built from the outcome afterwards: the
  // chosen side on a win, the opposite one on a loss.
  win = Random::Range(0, kWinOneIn) == 0;
  StoryPlayer()->SetGold(win ? stake : -stake);
  if (win)
    Show_Txt->SetText("结果是" + guessTxt + "，你赢了");
  else
    Show_Txt->SetText(guessTxt == "小" ? "结果是大，你输了" : "结果是小，你输了");
  // Hiding this button prevents a second bet in the same play and also stops Update from
  // recomputing the stake shown.
  OkBtn->object().SetShown(false);
  OverBtn->object().SetShown(true);
}

void MiniGame_GuessBigOrSmall::OnClick_Over() {
  // The game goes before its story runs, so that a story that plays again finds it idle.
  Panel->SetShown(false);
  if (!MiniGamesMg::Instance) throw StoryError("画面上没有小游戏的管理");
  if (win)
    MiniGamesMg::Instance->GameWin();
  else
    MiniGamesMg::Instance->GameLose();
}

void MiniGame_GuessBigOrSmall::Start() {
  Listen(*bigBtn, [this] { OnClick_Big(); });
  Listen(*smallBtn, [this] { OnClick_Small(); });
  Listen(*OkBtn, [this] { OnClick_Ok(); });
  Listen(*OverBtn, [this] { OnClick_Over(); });
}

void MiniGame_GuessBigOrSmall::Update() {
  // The stake is fixed once the bet is settled.
  if (Playing() && OkBtn->object().shown()) In_Txt->SetText(std::to_string(Stake()));
}

void MiniGame_GuessBigOrSmall::Describe(TypeBuilder<MiniGame_GuessBigOrSmall>& t) {
  t.Ref("Panel", &MiniGame_GuessBigOrSmall::Panel)
      .Ref("scrollbar", &MiniGame_GuessBigOrSmall::scrollbar)
      .Ref("In_Txt", &MiniGame_GuessBigOrSmall::In_Txt)
      .Ref("Show_Txt", &MiniGame_GuessBigOrSmall::Show_Txt)
      .Ref("bigBtn", &MiniGame_GuessBigOrSmall::bigBtn)
      .Ref("smallBtn", &MiniGame_GuessBigOrSmall::smallBtn)
      .Ref("OkBtn", &MiniGame_GuessBigOrSmall::OkBtn)
      .Ref("OverBtn", &MiniGame_GuessBigOrSmall::OverBtn);
}

// ---- the lock ----

namespace {

// Runs on after End has returned, which leaves the final message readable. The panel is hidden
// before the story starts, so a story that plays the lock again does not have its new panel
// hidden.
Routine EndAfter(MiniGame_OpenLock* game, bool won) {
  co_await Seconds(float(MiniGame_OpenLock::kEndSeconds));
  game->Panel->SetShown(false);
  if (!MiniGamesMg::Instance) throw StoryError("画面上没有小游戏的管理");
  if (won)
    MiniGamesMg::Instance->GameWin();
  else
    MiniGamesMg::Instance->GameLose();
}

}  // namespace

void MiniGame_OpenLock::BeginGame() {
  // The upper bound is exclusive, so the + 1 makes 10 a possible number.
  BingoNum = Random::Range(0, kMaxNumber + 1);
  TryCount = kTries;
  scrollbar->SetValue(0.5f);
  Num_Txt->SetText(std::to_string(Guess()));
  Idea_Txt->SetText("");
  Ok_Btn->SetInteractable(true);
  Panel->SetShown(true);
}

// Truncates, so 0.5 gives 5 and 0.99 gives 9; 10 needs the slider at its very end.
int MiniGame_OpenLock::Guess() const {
  const float share = std::clamp(scrollbar->normalizedValue(), 0.0f, 1.0f);
  return int(share * kMaxNumber);
}

void MiniGame_OpenLock::OnClick_OkBtn() {
  // Taps after the end, while the result still shows, count for nothing.
  if (!Ok_Btn->interactable()) return;
  const int guess = Guess();
  // Tested before the try is counted, so a right guess on the last try wins. Wrong guesses take
  // TryCount from 3 to 2, 1 and 0, and the third ends the game, its hint replaced by the failure
  // text.
  if (guess == BingoNum) return End(true);
  Idea_Txt->SetText(guess > BingoNum ? "偏大" : "偏小");
  if (--TryCount <= 0) End(false);
}

void MiniGame_OpenLock::End(bool won) {
  // This state is also what OnClick_OkBtn tests, so a play starts one ending routine and runs one
  // result story.
  Ok_Btn->SetInteractable(false);
  Idea_Txt->SetText(won ? "<color=green>正确</color>" : "<color=red>失败</color>");
  StartRoutine(EndAfter(this, won));
}

void MiniGame_OpenLock::Start() {
  Listen(*Ok_Btn, [this] { OnClick_OkBtn(); });
}

void MiniGame_OpenLock::Update() {
  // Follows the slider each frame through the same Guess that the button uses, so the number shown
  // is the one that will be tried.
  if (Playing()) Num_Txt->SetText(std::to_string(Guess()));
}

void MiniGame_OpenLock::Describe(TypeBuilder<MiniGame_OpenLock>& t) {
  t.Ref("Panel", &MiniGame_OpenLock::Panel)
      .Ref("scrollbar", &MiniGame_OpenLock::scrollbar)
      .Ref("Num_Txt", &MiniGame_OpenLock::Num_Txt)
      .Ref("Idea_Txt", &MiniGame_OpenLock::Idea_Txt)
      .OptionalRef("Rest_Txt", &MiniGame_OpenLock::Rest_Txt)
      .Ref("Ok_Btn", &MiniGame_OpenLock::Ok_Btn);
}

}  // namespace xh
