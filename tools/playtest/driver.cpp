/*
 * Runs a playtest script against a live game. Execute takes one line, finds its handler in the
 * commands_ table that the constructor fills, and answers with one line of JSON, or with nothing
 * while it gathers a repeat block for RunBlock. Handlers act as a player would, by pointer and key
 * events injected into the engine, and pass game time through Frames, the one place here that
 * moves the clock. A handler fails by throwing, and what it has put in its Result by then still
 * goes into the answer. Monkey plays at random from a seed and calls on Rescue when it has been
 * away from a playable screen too long.
 */
#include "playtest/driver.h"

#include <nlohmann/json.hpp>

#include <utf8.h>
#include <chrono>
#include <cmath>
#include <optional>

#include "battle/fight/fight_manager.h"
#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/people.h"
#include "core/rules/calendar.h"
#include "core/scene_jump.h"
#include "platform/io/files.h"
#include "platform/io/json.h"
#include "platform/io/random.h"
#include "platform/scene/time.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"
#include "playtest/driver_result.h"
#include "playtest/invariants.h"
#include "playtest/lint.h"
#include "playtest/state_path.h"
#include "playtest/targets.h"
#include "story/engine/story_manager.h"
#include "story/engine/story_panels.h"
#include "story/people/npc_object_panel.h"

namespace xh::playtest {

using Json = nlohmann::ordered_json;

namespace {

// Thrown for a line that cannot be carried out or an expectation that does not hold. Execute
// catches it as a std::exception, and its text becomes the "error" of the answer.
class CommandError : public std::runtime_error {
 public:
  explicit CommandError(const std::string& what) : std::runtime_error(what) {}
};

// The whole word has to be a number: "12x" is refused because strtod stops before its end, and
// "inf", "nan" or an overflowing value because it is not finite. "1e3" passes as 1000, so callers
// that want an integer or a range test for it themselves.
double Number(const std::string& s, const char* what) {
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v))
    throw CommandError(std::string(what) + "应为数字：" + s);
  return v;
}

// Checks only the least number of arguments; further ones are left to the handler.
void Need(const Command& c, size_t n, const char* usage) {
  if (c.args.size() < n) throw CommandError(std::string("用法：") + usage);
}

// The range is tested before the cast, since converting a double that does not fit into uint32_t
// is undefined. The upper bound is the largest 32-bit value.
uint32_t Seed(const std::string& text) {
  const double n = Number(text, "种子");
  if (n < 0 || n > 4294967295.0 || n != std::floor(n)) throw CommandError("种子应为 0 到 4294967295 的整数");
  return uint32_t(n);
}

/// What the Save button writes: the record, and the lists of the three saved registries.
Json SavedState() {
  // Each value goes through the game's own JSON writer and is parsed back, so states are compared
  // in the form in which they are written.
  const auto saved = [](const auto& value) { return Json::parse(json::Write(value)); };
  Json state = Json::object();
  state["Data"] = saved(GlobalData::Data);
  state["NpcInfos"] = saved(NpcInfoListMg::GetSaveData()->NpcInfos);
  state["HeroinfoList"] = saved(HeroInfoListMg::GetSaveData()->HeroinfoList);
  state["NpcRelatives"] = saved(NpcRelativeNet::GetSaveData()->NpcRelatives);
  return state;
}

/// Reads the records that differ from `before` back over the live ones, in place, so that everything holding
/// them sees the change and nothing else is touched.
void WriteBack(const Json& before, const Json& state) {
  // A record equal to its old form is not read back, which keeps an edit of one list from
  // rewriting Data.
  if (state["Data"] != before["Data"]) json::ReadInto(GlobalData::Data, state["Data"].dump(), "Data");
  const auto lists = [&](const auto& live, const char* name) {
    const Json &was = before[name], &now = state[name];
    // Old, new and live entries are paired by index, so a list that grew or shrank would put
    // records over the wrong objects.
    if (!now.is_array() || now.size() != live.size()) throw CommandError(std::string(name) + " 的长度不能改");
    for (size_t i = 0; i < live.size(); ++i)
      if (live[i] && now[i] != was[i]) json::ReadInto(*live[i], now[i].dump(), name);
  };
  lists(NpcInfoListMg::GetSaveData()->NpcInfos, "NpcInfos");
  lists(HeroInfoListMg::GetSaveData()->HeroinfoList, "HeroinfoList");
  lists(NpcRelativeNet::GetSaveData()->NpcRelatives, "NpcRelatives");
}

Vec2 Center(Object& o) { return o.WorldRect().Center(); }

// Visits an object before its children. A hidden object ends the walk for its whole subtree, so
// starting at a root gives only what is shown all the way up.
template <class F>
void Walk(Object& o, F&& f) {
  if (!o.shown()) return;
  f(o);
  for (size_t i = 0; i < o.ChildCount(); ++i) Walk(*o.Child(i), f);
}

}  // namespace

// Splits a line at blanks into a name and arguments; an empty line gives an empty name. A quote
// opens a quoted word only at the start of a word: `tap "A B"` has the one argument `"A B"`, while
// `a"b c"` falls into `a"b` and `c"`. There is no escape for a quote inside quotes.
Command Command::Parse(std::string_view line) {
  Command c;
  size_t i = 0;
  auto skip = [&] {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
  };
  std::vector<std::string> words;
  // Blanks are skipped before each test of the end, so trailing blanks do not add an empty word.
  for (skip(); i < line.size(); skip()) {
    std::string word;
    if (line[i] == '"') {
      // A quoted argument keeps its quotes, so that a target can tell a text from a field.
      const size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) throw CommandError("引号不成对");
      word = std::string(line.substr(i, close - i + 1));
      i = close + 1;
    } else {
      const size_t end = line.find_first_of(" \t\r", i);
      word = std::string(line.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
      i = end == std::string_view::npos ? line.size() : end;
    }
    words.push_back(std::move(word));
  }
  if (!words.empty()) {
    c.name = words.front();
    c.args.assign(words.begin() + 1, words.end());
  }
  return c;
}

