/*
 * Gives the player shortcuts that act directly on the running game: turning months, saving and
 * loading, adding items, skill books and team members. Both loading paths read and check their
 * data first and hand it to LoadReceivers only when that succeeded. The item and skill panels
 * share one scheme: the options are written as "id:name", Chosen fetches the selected line and
 * IdOfOption turns it back into an id. Update binds two of the actions to keys.
 */
#include "ui/frame/cheat_tool.h"

#include <charconv>
#include <stdexcept>

#include "battle/skills/skill_info.h"
#include "core/feedback/toast.h"
#include "core/global_data.h"
#include "core/registries/people.h"
#include "core/rules/date.h"
#include "core/rules/ports.h"
#include "core/startup/data_checks.h"
#include "core/startup/load_game.h"
#include "core/startup/save_slot.h"
#include "items/knapsack.h"
#include "platform/io/errors.h"
#include "platform/io/files.h"
#include "platform/io/log.h"
#include "platform/scene/input.h"
#include "ui/frame/settings_panel.h"
#include "world/sim/npc_manager.h"

namespace xh {
namespace {

constexpr int kActionPointsPerMonth = 100;

/// A whole decimal number and nothing else, or none.
std::optional<int> Decimal(std::string_view text) {
  // from_chars skips no white space and accepts no plus sign, so " 5" and "+5" give none, as do
  // "12a" (the parse stops before the end) and a number too large for int. "-3" is a valid result,
  // so callers check the range themselves.
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

template <class T>
void AddOptions(std::vector<std::string>& out, const Knapsack::Dictionary<T>& items) {
  // Item is dereferenced without a test, so the dictionaries must hold no null entries.
  items.ForEach([&](int id, const std::shared_ptr<T>& item) { out.push_back(std::to_string(id) + ":" + item->Name); });
}

/// The data-file set as the loader reads it, checked whole.
DataSet ReadCheckedSet() {
  const std::optional<std::string> text = ReadText(GlobalData::ConfigPath);
  if (!text) throw DataFault(ConfigTable::kFile, "文件不存在");
  const ConfigTable config = ConfigTable::Parse(*text);
  DataSet set = DataSet::Read(GlobalData::UserFolder, config, true);
  FaultList faults;
  CheckDataSet(set, faults);
  // The check collects its faults in the list; this call turns them into an exception, so a set
  // with faults is not returned.
  faults.ThrowFirst();
  return set;
}

/// Shows why a load was refused; nothing has been handed over by then.
void Refuse(const std::exception& e) {
  log::Errorf("读取失败：{}", e.what());
  Toast(std::string("读取失败：") + e.what(), "red", TextHudType::fly_bomb);
}

}  // namespace

void CheatTool::Describe(TypeBuilder<CheatTool>& t) {
  t.Ref("GetItemPanel", &CheatTool::GetItemPanel).Ref("item_dropdown", &CheatTool::item_dropdown);
  t.Ref("InputField", &CheatTool::InputField);
  t.Ref("GetSkillPanel", &CheatTool::GetSkillPanel).Ref("skill_Dropdown", &CheatTool::skill_Dropdown);
  t.Op("NextMouth", &CheatTool::NextMouth).Op("NextYear", &CheatTool::NextYear);
  t.Op("OnClick_Save", &CheatTool::OnClick_Save).Op("LoadGame", &CheatTool::LoadGame);
  t.Op("Load", &CheatTool::Load).Op("ReSpanNpc", &CheatTool::ReSpanNpc).Op("CreateNpc", &CheatTool::CreateNpc);
  t.Op("ShowItemPanel", &CheatTool::ShowItemPanel).Op("OnClick_Get", &CheatTool::OnClick_Get);
  t.Op("ShowSkillPanel", &CheatTool::ShowSkillPanel).Op("OnClick_GetSkill", &CheatTool::OnClick_GetSkill);
  t.Op("CloseItemPanel", &CheatTool::CloseItemPanel).Op("CloseSkillPanel", &CheatTool::CloseSkillPanel);
}

void CheatTool::NextMouth() {
  Data& d = GlobalData::Data;
  const GameDate today = GameDate::Parse(d.DataTime);
  const GameDate next = today.NextMonth();
  // The points are set, not added: 30 left over become 100, not 130.
  d.ActionValue = kActionPointsPerMonth;
  // The year step runs while DataTime still holds the old month; the month step at the end runs
  // with the new date in place.
  if (next.year != today.year && CalendarPorts::NpcNextYear) CalendarPorts::NpcNextYear();
  d.DataTime = next.ToString();
  d.ActionSets.clear();
  for (int id : d.Heros)
    if (auto member = NpcInfoListMg::GetNpcInfo(id)) {
      // Team members are moved to the player's scene and point before the month step runs, so that
      // step finds them there.
      member->sceneId = d.sceneId;
      member->scenePotId = d.scenePotId;
    }
  if (CalendarPorts::NpcNextMonth) CalendarPorts::NpcNextMonth();
}

void CheatTool::NextYear() {
  // Going month by month gives every month its own month step, and the year step runs in the call
  // that crosses into the new year.
  for (int i = 0; i < 12; ++i) NextMouth();
}

void CheatTool::OnClick_Save() {
  // Save answers with the reason for a failure; an empty string means success and shows nothing.
  if (const std::string failed = Main_SettingPanel::Save(); !failed.empty())
    Toast(failed, "red", TextHudType::fly_bomb);
}

void CheatTool::LoadGame() {
  // Declared outside the try block because the hand-over below uses it. Anything that throws a
  // DataFault or IoError does so before the first Take, so a refused load leaves the running game
  // as it was.
  SavedSlot slot;
  try {
    const DataSet set = ReadCheckedSet();
    // The slot is read against the checked data-file set, so that set has to be read first.
    slot = SavedSlot::Read(GlobalData::Saves(), GlobalData::SaveIndex, set);
  } catch (const DataFault& e) {
    return Refuse(e);
  } catch (const IoError& e) {
    return Refuse(e);
  }
  const LoadReceivers game = LoadReceivers::ForGame();
  // A part the slot does not hold is skipped, and the game keeps its present one.
  if (slot.Npcs) game.Take(slot.Npcs);
  if (slot.Relatives) game.Take(slot.Relatives);
  if (slot.Heroes) game.Take(slot.Heroes);
  if (slot.Data) game.Take(slot.Data);
}

// Replaces people, heroes, relatives and game data with those of the data files, not of a saved
// slot. As in LoadGame, nothing is handed over until the whole set has passed.
void CheatTool::ReloadTables() {
  DataSet set;
  try {
    set = ReadCheckedSet();
  } catch (const DataFault& e) {
    return Refuse(e);
  } catch (const IoError& e) {
    return Refuse(e);
  }
  const LoadReceivers game = LoadReceivers::ForGame();
  game.Take(set.NpcInfos);
  game.Take(set.Heroes);
  game.Take(set.Relatives);
  game.Take(set.Data);
}

void CheatTool::Load() { ReloadTables(); }
void CheatTool::ReSpanNpc() { ReloadTables(); }

void CheatTool::CreateNpc() {
  if (NpcManager::Instance) NpcManager::Instance->Init();
}

std::vector<std::string> CheatTool::ItemOptions() {
  std::vector<std::string> out;
  AddOptions(out, Knapsack::GetEquipments());
  AddOptions(out, Knapsack::GetWeapon());
  AddOptions(out, Knapsack::GetConsumables());
  AddOptions(out, Knapsack::GetItems());
  AddOptions(out, Knapsack::GetMaterical());
  return out;
}

std::vector<std::string> CheatTool::SkillOptions() {
  std::vector<std::string> out;
  SkillInfo::IdToSkill().ForEach([&](int id, const std::shared_ptr<Skill>& skill) {
    out.push_back(std::to_string(id) + ":" + skill->Property.Name);
  });
  return out;
}

std::optional<int> CheatTool::IdOfOption(std::string_view option) {
  // Only the first colon divides, so a name may hold colons itself: "97:a:b" gives 97. Text
  // without a colon, such as the empty string from Chosen, gives none.
  const size_t colon = option.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  return Decimal(option.substr(0, colon));
}

std::string CheatTool::Chosen(const Handle<Dropdown>& list) const {
  const int at = list->value();
  // A selection outside the list, as with an empty list, gives an empty string, which the click
  // handlers treat as no choice.
  if (at < 0 || at >= static_cast<int>(list->options.size())) return {};
  return list->options[at];
}

void CheatTool::ShowItemPanel() {
  // The options are rebuilt at each opening, so they follow the item dictionaries as they stand
  // then.
  item_dropdown->SetOptions(ItemOptions());
  GetItemPanel->SetShown(true);
}

void CheatTool::OnClick_Get() {
  const std::optional<int> id = IdOfOption(Chosen(item_dropdown));
  const auto hero = PlayerHero();
  if (!id || !hero) return;
  const auto item = Knapsack::GetItemById(*id);
  if (!item) return Toast("物品集中没有此id的物品", "red", TextHudType::fly_bomb);
  // A piece of gear comes one at a time, whatever the count field holds; only a stack takes the count.
  const bool gear = item->ItemType == ItemType::Equipment || item->ItemType == ItemType::Weapon;
  const std::optional<int> count = gear ? 1 : Decimal(InputField->text());
  // Catches an unreadable count as well as 0 and negative numbers, which Decimal lets through.
  if (!count || *count < 1) return Toast("数量至少为1", "red", TextHudType::fly_bomb);
  Knapsack::AddItem(*hero, *id, *count, -1);
  Toast("获得 " + item->Name + " ×" + std::to_string(*count), "green", TextHudType::fly);
}

void CheatTool::ShowSkillPanel() {
  skill_Dropdown->SetOptions(SkillOptions());
  GetSkillPanel->SetShown(true);
}

void CheatTool::OnClick_GetSkill() {
  const std::optional<int> id = IdOfOption(Chosen(skill_Dropdown));
  const auto hero = PlayerHero();
  if (!id || !hero) return;
  // The list holds skill ids, while the bag takes items: the skill's book is looked up and added
  // under the book's own id.
  const auto book = Knapsack::SkillBook(*id);
  if (!book) return Toast("没有这本秘籍", "red", TextHudType::fly_bomb);
  Knapsack::AddItem(*hero, book->Id, 1, -1);
  Toast("获得 " + book->Name, "green", TextHudType::fly);
}

void CheatTool::CloseItemPanel() { GetItemPanel->SetShown(false); }
void CheatTool::CloseSkillPanel() { GetSkillPanel->SetShown(false); }

void CheatTool::Update() {
  if (Input::GetKeyDown("Q")) {
    if (!NpcManager::Instance) return;
    const auto npc = NpcManager::Instance->CreateNpcSpecify("行", "好", 16, 0, 5, 0, 0, 0, nullptr);
    // The newcomer joins at the back, since the first place of the team belongs to the player
    // character.
    if (npc) GlobalData::Data.Heros.push_back(npc->Id);
  } else if (Input::GetKeyDown("W")) {
    NextMouth();
  }
}

}  // namespace xh
