/*
 * Runs a scene's stories as small programs: a table turns each step's command into a method, whose
 * answer tells the loop in ShowStory to advance, to take index as it stands, or to return.
 * StoryLoad copies the steps and starts at index 0; after a wait, Dialog_Click or ChoiceOnClick
 * moves index and enters the loop again. Where a step has handed play over, it comes back through
 * RunOnScreen or, after a battle, through Start reading GlobalData::BattleResult. LoadSceneStory
 * has to bind the scene's files before a story can be loaded.
 */
#include "story/engine/story_manager.h"

#include <algorithm>

#include "core/global_data.h"
#include "core/message_panel.h"
#include "core/records/item.h"
#include "core/registries/map_factory.h"
#include "core/rules/law.h"
#include "core/scene_jump.h"
#include "items/knapsack.h"
#include "platform/io/log.h"
#include "story/engine/story_grammar.h"
#include "story/ports.h"
#include "story/scene/scene_pos_manager.h"
#include "world/faces/face_panel.h"
#include "world/sim/npc_manager.h"

namespace xh {

// One row of the command table. A method that moves index itself must answer Jump, since the loop
// adds 1 after Next.
struct StoryManager::Command {
  std::string_view name;
  Then (StoryManager::*run)(const StoryElement&);
};

// Names must match exactly, case included. Handles and ShowStory share this lookup, so a command
// reported as handled is one the loop can dispatch. A command mapped to HandOver also needs a
// branch there, or it only logs a warning and stops the story.
const StoryManager::Command* StoryManager::FindCommand(std::string_view name) {
  static constexpr Command kCommands[] = {
      {"DIALOG", &StoryManager::Dialog},
      {"SELECT", &StoryManager::Select},
      {"JUDGE", &StoryManager::Judge},
      {"STORY", &StoryManager::Story},
      {"MESSAGE", &StoryManager::Message},
      {"KEY", &StoryManager::Key},
      {"MAP", &StoryManager::Map},
      {"MUSIC", &StoryManager::Music},
      {"TRADE", &StoryManager::HandOver},
      {"BATTLE", &StoryManager::HandOver},
      {"ITEM+", &StoryManager::AddItems},
      {"ITEM-", &StoryManager::RemoveItems},
      {"GOLD", &StoryManager::Gold},
      {"SET_CONTRIBUTE", &StoryManager::SetContribute},
      {"CONTRIBUTE", &StoryManager::HandOver},
      {"INJAIL", &StoryManager::InJail},
      {"OUTJAIL", &StoryManager::OutJail},
      {"INVITE", &StoryManager::Invite},
      {"GAME", &StoryManager::HandOver},
      {"FACE", &StoryManager::Face},
      {"DIVINATION", &StoryManager::Divination},
      {"ORIGIN", &StoryManager::HandOver},
      {"REFINE", &StoryManager::HandOver},
      {"REFINE_CHANGE", &StoryManager::HandOver},
      {"DIEROLE", &StoryManager::HandOver},
      {"LOTTERY", &StoryManager::HandOver},
  };
  for (const Command& c : kCommands)
    if (c.name == name) return &c;
  return nullptr;
}

bool StoryManager::Handles(std::string_view command) { return FindCommand(command) != nullptr; }

void StoryManager::RunOnScreen(const std::string& storyName) {
  // A panel opened without a story to follow it has nothing to run.
  if (storyName.empty()) return;
  if (!Instance) throw StoryError("画面上没有故事引擎，无法开始故事“" + storyName + "”");
  Instance->StoryLoad(storyName);
}

// The engine awakened last becomes the one that RunOnScreen uses.
void StoryManager::Awake() { Instance = Handle<StoryManager>(this); }

void StoryManager::Start() {
  // The current scene's files, so that a panel of this screen may start a story before (or without) a grid.
  if (MapFactory::GetMapConfigInfo(GlobalData::Data.sceneId)) LoadSceneStory(GlobalData::Data.sceneId);
  if (GlobalData::BattleResult.empty()) return;
  // Emptied first, so that a result story that fails is not shown again at the next start.
  const std::vector<std::string> results = SplitValue(GlobalData::BattleResult, '#');
  GlobalData::BattleResult.clear();
  // The win story comes first: with "A#B" a lost fight runs B. A single name runs whatever the
  // result.
  StoryLoad(GlobalData::FightResult || results.size() < 2 ? results[0] : results[1]);
}

// Changes only the two bindings. Steps already loaded stay in storyElements, so a running story
// goes on, while the next StoryLoad searches the new file.
void StoryManager::LoadSceneStory(int sceneId) {
  const auto scene = MapFactory::GetMapConfigInfo(sceneId);
  if (!scene) throw StoryError("场景 " + std::to_string(sceneId) + " 不在世界地图里，没有故事可绑");
  if (scene->Story.empty() || scene->Storypot.empty()) return;
  storyElementMg.storysXML = &StoryInfoMg::GetStoryInfo(scene->Story);
  storyLineElementMg.storylinesXML = &StoryInfoMg::GetStoryLineInfo(scene->Storypot);
}

// The name is looked up before anything is replaced, so a missing story throws and leaves the
// current one and its index intact.
void StoryManager::StoryLoad(const std::string& storyName) {
  if (!storyElementMg.storysXML) throw StoryError("这个场景没有故事文件，无法开始故事“" + storyName + "”");
  const pugi::xml_node story = storyElementMg.storysXML->Find(storyName);
  if (!story) throw StoryError("故事文件里没有故事“" + storyName + "”");
  storyElementMg.storyElements = ReadSteps(story);
  story_ = storyName;
  index = 0;
  ShowStory();
}

// A waiting dialogue leaves index on its own step, so the click has to move past it. With no story
// loaded the list is empty, and ShowStory just resets index to 0.
void StoryManager::Dialog_Click() {
  ++index;
  ShowStory();
}

// The steps right after a SELECT are its branch targets: at index 4, option 0 goes on at 5 and
// option 2 at 7. A target step has to lead elsewhere, as STORY does, or play runs on into the next
// option's step. A target past the last step ends the story.
void StoryManager::ChoiceOnClick(int n) {
  if (n < 0) throw StoryError("故事“" + story_ + "”：没有第 " + std::to_string(n) + " 个选项");
  CloseChoice();
  index += n + 1;
  ShowStory();
}

void StoryManager::BattleOver() {
  // The battle end has asked for a new scene screen, whose start shows the result story; nothing more runs here.
  EndStory();
}

// A call made while a step runs only sets a flag, so two loops never move the same index.
void StoryManager::ShowStory() {
  if (running_) {
    // A step of the running story has loaded another one: the loop below takes it up at its first step.
    reloaded_ = true;
    return;
  }
  running_ = true;
  // Clears both flags on every way out, exceptions included. If a failed step left running_ true,
  // later clicks and loads would return without running anything.
  struct Running {
    StoryManager& m;
    ~Running() { m.running_ = m.reloaded_ = false; }
  } running{*this};
  for (int steps = 0;; ++steps) {
    reloaded_ = false;
    CloseChat();
    CloseChoice();
    const std::vector<StoryElement>& list = storyElementMg.storyElements;
    if (index < 0 || size_t(index) >= list.size()) return EndStory();
    // The end of the list is tested first, so a story of exactly 1000 steps without a wait still
    // ends normally. The count runs on through reloads, which also catches two stories that keep
    // starting each other.
    if (steps == kMaxStepsInARow) {
      const std::string story = story_;
      EndStory();
      throw StoryError("故事“" + story + "”连走了 " + std::to_string(steps) + " 步也没有停下等玩家，像是兜圈子");
    }
    // A copy, not a reference: a step that loads another story replaces the list while its method
    // still reads the element.
    const StoryElement step = list[size_t(index)];
    const Command* command = FindCommand(step.storyElementType);
    if (!command) {
      log::Debugf("故事“{}”第 {} 步的命令“{}”不认识，故事停下", story_, index + 1, step.storyElementType);
      return;
    }
    const Then then = (this->*command->run)(step);
    // Tested before the answer, because index is already 0 for the new story; acting on the old
    // step's Next would skip the new first step.
    if (reloaded_) continue;
    switch (then) {
      case Then::Next:
        ++index;
        break;
      case Then::Jump:
        break;
      case Then::Wait:
      case Then::Stop:
        return;
    }
  }
}

// The scene's files stay bound, so another story can be loaded straight away.
void StoryManager::EndStory() {
  CloseChat();
  CloseChoice();
  storyElementMg.storyElements.clear();
  story_.clear();
  index = 0;
}

void StoryManager::CloseChat() {
  if (StoryPanel) StoryPanel->CloseDialog();
}

void StoryManager::CloseChoice() {
  if (OptionsPanel) OptionsPanel->ClosePanel();
}

void StoryManager::Fail(const StoryElement& e, const std::string& what) const {
  throw StoryError("故事“" + story_ + "”第 " + std::to_string(index + 1) + " 步 " + e.storyElementType + "“" + e.value +
                   "”：" + what);
}

// Fail does not return, so the value is read only after a successful parse.
int StoryManager::Number(const StoryElement& e, std::string_view text) const {
  const auto n = ParseInt32(text);
  if (!n) Fail(e, "“" + std::string(text) + "”不是整数");
  return *n;
}

StoryManager::Then StoryManager::Dialog(const StoryElement& e) {
  const auto parts = SplitValue(e.value, '#');
  if (parts.size() < 2) Fail(e, "对话要写成“说话人#台词”");
  if (!StoryPanel) Fail(e, "画面上没有对话框");
  StoryPanel->ShowDialog(parts[0], parts[1]);
  return Then::Wait;
}

StoryManager::Then StoryManager::Select(const StoryElement& e) {
  const auto parts = SplitValue(e.value, '#');
  if (parts.size() < 3) Fail(e, "选择要写成“说话人#问题#选项…”");
  // Speaker and question take two parts, so with 4 buttons at most 6 parts pass. Checking here
  // fails the step before the box is shown.
  if (parts.size() - 2 > size_t(kChoiceButtons)) Fail(e, "选项多于 " + std::to_string(kChoiceButtons) + " 个");
  if (!OptionsPanel) Fail(e, "画面上没有选择框");
  OptionsPanel->ShowPanel(parts);
  return Then::Wait;
}

// A true condition goes on at the next step, a false one skips it: from index 3 that is 4 or 5.
StoryManager::Then StoryManager::Judge(const StoryElement& e) {
  index += StoryLineElementMg::Condition(SplitValue(e.value, '_')) ? 1 : 2;
  return Then::Jump;
}

StoryManager::Then StoryManager::Story(const StoryElement& e) {
  StoryLoad(e.value);
  return Then::Jump;
}

StoryManager::Then StoryManager::Message(const StoryElement& e) {
  MessagePanel::Add(e.value);
  return Then::Next;
}

StoryManager::Then StoryManager::Key(const StoryElement& e) {
  log::Debug("KEY" + std::to_string(e.ret));
  GlobalData::SetStoryLineData(e.value, e.ret);
  return Then::Next;
}

StoryManager::Then StoryManager::Map(const StoryElement& e) {
  if (e.value.empty()) {
    SceneJump::Instance().JumpToScene(SceneName::Main);
    // Stop keeps later steps from acting on a screen that is being left.
    return Then::Stop;
  }
  if (!ScenePosManager::Instance) Fail(e, "画面上没有场景，去不了别处");
  // The arrival may load a story through the point's story lines; the loop then ignores the Next
  // below.
  ScenePosManager::Instance->FlyToPot(e.value);
  return Then::Next;
}

StoryManager::Then StoryManager::Music(const StoryElement&) { return Then::Next; }

namespace {

// An id without an item record is not a piece, so callers treat it as a stackable item.
bool IsPiece(int id) {
  const auto item = Knapsack::GetItemById(id);
  return item && (item->ItemType == ItemType::Equipment || item->ItemType == ItemType::Weapon);
}

/// Removes up to `count` instances of a piece of gear, taking each off whoever wears it.
template <class Piece>
void RemovePieces(HeroInfo& hero, const std::vector<std::shared_ptr<Piece>>& list, int id, int count) {
  // Matches are collected first, because the list is the hero's own and removal may change it
  // during the walk. Owning fewer than count is no error.
  std::vector<std::shared_ptr<Piece>> found;
  for (const auto& piece : list)
    if (piece && piece->Id == id && int(found.size()) < count) found.push_back(piece);
  for (const auto& piece : found) Knapsack::RemoveItem(hero, piece);
}

}  // namespace

// Reads "12_3" as id 12, count 3. The command name carries the direction, so a negative count is
// refused, while 0 passes.
StoryManager::ItemCount StoryManager::ReadItemCount(const StoryElement& e) const {
  const auto parts = SplitValue(e.value, '_');
  if (parts.size() < 2) Fail(e, "物品要写成“id_数量”");
  const ItemCount item{Number(e, parts[0]), Number(e, parts[1])};
  if (item.count < 0) Fail(e, "数量不能是负数");
  return item;
}

StoryManager::Then StoryManager::AddItems(const StoryElement& e) {
  const ItemCount item = ReadItemCount(e);
  HeroInfo& hero = *StoryPlayerHero();
  // A piece of gear is one instance per call.
  if (IsPiece(item.id)) {
    for (int i = 0; i < item.count; ++i) Knapsack::AddItem(hero, item.id, 1, -1);
  } else {
    Knapsack::AddItem(hero, item.id, item.count, -1);
  }
  return Then::Next;
}

StoryManager::Then StoryManager::RemoveItems(const StoryElement& e) {
  const ItemCount item = ReadItemCount(e);
  HeroInfo& hero = *StoryPlayerHero();
  if (IsPiece(item.id)) {
    // Both lists are searched with the full count, which relies on an id sitting in just one of
    // them.
    RemovePieces(hero, hero.ItemArray->equipments, item.id, item.count);
    RemovePieces(hero, hero.ItemArray->weapons, item.id, item.count);
  } else {
    Knapsack::RemoveItem(hero, item.id, 0, item.count);
  }
  return Then::Next;
}

StoryManager::Then StoryManager::Gold(const StoryElement& e) {
  // The amount is a signed change, not a new total; the bet game likewise passes minus the stake
  // for a loss.
  StoryPlayer()->SetGold(Number(e, e.value));
  return Then::Next;
}

StoryManager::Then StoryManager::SetContribute(const StoryElement& e) {
  // A spending the contribution cannot cover is refused by the rule, and the story goes on regardless.
  GlobalData::SetContribute(e.ret, Number(e, e.value));
  return Then::Next;
}

StoryManager::Then StoryManager::InJail(const StoryElement&) {
  CityStateSet::SetJail(GlobalData::Data.sceneId, true);
  return Then::Next;
}

StoryManager::Then StoryManager::OutJail(const StoryElement& e) {
  const auto city = CityStateSet::GetOutJail();
  if (!city) return Then::Next;
  // Checked before the jail mark is cleared, so a step that fails here leaves the mark as it was.
  if (!ScenePosManager::Instance) Fail(e, "画面上没有场景，出狱后无处可站");
  CityStateSet::SetJail(city->Sceneid, false);
  ScenePosManager::Instance->FlyToPot(city->Sceneid, city->JailSceneid);
  return Then::Next;
}

StoryManager::Then StoryManager::Invite(const StoryElement&) {
  if (NpcManager::Instance) {
    NpcManager::Instance->InviteFriend();
  } else {
    log::Debug("人物模拟不存在，无人可请");
  }
  return Then::Next;
}

StoryManager::Then StoryManager::Face(const StoryElement& e) {
  if (!FacePanel::Instance) Fail(e, "画面上没有整容面板");
  FacePanel::Instance->Display(StoryPlayer(), e.value);
  return Then::Next;
}

StoryManager::Then StoryManager::Divination(const StoryElement&) {
  // Luck is the distance to the target step: at index 5 a Luck of 2 goes on at 7.
  index += GlobalData::Data.Luck;
  return Then::Jump;
}

namespace {

/// Calls a hook that is set; false when it is not.
template <class F, class... A>
bool Call(const F& hook, A&&... args) {
  if (!hook) return false;
  hook(std::forward<A>(args)...);
  return true;
}

}  // namespace

// Picks the port by command name and calls it only if it is set. After Stop the story does not
// resume by itself; the panel or game names the story to run next. CONTRIBUTE alone answers Next,
// so its story runs on.
StoryManager::Then StoryManager::HandOver(const StoryElement& e) {
  const std::string& c = e.storyElementType;
  const auto pair = [&] {
    auto parts = SplitValue(e.value, '#');
    if (parts.size() < 2) Fail(e, "要写成“赢了的故事#输了的故事”");
    return parts;
  };
  bool open = false;
  Then then = Then::Stop;
  if (c == "TRADE") {
    open = Call(StoryPorts::OpenStore, e.ret);
  } else if (c == "BATTLE") {
    pair();
    // Stored before the battle starts, for Start on the next scene screen. Without a hook nothing
    // is stored, or a later Start would show the result of a battle that never took place.
    if (StoryPorts::StartBattle) GlobalData::BattleResult = e.value;
    open = Call(StoryPorts::StartBattle, e.ret);
  } else if (c == "GAME") {
    const auto stories = pair();
    open = Call(StoryPorts::PlayGame, e.ret, stories[0], stories[1]);
  } else if (c == "CONTRIBUTE") {
    open = Call(StoryPorts::OpenContribute, Number(e, e.value));
    then = Then::Next;
  } else if (c == "ORIGIN") {
    open = Call(StoryPorts::OpenOrigin, e.value);
  } else if (c == "DIEROLE") {
    open = Call(StoryPorts::OpenDieRoles);
  } else if (c == "REFINE") {
    open = Call(StoryPorts::OpenRefine);
  } else if (c == "REFINE_CHANGE") {
    open = Call(StoryPorts::OpenReforge);
  } else if (c == "LOTTERY") {
    open = Call(StoryPorts::OpenLottery);
  }
  if (open) return then;
  log::Warnf("故事“{}”第 {} 步：{} 要打开的面板还没有接上，故事停在这里", story_, index + 1, c);
  return Then::Stop;
}

void StoryManager::Describe(TypeBuilder<StoryManager>& t) {
  // A screen without the boxes runs stories that never wait for the player; one that does is an error.
  t.OptionalRef("StoryPanel", &StoryManager::StoryPanel);
  t.OptionalRef("OptionsPanel", &StoryManager::OptionsPanel);
  t.OptionalRef("StorePanel", &StoryManager::StorePanel);
}

}  // namespace xh