// The handlers hold `this`, so they are good only while the Driver stays at its address. The small
// helpers below are locals of the constructor, which is why the handlers capture them by value.
Driver::Driver(Engine& engine, SdlBackend& backend, double& clock) : engine_(engine), backend_(backend), clock_(clock) {
  auto target = [this](const std::string& t) -> Object& { return Resolve(engine_, t); };
  auto reach = [this](Object& o) {
    std::string why;
    if (!Reachable(engine_, o, &why)) throw CommandError("无法点到：" + why);
  };
  // Takes off one pair of quotes that Parse left on. A word with a quote at one end only, or a
  // single quote character, stays as it is.
  auto unquote = [](std::string s) {
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return s;
  };

  commands_["tap"] = [=, this](const Command& c, Result&) {
    Need(c, 1, "tap TARGET");
    Object& o = target(c.args[0]);
    reach(o);
    Tap(o);
  };
  // Seconds become frames at 60 a second, so 0.5 holds for 30 frames; zero or less still holds for
  // one. The centre is worked out again for the release, in case the object has moved meanwhile.
  commands_["hold"] = [=, this](const Command& c, Result&) {
    Need(c, 2, "hold TARGET SECONDS");
    Object& o = target(c.args[0]);
    reach(o);
    const double s = Number(c.args[1], "秒数");
    Press(Center(o));
    Frames(std::max(1, int(std::lround(s * 60))));
    Release(Center(o));
    Frames(2);
  };
  // Only the start has to be reachable. The end just has to resolve, and the drop goes to its
  // centre whatever lies over it.
  commands_["drag"] = [=, this](const Command& c, Result&) {
    Need(c, 2, "drag TARGET TARGET");
    Object& from = target(c.args[0]);
    reach(from);
    Drag(Center(from), Center(target(c.args[1])));
  };
  // VALUE is the share of the track from 0 to 1, not the control's own units.
  commands_["slide"] = [=, this](const Command& c, Result&) {
    Need(c, 2, "slide TARGET VALUE");
    Object& o = target(c.args[0]);
    reach(o);
    const double v = Number(c.args[1], "值");
    if (v < 0 || v > 1) throw CommandError("值应在 0 到 1 之间");
    const Rect r = o.WorldRect();
    bool vertical = false;
    float now = 0;
    if (auto* s = o.GetComponent<Slider>()) {
      vertical = s->vertical;
      now = s->normalizedValue();
    } else if (auto* b = o.GetComponent<ScrollBar>()) {
      vertical = b->vertical;
      now = b->value();
    } else {
      throw CommandError("不是滑块或滚动条");
    }
    // Layout y grows upwards, so on a vertical track with y 100 and height 200 the value 0.25 lies
    // at y 150.
    auto at = [&](float n) { return vertical ? Vec2{r.Center().x, r.y + r.h * n} : Vec2{r.x + r.w * n, r.Center().y}; };
    // The press lands where the handle should be now, and the pointer then goes to the new value
    // in eight equal moves, a frame apart: from 0.2 to 1 it moves by 0.1 each time.
    Press(at(now));
    Frames(1);
    for (int i = 1; i <= 8; ++i) {
      Move(at(now + (float(v) - now) * float(i) / 8));
      Frames(1);
    }
    Release(at(float(v)));
    Frames(2);
  };
  // Replaces the text of a field. The tap has to give it focus first, as the keys that follow are
  // injected without naming a target.
  commands_["type"] = [=, this](const Command& c, Result&) {
    Need(c, 1, "type TARGET TEXT");
    Object& o = target(c.args[0]);
    auto* field = o.GetComponent<InputField>();
    if (!field) throw CommandError("不是输入框");
    reach(o);
    Tap(o);
    if (!field->Focused()) throw CommandError("输入框没有得到焦点");
    InputEvent key = InputEvent::Of(InputEvent::Type::Key);
    key.key = "End";
    engine_.Inject(key);
    key.key = "Backspace";
    // Counts code points, not bytes: "逍遥" is six bytes long but needs two Backspace keys. End goes
    // first so that they all delete backwards from the last character.
    const size_t n = utf8::distance(field->text().begin(), field->text().end());
    for (size_t i = 0; i < n; ++i) engine_.Inject(key);
    std::string text;
    // The words are joined by single spaces, so a run of blanks survives only inside quotes. With
    // no words the field is just emptied.
    for (size_t i = 1; i < c.args.size(); ++i) text += (i > 1 ? " " : "") + unquote(c.args[i]);
    InputEvent typed = InputEvent::Of(InputEvent::Type::TextInput);
    typed.text = text;
    engine_.Inject(typed);
    Frames(2);
  };
  commands_["key"] = [this](const Command& c, Result&) {
    Need(c, 1, "key NAME");
    InputEvent key = InputEvent::Of(InputEvent::Type::Key);
    key.key = c.args[0];
    engine_.Inject(key);
    Frames(2);
  };
  // This is game time: the frames run as fast as the machine allows. The cap of 3600 seconds comes
  // to 216000 frames.
  commands_["wait"] = [this](const Command& c, Result&) {
    Need(c, 1, "wait SECONDS");
    const double s = Number(c.args[0], "秒数");
    if (s < 0 || s > 3600) throw CommandError("秒数应在 0 到 3600 之间");
    Frames(int(std::lround(s * 60)));
  };
  // Waits for the target to exist and be reachable, trying before any frame passes. A TargetError
  // means "not yet"; other exceptions end the wait. With a limit of 2 seconds it runs up to 120
  // frames and tries 121 times.
  commands_["until"] = [=, this](const Command& c, Result&) {
    Need(c, 1, "until TARGET [SECONDS]");
    const double limit = c.args.size() > 1 ? Number(c.args[1], "秒数") : 60;
    for (int frame = 0;; ++frame) {
      try {
        Object& o = target(c.args[0]);
        if (Reachable(engine_, o)) return;
      } catch (const TargetError&) {
      }
      if (frame >= limit * 60) throw CommandError("等了 " + std::to_string(int(limit)) + " 秒仍然点不到");
      Frames(1);
    }
  };
  // Works on hidden objects as well, and says so in "shown". The extras are set before the
  // comparison, so a failed answer still carries the text that was found.
  commands_["read"] = [=, this](const Command& c, Result& r) {
    Need(c, 1, "read TARGET [TEXT]");
    Object& o = target(c.args[0]);
    const std::string text = TextOf(o);
    r.extra["text"] = text;
    r.extra["shown"] = o.ShownInHierarchy();
    r.extra["enabled"] = IsEnabled(o);
    if (c.args.size() > 1 && text != unquote(c.args[1])) throw CommandError("显示的是“" + text + "”");
  };
  // Texts are those in shown objects, even if something covers them; controls are only those that
  // can be reached now.
  commands_["see"] = [this](const Command&, Result& r) {
    Json screens = Json::array(), texts = Json::array(), controls = Json::array();
    for (auto& s : engine_.screens()) screens.push_back(s->name());
    for (Object* root : engine_.Roots())
      Walk(*root, [&](Object& o) {
        if (auto* t = o.GetComponent<Text>(); t && t->enabled()) {
          std::string s = t->PlainText();
          if (!s.empty()) texts.push_back(s);
        }
      });
    for (Object* o : ReachableControls(engine_)) controls.push_back(NameOf(engine_, *o));
    r.extra["screens"] = screens;
    r.extra["texts"] = texts;
    r.extra["controls"] = controls;
  };
  // Looks for the wanted words inside one Text at a time, so a sentence spread over two Text
  // objects is not found. Being covered by another object does not matter, only being shown.
  auto shown_text = [this](const std::string& want) {
    bool found = false;
    for (Object* root : engine_.Roots())
      Walk(*root, [&](Object& o) {
        if (auto* t = o.GetComponent<Text>(); t && t->enabled() && t->PlainText().find(want) != std::string::npos)
          found = true;
      });
    return found;
  };
  // Only the first argument is looked for, so words with a blank between them need quotes.
  commands_["expect"] = [=](const Command& c, Result&) {
    Need(c, 1, "expect TEXT");
    const std::string want = unquote(c.args[0]);
    if (!shown_text(want)) throw CommandError("没有显示“" + want + "”");
  };
  commands_["expect-no"] = [=](const Command& c, Result&) {
    Need(c, 1, "expect-no TEXT");
    const std::string want = unquote(c.args[0]);
    if (shown_text(want)) throw CommandError("显示了“" + want + "”");
  };
  // The file written here is the one that same-state reads back for its comparison.
  commands_["state"] = [=](const Command& c, Result& r) {
    const Json state = SavedState();
    for (const auto& [key, value] : state.items()) r.extra[key] = value;
    if (!c.args.empty()) WriteText(unquote(c.args[0]), state.dump(1));
  };
  commands_["same-state"] = [=](const Command& c, Result& r) {
    Need(c, 1, "same-state FILE");
    const std::string file = unquote(c.args[0]);
    const std::optional<std::string> text = ReadText(file);
    if (!text) throw CommandError("读不到 " + file);
    const Json before = Json::parse(*text, nullptr, false);
    if (before.is_discarded()) throw CommandError(file + " 不是 JSON");
    const Json now = SavedState();
    // The diff is a JSON Patch that leads from the file to the present state. The answer keeps its
    // first 20 steps, while the error gives the full number.
    const Json diff = Json::diff(before, now);
    if (!diff.empty()) {
      r.extra["diff"] = diff.size() > 20 ? Json(std::vector<Json>(diff.begin(), diff.begin() + 20)) : diff;
      throw CommandError("与 " + file + " 有 " + std::to_string(diff.size()) + " 处不同");
    }
  };
  // A path that leads nowhere is taken as null, both in the comparison and in the "value" of the
  // answer.
  commands_["expect-state"] = [=](const Command& c, Result& r) {
    Need(c, 2, "expect-state PATH VALUE");
    const Json state = SavedState();
    const Json* at = StateAt(state, c.args[0]);
    const Json now = at ? *at : Json();
    const Json want = StateValue(unquote(c.args[1]));
    r.extra["value"] = now;
    if (now != want) throw CommandError(c.args[0] + " 是 " + now.dump() + "，不是 " + want.dump());
  };
  // The bound itself passes: 5 is enough for "at least 5". A missing path or a value that is not a
  // number fails, unlike in expect-state, where a missing path is null.
  commands_["expect-at-least"] = [](const Command& c, Result& r) {
    if (c.args.size() < 2) throw CommandError("用法：expect-at-least PATH NUMBER");
    const Json state = SavedState();
    const Json* at = StateAt(state, c.args[0]);
    char* end = nullptr;
    const double want = std::strtod(c.args[1].c_str(), &end);
    if (end != c.args[1].c_str() + c.args[1].size() || !std::isfinite(want))
      throw CommandError("应为数字：" + c.args[1]);
    r.extra["value"] = at ? *at : Json();
    if (!at || !at->is_number()) throw CommandError(c.args[0] + " 不是数字");
    if (at->get<double>() < want) throw CommandError(c.args[0] + " 是 " + at->dump() + "，不到 " + c.args[1]);
  };
  commands_["set-state"] = [=](const Command& c, Result& r) {
    Need(c, 2, "set-state PATH VALUE");
    // Two copies are needed: WriteBack finds what to read into the live records by comparing the
    // edited state with this untouched one.
    const Json before = SavedState();
    Json state = before;
    Json* at = StateAt(state, c.args[0]);
    if (!at) throw CommandError("存档里没有 " + c.args[0]);
    *at = StateValue(unquote(c.args[1]));
    WriteBack(before, state);
    // This is the value as it was asked for, not one read again from the game; use expect-state to
    // see what the live record holds.
    r.extra["value"] = *at;
  };
  commands_["months"] = [this](const Command& c, Result& r) {
    Need(c, 1, "months N");
    const double n = Number(c.args[0], "月数");
    if (n < 0 || n != std::floor(n) || n > 1200) throw CommandError("月数应为 0 到 1200 的整数");
    if (!DataTimeMg::Instance) throw CommandError("没有历法（DataTimeMg）");
    // One spending of 100 for each month asked for, with a frame after it so that the engine runs
    // between two of them.
    for (int i = 0; i < int(n); ++i) {
      DataTimeMg::Instance->SpendActionValue(100);
      Frames(1);
    }
    // The fade of the last month change lasts a frame and half a second of game time.
    Frames(40);
    r.extra["DataTime"] = GlobalData::Data.DataTime;
  };
  // Draws the screens as the last command left them; the clock does not move for a picture.
  commands_["shot"] = [=, this](const Command& c, Result& r) {
    Need(c, 1, "shot FILE");
    engine_.Draw();
    const std::string file = unquote(c.args[0]);
    if (!backend_.SavePng(file)) throw CommandError("无法写入截图 " + file);
    r.extra["file"] = file;
  };
  commands_["lint"] = [this](const Command&, Result& r) {
    const auto faults = Lint(engine_);
    r.extra["faults"] = faults;
    if (!faults.empty()) throw CommandError("发现 " + std::to_string(faults.size()) + " 处问题");
  };
  // Seeds the game's Random only. The monkey draws from its own generator, seeded by the monkey
  // command.
  commands_["seed"] = [](const Command& c, Result&) {
    Need(c, 1, "seed N");
    Random::Seed(Seed(c.args[0]));
  };
  commands_["screen"] = [this](const Command& c, Result&) {
    Need(c, 1, "screen NAME");
    // An error inside a screen's handlers may be counted by the engine without being thrown, so
    // the count is compared here to name the screen as the cause. The story and battle commands do
    // the same.
    const int before = Engine::ErrorCount();
    engine_.LoadScreen(c.args[0]);
    Frames(2);
    if (Engine::ErrorCount() != before) throw CommandError("画面无法打开：" + Engine::LastError());
  };
  commands_["story"] = [=, this](const Command& c, Result& r) {
    Need(c, 1, "story NAME");
    const std::string name = unquote(c.args[0]);
    if (!StoryManager::Instance) throw CommandError("画面上没有故事引擎（StoryManager）");
    // The name is looked up before loading, so that a story of another scene gives a clear answer.
    const StoryDict* stories = StoryManager::Instance->storyElementMg.storysXML;
    if (!stories || !stories->Contains(name)) throw CommandError("本场景没有故事“" + name + "”");
    const int before = Engine::ErrorCount();
    StoryManager::Instance->StoryLoad(name);
    Frames(2);
    if (Engine::ErrorCount() != before) throw CommandError("故事出错：" + Engine::LastError());
    r.extra["story"] = name;
  };
  // "any" forgives only the absence of a dialogue; one that opens and cannot be read to its end
  // still fails.
  commands_["read-story"] = [this](const Command& c, Result& r) {
    const std::vector<std::string> lines = ReadDialogue();
    // "read-story any": the month's visitors may or may not come by, and either is fine.
    const bool any = !c.args.empty() && c.args[0] == "any";
    if (lines.empty() && !any) throw CommandError("没有显示对话");
    r.extra["lines"] = lines;
  };
  commands_["battle"] = [this](const Command& c, Result& r) {
    Need(c, 1, "battle ID");
    const double id = Number(c.args[0], "战斗编号");
    // Both tests come before the cast: a fraction would be cut off silently, and 1e9 is within a
    // 32-bit int.
    if (id != std::floor(id) || std::abs(id) > 1e9) throw CommandError("战斗编号应为整数");
    const int before = Engine::ErrorCount();
    StartBattle(int(id));
    if (Engine::ErrorCount() != before) throw CommandError("战斗无法开始：" + Engine::LastError());
    r.extra["battle"] = int(id);
  };
  commands_["fill-grids"] = [this](const Command& c, Result& r) {
    Need(c, 1, "fill-grids NAME");
    r.extra["figures"] = FillGrids(c.args[0]);
  };
  // A lost battle is a result, not a failure: the script sees it in "won". The command fails when
  // PlayFight throws, for instance because the battle is stuck or takes too many turns.
  commands_["fight"] = [this](const Command&, Result& r) {
    const FightOutcome outcome = PlayFight();
    r.extra["won"] = outcome.won;
    r.extra["turns"] = outcome.turns;
  };
  commands_["monkey"] = [this](const Command& c, Result& r) {
    Need(c, 1, "monkey N [SEED]");
    const double n = Number(c.args[0], "次数");
    if (n < 0 || n != std::floor(n) || n > 1e8) throw CommandError("次数应为非负整数");
    // Without a seed the run goes on with the same generator and count: after `monkey 100 7`, a
    // plain `monkey 50` makes inputs 101 to 150 of seed 7. A given seed starts both afresh.
    if (c.args.size() > 1) {
      monkey_seed_ = Seed(c.args[1]);
      monkey_rng_.seed(monkey_seed_);
      monkey_inputs_ = 0;
    }
    Monkey(int(n), r);
  };
  // "mark" notes the present use, and later calls report the growth since then. Without a mark a
  // plain "memory" gives the present figures only, and "below" fails.
  commands_["memory"] = [this](const Command& c, Result& r) {
    const MemoryUse now = CurrentMemory();
    r.extra["heap_kb"] = now.heap / 1024;
    r.extra["resident_kb"] = now.resident / 1024;
    if (!c.args.empty() && c.args[0] == "mark") {
      memory_mark_ = now;
      return;
    }
    if (!memory_mark_) {
      if (c.args.empty()) return;
      throw CommandError("先用 memory mark 记下起点");
    }
    const int64_t heap = (now.heap - memory_mark_->heap) / 1024;
    r.extra["heap_growth_kb"] = heap;
    r.extra["resident_growth_kb"] = (now.resident - memory_mark_->resident) / 1024;
    if (c.args.empty()) return;
    if (c.args[0] != "below" || c.args.size() < 2) throw CommandError("用法：memory [mark | below KB]");
    const double most = Number(c.args[1], "KB");
    // The limit itself is already too much: a growth of 500 KB fails "below 500". Growth is in
    // whole KB, so a rise of 1023 bytes counts as 0.
    if (double(heap) >= most)
      throw CommandError("堆从记下的起点长了 " + std::to_string(heap) + " KB，不止 " + c.args[1] + " KB");
  };
  AddRouteCommands();
}

// Taps through the open dialogue and returns each line as speaker, full-width colon and words. An
// empty list means that no box was open, which Rescue uses to tell whether there was anything to
// read.
std::vector<std::string> Driver::ReadDialogue() {
  struct Box {
    Text* name;
    Text* text;
    Button* next;
  };
  // A box left open on a screen under another (the person's line before a duel, under the battle) is not read:
  // the reader's taps go to the screen on top.
  const auto shownBox = [this]() -> std::optional<Box> {
    // Looked up on every call, because a tap can close the box, open the other kind or change the
    // screen. The story's box is taken before the NPC's, and a box without a button is passed
    // over, as it could not be tapped on.
    Screen* top = engine_.TopScreen();
    const auto onTop = [top](Object& o) { return top && o.Root() == &top->root() && o.ShownInHierarchy(); };
    StoryManager* story = StoryManager::Instance.get();
    if (StoryPanel* box = story ? story->StoryPanel.get() : nullptr; box && onTop(box->object()) && box->btn)
      return Box{box->rname.get(), box->dialogText.get(), box->btn.get()};
    NpcObjectPanel* panel = NpcObjectPanel::Instance.get();
    if (NpcInteractionPanel* box = panel ? panel->npcInteractionPanel.get() : nullptr;
        box && onTop(box->object()) && box->btn && box->btn->object().ShownInHierarchy())
      return Box{box->rname.get(), box->dialogText.get(), box->btn.get()};
    return std::nullopt;
  };
  std::vector<std::string> lines;
  while (const auto box = shownBox()) {
    // Stops a dialogue that leads back into itself. 500 lines are still read; a box open after
    // them is the failure.
    if (lines.size() == 500) throw CommandError("读了 500 句对话仍未读完");
    lines.push_back((box->name ? box->name->text() : "") + "：" + (box->text ? box->text->text() : ""));
    Object& tap = box->next->object();
    // A month's fade may lie over a box that its turn opened: the reader waits for it to clear.
    std::string why;
    for (int frame = 0; !Reachable(engine_, tap, &why); ++frame) {
      // 180 frames, three seconds of game time, are allowed for each line.
      if (frame == 60 * 3) throw CommandError("无法点到：" + why);
      Frames(1);
    }
    Tap(tap);
  }
  return lines;
}

// No value means that no choice is up on the top screen. An empty string means that one is up
// without a text, so callers have to test for a value and not for an empty string.
std::optional<std::string> Driver::WaitingChoice() {
  Screen* top = engine_.TopScreen();
  StoryManager* story = StoryManager::Instance.get();
  OptionPanel* choice = story ? story->OptionsPanel.get() : nullptr;
  if (!top || !choice || choice->object().Root() != &top->root() || !choice->object().ShownInHierarchy())
    return std::nullopt;
  return choice->contentText ? choice->contentText->PlainText() : std::string();
}

// Runs one command for other code of the driver. It throws where Execute would answer, with the
// line put before the reason, and it drops the extras and leaves last_failed_ alone. It goes
// straight to the table, so the block handling of Execute does not apply.
void Driver::Do(const std::string& line) {
  const Command c = Command::Parse(line);
  const auto it = commands_.find(c.name);
  if (it == commands_.end()) throw CommandError("未知的命令：" + c.name);
  Result ignored;
  try {
    it->second(c, ignored);
  } catch (const std::exception& e) {
    throw CommandError(line + "：" + e.what());
  }
}

// Returns the answers of the body's lines, one to a line, followed by the answer for the block
// itself. Nothing is thrown to the caller: a failure ends the rounds and goes into that last
// answer and last_failed_.
std::string Driver::RunBlock(const Block& block) {
  std::string out;
  int rounds = 0;
  std::string error;
  // Runs a line as the script would, keeping its answer; false when it failed.
  const auto run = [&](const std::string& line) {
    // Going through Execute lets blocks nest: an inner repeat line starts a new block there, the
    // lines after it answer with nothing, and its end line runs it.
    const std::string answer = Execute(line);
    if (!answer.empty()) out += answer + "\n";
    if (!last_failed_) return true;
    error = "第 " + std::to_string(rounds + 1) + " 遍的“" + line + "”失败";
    return false;
  };
  // The condition is tried before each round; its own failures are expected and not answered.
  const auto holds = [&] {
    Result ignored;
    const Command c = Command::Parse(block.until);
    const auto it = commands_.find(c.name);
    // Thrown outside the inner try, so a misspelt condition fails the block at once instead of
    // passing for one that does not hold yet.
    if (it == commands_.end()) throw CommandError("未知的命令：" + c.name);
    try {
      it->second(c, ignored);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  };
  const int errors_before = Engine::ErrorCount();
  bool met = false;
  try {
    // "rounds" counts finished rounds only, as both breaks skip the increment. A line that fails
    // in the third round gives rounds 2, while the error names round 3.
    for (; error.empty() && rounds < block.times; ++rounds) {
      if (!block.until.empty() && (met = holds())) break;
      for (const std::string& line : block.body)
        if (!run(line)) break;
      if (!error.empty()) break;
    }
    // The condition gets one more try after the last round, since that round may have met it.
    // `repeat 3 until …` thus tries it up to four times, and `repeat 0 until …` once.
    if (error.empty() && !block.until.empty() && !met && !(met = holds()))
      error = "重复 " + std::to_string(block.times) + " 遍后仍不满足“" + block.until + "”";
  } catch (const std::exception& e) {
    error = e.what();
  }
  // Execute already fails a body line that raises the engine's count, so this catches errors
  // raised while the condition was tried, where an exception only means "not met".
  if (error.empty() && Engine::ErrorCount() != errors_before) error = "有错误逃出了处理函数：" + Engine::LastError();
  last_failed_ = !error.empty();
  Json answer = Json::object();
  answer["ok"] = error.empty();
  if (!error.empty()) answer["error"] = error;
  answer["errors"] = Engine::ErrorCount();
  answer["rounds"] = rounds;
  // No indent keeps the answer on one line. The replace handler puts a substitute for invalid
  // UTF-8, where dump would otherwise throw.
  return out + answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The clock moves by a fixed sixtieth of a second before each frame, so game time depends on the
// number of frames and not on the speed of the machine.
void Driver::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    clock_ += 1.0 / 60;
    engine_.RunFrame();
  }
}

// Takes layout units with y upwards and gives the engine pixels with y downwards. At scale 2 in a
// window 1440 pixels high, (100, 50) becomes (200, 1340). Move and Release have to use the same
// mapping, or a drag would jump.
void Driver::Press(Vec2 layout) {
  const Vec2 px = backend_.PixelSize();
  const float s = backend_.Scale();
  engine_.Inject(InputEvent::Of(InputEvent::Type::PointerDown, {layout.x * s, px.y - layout.y * s}));
}
void Driver::Move(Vec2 layout) {
  const Vec2 px = backend_.PixelSize();
  const float s = backend_.Scale();
  engine_.Inject(InputEvent::Of(InputEvent::Type::PointerMove, {layout.x * s, px.y - layout.y * s}));
}
void Driver::Release(Vec2 layout) {
  const Vec2 px = backend_.PixelSize();
  const float s = backend_.Scale();
  engine_.Inject(InputEvent::Of(InputEvent::Type::PointerUp, {layout.x * s, px.y - layout.y * s}));
}

// The frame after the press and after each of the twelve moves lets the engine see the drag as it
// goes. The twelfth move already lies on `to`, so the release does not shift the pointer.
void Driver::Drag(Vec2 from, Vec2 to) {
  Press(from);
  Frames(1);
  constexpr int kSteps = 12;
  for (int i = 1; i <= kSteps; ++i) {
    Move(from + (to - from) * (float(i) / kSteps));
    Frames(1);
  }
  Release(to);
  Frames(2);
}

// Presses and releases at the same point without a frame between. It does not check that the
// target can be reached: whatever lies on top there gets the input, so callers test Reachable
// first where that matters.
void Driver::Tap(Object& target) {
  const Vec2 c = Center(target);
  Press(c);
  Release(c);
  Frames(2);
}

// The goal that Rescue works towards, and the test by which Monkey counts how long it has been
// away.
bool Driver::Playable() {
  Screen* top = engine_.TopScreen();
  if (!top) return false;
  // The month can be turned on the main or a scene screen, or a new game begun on the title.
  const char* way = top->name() == "Title" ? "LoginPanel.NewBtn" : "OtherPanel.NextMouth";
  return ReachableAt(engine_, way) != nullptr;
}

// Returns true once Playable holds; otherwise false with the reason in `why`. Each step deals with
// one obstacle and then starts over, because any action can change the screen. A whole battle or a
// whole dialogue counts as one step.
bool Driver::Rescue(std::string& why) {
  // What a player who wants out does: plays a battle out, reads a dialogue to its end, takes the last answer of a
  // choice, taps a way out that a panel shows, and otherwise taps around a little.
  static const std::vector<std::string> kWaysOut = {"×", "关闭", "返回", "取消", "确定", "离开", "继续", "完成"};
  for (int step = 0; step < kRescueSteps; ++step) {
    if (Playable()) return true;
    Screen* top = engine_.TopScreen();
    FightManager* fight = FightManager::Instance.get();
    // With the result panel up PlayFight would return at once and the steps would be used up for
    // nothing, so that panel is left to the taps further down.
    if (top && top->name() == SceneName::Fight && fight &&
        !(fight->OverPanel && fight->OverPanel->ShownInHierarchy())) {
      try {
        PlayFight();
      } catch (const std::exception& e) {
        why = std::string("战斗无法结束：") + e.what();
        return false;
      }
      continue;
    }
    if (WaitingChoice()) {
      std::vector<Object*> options;
      for (auto* o : StoryManager::Instance->OptionsPanel->object().GetComponentsInChildren<Button>(false))
        if (Reachable(engine_, o->object())) options.push_back(&o->object());
      if (!options.empty()) {
        Tap(*options.back());
        continue;
      }
    }
    try {
      // Lines read mean that something has changed, so the next step looks afresh. An empty list
      // means there was no dialogue, and the search for a way out goes on.
      if (!ReadDialogue().empty()) continue;
    } catch (const std::exception& e) {
      why = std::string("对话无法读完：") + e.what();
      return false;
    }
    std::vector<Object*> controls = ReachableControls(engine_);
    Object* out = nullptr;
    // There is no break, so the last match in the list wins. A control matches by its exact text
    // or by an operation with "Close" in its name.
    for (Object* o : controls)
      if (std::ranges::find(kWaysOut, TextOf(*o)) != kWaysOut.end() ||
          (o->GetComponent<OpBinding>() && o->GetComponent<OpBinding>()->op.find("Close") != std::string::npos))
        out = o;
    // Draws from the monkey's generator, so the wandering of a rescue repeats with the seed too,
    // and it shifts the draws of the inputs that follow.
    if (!out && !controls.empty())
      out = controls[std::uniform_int_distribution<size_t>(0, controls.size() - 1)(monkey_rng_)];
    if (out)
      Tap(*out);
    else
      Frames(30);
  }
  why = "点了 " + std::to_string(kRescueSteps) + " 次仍回不到能过月的画面";
  return false;
}

// Makes `count` random inputs and tests the game after each. Waiting for controls does not count
// as input. It returns only if every test held; otherwise `fail` throws.
void Driver::Monkey(int count, Result& r) {
  int done = 0, rescues = 0;
  double idle = 0;
  // Each input is told by what it did to which control, and the last few are kept for the report.
  std::vector<std::string> recent;
  // Written down before the input, because the control may be gone or renamed after it. A text of
  // more than 12 characters is shortened to an ellipsis, and only the last 12 inputs are kept.
  const auto note = [&](const char* what, Object& o) {
    std::string text = TextOf(o);
    if (utf8::distance(text.begin(), text.end()) > 12) text = "…";
    recent.push_back(std::string(what) + " " + o.name() + (text.empty() ? "" : "“" + text + "”"));
    if (recent.size() > 12) recent.erase(recent.begin());
  };
  // Gathers all that is needed to find the moment again, then throws, so nothing after a call to
  // it runs. Seed 7 at input 153 saves the state as monkey-7-153.json.
  const auto fail = [&](const std::string& why) {
    Json screens = Json::array(), controls = Json::array();
    for (auto& s : engine_.screens()) screens.push_back(s->name());
    for (Object* o : ReachableControls(engine_)) controls.push_back(NameOf(engine_, *o));
    r.extra["seed"] = monkey_seed_;
    r.extra["input"] = monkey_inputs_;
    r.extra["screens"] = screens;
    r.extra["controls"] = controls;
    r.extra["recent"] = recent;
    r.extra["DataTime"] = GlobalData::Data.DataTime;
    const std::string file = "monkey-" + std::to_string(monkey_seed_) + "-" + std::to_string(monkey_inputs_) + ".json";
    // A state that cannot be written must not hide the failure being reported, so the answer then
    // just lacks "state".
    try {
      WriteText(file, SavedState().dump(1));
      r.extra["state"] = file;
    } catch (const std::exception&) {
    }
    throw CommandError("种子 " + std::to_string(monkey_seed_) + " 的第 " + std::to_string(monkey_inputs_) +
                       " 次输入之后：" + why);
  };
  int unplayable = 0;
  while (done < count) {
    std::vector<Object*> controls = ReachableControls(engine_);
    if (controls.empty()) {
      // Each wait is 30 frames, half a second of game time, so this is reached after 120 waits in
      // a row without a control.
      if (idle >= 60) fail("一分钟内没有可点的控件");
      Frames(30);
      idle += 0.5;
      continue;
    }
    idle = 0;
    const int errors = Engine::ErrorCount();
    // Every choice comes from the one generator in a fixed order: the control, the kind, then the
    // details. Adding, dropping or swapping a draw changes what all old seeds do. The
    // distributions differ between standard libraries, so a seed repeats only with the same one.
    Object& o = *controls[std::uniform_int_distribution<size_t>(0, controls.size() - 1)(monkey_rng_)];
    const int kind = std::uniform_int_distribution<int>(0, 9)(monkey_rng_);
    const Rect rect = o.WorldRect();
    // A text field is typed into for kinds 0 to 4, half of the time; for the others it falls
    // through to a plain tap.
    if (auto* field = o.GetComponent<InputField>(); field && kind < 5) {
      note("type", o);
      Tap(o);
      // Besides ordinary names there are a markup tag, a name too long for most fields and a
      // character outside the basic plane, which takes four bytes in UTF-8.
      static const char* kWords[] = {"李", "逍遥", "阿", "<color=red>", "长长长长长长长长长长长长长长的名字", "😀"};
      InputEvent typed = InputEvent::Of(InputEvent::Type::TextInput);
      typed.text = kWords[std::uniform_int_distribution<size_t>(0, std::size(kWords) - 1)(monkey_rng_)];
      engine_.Inject(typed);
      Frames(2);
    } else if (kind == 0 || o.GetComponent<Slider>() || o.GetComponent<ScrollBar>()) {
      // Sliders and scroll bars are dragged every time, other controls one time in ten.
      note("drag", o);
      std::uniform_real_distribution<float> fx(rect.x, rect.Right()), fy(rect.y, rect.Top());
      // Initialisers in braces are evaluated from left to right, so the four draws keep their
      // order. The end point is moved 200 units down, which makes most drags run downwards, often
      // past the control's edge.
      const Vec2 a{fx(monkey_rng_), fy(monkey_rng_)}, b{fx(monkey_rng_), fy(monkey_rng_) - 200};
      Press(a);
      Frames(1);
      Move((a + b) * 0.5f);
      Frames(1);
      Release(b);
      Frames(2);
    } else if (kind == 1) {
      note("hold", o);
      Press(Center(o));
      // 80 frames, about 1.3 seconds of game time.
      Frames(80);
      Release(Center(o));
      Frames(2);
    } else {
      note("tap", o);
      Tap(o);
    }
    // Counted before the tests, so the number in a failure report includes the input that caused
    // it.
    ++done;
    ++monkey_inputs_;
    if (Engine::ErrorCount() != errors) fail("有错误逃出了处理函数：" + Engine::LastError());
    if (const std::string broken = BrokenRule(); !broken.empty()) fail(broken);
    // Wandering is fine, but a way back must stay: after a long while away from a screen where the month can be
    // turned, a player who wants out must find it.
    unplayable = Playable() ? 0 : unplayable + 1;
    // Reached only after kAwayInputs inputs in a row that each left the game on an unplayable
    // screen; a single playable moment starts the count again.
    if (unplayable >= kAwayInputs) {
      std::string why;
      const int before = Engine::ErrorCount();
      const bool back = Rescue(why);
      // Tested before `back`, so that an error during the rescue is reported as itself and not as
      // being stuck.
      if (Engine::ErrorCount() != before) fail("找回去的路上有错误逃出了处理函数：" + Engine::LastError());
      if (!back) fail("卡住了：" + why);
      ++rescues;
      unplayable = 0;
    }
  }
  r.extra["inputs"] = done;
  r.extra["rescues"] = rescues;
}

// Returns the JSON answer, or an empty string for a line that was only stored in a block. Every
// path sets last_failed_, which RunBlock reads after each line.
std::string Driver::Execute(std::string_view line) {
  // A block keeps its lines, the nested blocks' included, until its own end.
  Command head;
  try {
    // A line that does not parse leaves `head` empty here. Inside a block it is stored and fails
    // when it is run; outside one it is parsed again below, where the failure is answered.
    head = Command::Parse(line);
  } catch (const std::exception&) {
  }
  if (block_) {
    if (head.name == "repeat") ++block_->depth;
    // Depth counts the inner blocks still open. For repeat, repeat, end, end it goes from 0 to 1,
    // the first end takes it back to 0 and is stored, and the second finds 0 and runs the block.
    if (head.name == "end" && block_->depth-- == 0) {
      const Block block = std::move(*block_);
      // The block has to be moved out and cleared before it runs, since RunBlock calls Execute,
      // which would otherwise go on storing the lines.
      block_.reset();
      return RunBlock(block);
    }
    block_->body.emplace_back(line);
    last_failed_ = false;
    return "";
  }
  if (head.name == "repeat") {
    const auto fail = [&](const std::string& why) {
      last_failed_ = true;
      Json answer = Json::object();
      answer["ok"] = false;
      answer["error"] = why;
      answer["errors"] = Engine::ErrorCount();
      return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
    };
    if (head.args.empty()) return fail("用法：repeat N [until COMMAND] … end");
    double n = 0;
    try {
      n = Number(head.args[0], "遍数");
    } catch (const std::exception& e) {
      return fail(e.what());
    }
    // Tested before the cast to int. Zero rounds are allowed: the body is then skipped and only
    // the condition, if there is one, is tried.
    if (n < 0 || n != std::floor(n) || n > 100000) return fail("遍数应为 0 到 100000 的整数");
    Block block;
    block.times = int(n);
    if (head.args.size() > 1) {
      if (head.args[1] != "until" || head.args.size() < 3) return fail("用法：repeat N [until COMMAND] … end");
      // The condition is cut from the raw line and not joined from the words, so its blanks stay
      // as written: `repeat 9 until expect "A  B"` keeps `expect "A  B"`. The 5 is the length of
      // "until".
      const size_t at = line.find("until");
      block.until = std::string(line.substr(at + 5));
      block.until.erase(0, block.until.find_first_not_of(" \t"));
    }
    block_ = std::move(block);
    last_failed_ = false;
    return "";
  }
  // Real time, for the "ms" of the answer; it has nothing to do with the game clock that Frames
  // moves.
  const auto begun = std::chrono::steady_clock::now();
  const int errors_before = Engine::ErrorCount();
  Json answer = Json::object();
  Result result;
  std::string error;
  try {
    const Command c = Command::Parse(line);
    auto it = commands_.find(c.name);
    if (it == commands_.end()) throw CommandError("未知的命令：" + c.name);
    it->second(c, result);
  } catch (const std::exception& e) {
    error = e.what();
  }
  const int errors = Engine::ErrorCount();
  // The handler's own message is kept if there is one. Otherwise a raised count fails the command
  // even though nothing was thrown.
  if (error.empty() && errors != errors_before) error = "有错误逃出了处理函数：" + Engine::LastError();
  last_failed_ = !error.empty();
  answer["ok"] = error.empty();
  if (!error.empty()) answer["error"] = error;
  answer["errors"] = errors;
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count();
  answer["ms"] = std::round(ms * 10) / 10;
  // Written last, so an extra named ok, error, errors or ms would replace the field above;
  // handlers have to use other names.
  for (auto& [k, v] : result.extra.items()) answer[k] = v;
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace xh::playtest
