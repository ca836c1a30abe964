/*
 * Holds the tables of story commands and conditions, and finds the player character that the
 * conditions ask about. A condition arrives as parts already split, its name first;
 * FindStoryCondition picks the table row, and the row's holds function parses the remaining parts
 * and reads the current game state. The lookups return pointers into static tables, so callers may
 * keep them.
 */
#include "story/engine/story_grammar.h"

#include <algorithm>

#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/people.h"
#include "core/rules/attributes.h"
#include "core/rules/law.h"
#include "items/knapsack.h"
#include "story/engine/story_files.h"

namespace xh {
namespace {

// Each row gives the name, the shape of "value" and the meaning of "ret". A KEY step, for
// instance, carries a story line's name in its value and a number in its "ret".
constexpr StoryCommand kCommands[] = {
    {"DIALOG", StoryValue::Line, StoryRet::None},     {"SELECT", StoryValue::Choice, StoryRet::None},
    {"JUDGE", StoryValue::Condition, StoryRet::None}, {"STORY", StoryValue::Story, StoryRet::None},
    {"MESSAGE", StoryValue::Any, StoryRet::None},     {"KEY", StoryValue::StoryLine, StoryRet::Number},
    {"MAP", StoryValue::Place, StoryRet::None},       {"MUSIC", StoryValue::Any, StoryRet::None},
    {"TRADE", StoryValue::Any, StoryRet::Store},      {"BATTLE", StoryValue::StoryPair, StoryRet::Battle},
    {"ITEM+", StoryValue::ItemCount, StoryRet::None}, {"ITEM-", StoryValue::ItemCount, StoryRet::None},
    {"GOLD", StoryValue::Number, StoryRet::None},     {"SET_CONTRIBUTE", StoryValue::Number, StoryRet::Fate},
    {"CONTRIBUTE", StoryValue::Fate, StoryRet::None}, {"INJAIL", StoryValue::Any, StoryRet::None},
    {"OUTJAIL", StoryValue::Any, StoryRet::None},     {"INVITE", StoryValue::Any, StoryRet::None},
    {"GAME", StoryValue::StoryPair, StoryRet::Game},  {"FACE", StoryValue::Story, StoryRet::None},
    {"DIVINATION", StoryValue::Any, StoryRet::None},  {"ORIGIN", StoryValue::Story, StoryRet::None},
    {"REFINE", StoryValue::Any, StoryRet::None},      {"REFINE_CHANGE", StoryValue::Any, StoryRet::None},
    {"DIEROLE", StoryValue::Any, StoryRet::None},     {"LOTTERY", StoryValue::Any, StoryRet::None},
};

/// Part i as a number, or none when it is missing or not one.
std::optional<int> Num(const std::vector<std::string>& parts, size_t i) {
  return i < parts.size() ? ParseInt32(parts[i]) : std::nullopt;
}

/// A condition on one number of the player character: true when the reading meets the part.
template <class Read>
auto AtLeast(Read read) {
  // Only the reader function is stored, and it runs at each test, so a table built once still sees
  // current values. For "gold_100" the parts are "gold" and "100": 100 gold passes, 99 does not.
  // The number is parsed first, so a malformed part gives false without looking up the player.
  return [read](const std::vector<std::string>& parts) {
    const auto n = Num(parts, 1);
    return n && read() >= *n;
  };
}

const std::vector<StoryCondition>& Conditions() {
  using A = ConditionArg;
  // Built on the first call and kept for the rest of the run; the pointers and spans handed out
  // refer to this one vector, so it must not be changed afterwards.
  static const std::vector<StoryCondition> table = {
      {"item",
       {A::Item, A::Count},
       [](const std::vector<std::string>& p) {
         const auto id = Num(p, 1), count = Num(p, 2);
         // The order of the tests matters: the optionals are dereferenced only once both are known
         // to hold a number, and a negative count is refused before the player's hero is looked
         // up.
         return id && count && *count >= 0 && Knapsack::JudgeHeroHaveItemOrNot(*StoryPlayerHero(), *id, *count);
       }},
      {"key",
       {A::StoryLine, A::Number},
       [](const std::vector<std::string>& p) {
         if (p.size() < 3) return false;
         // The number is compared as text, so it must be written just as to_string prints it: for
         // a Key of 5, "5" matches but "05" and "+5" do not. Empty records in the list are passed
         // over.
         return std::ranges::any_of(GlobalData::Data.storyLineKeys, [&](const auto& line) {
           return line && line->StoryLine == p[1] && std::to_string(line->Key) == p[2];
         });
       }},
      {"wanted",
       {},
       [](const std::vector<std::string>&) {
         const int scene = GlobalData::Data.sceneId;
         if (!CityStateSet::Wanted(scene)) return false;
         // This condition is more than a query: when it holds, it also calls SetWanted for the
         // current scene, so testing it can have an effect.
         CityStateSet::SetWanted(scene, true);
         return true;
       }},
      {"jail",
       {},
       [](const std::vector<std::string>&) {
         const auto city = CityStateSet::GetOutJail();
         // False when GetOutJail yields no city; otherwise it holds once the remaining jail time
         // is zero or below.
         return city && city->JailTime <= 0;
       }},
      {"gold", {A::Number}, AtLeast([] { return StoryPlayer()->Gold; })},
      {"contribute",
       {A::Fate, A::Number},
       [](const std::vector<std::string>& p) {
         const auto fate = Num(p, 1), n = Num(p, 2);
         return fate && n && GlobalData::GetContribute(*fate) >= *n;
       }},
      {"intellect", {A::Number}, AtLeast([] {
         // HeroAttr is given a copy instead of the registered hero, and the intellect compared is
         // the one read from that copy after the calculation.
         const auto copy = HeroInfo::Copy(*StoryPlayerHero());
         AttrCalculate::HeroAttr(*copy);
         return copy->Intellect;
       })},
      {"face", {A::Number}, AtLeast([] { return StoryPlayer()->FaceValue; })},
      {"sex",
       {A::Number},
       [](const std::vector<std::string>& p) {
         const auto n = Num(p, 1);
         return n && StoryPlayer()->Sex == *n;
       }},
  };
  return table;
}

}  // namespace

// Never returns null: an empty team or a first member missing from the register throws, which is
// why the conditions dereference the result unchecked.
std::shared_ptr<NpcInfo> StoryPlayer() {
  const auto& team = GlobalData::Data.Heros;
  if (team.empty()) throw std::runtime_error("队伍里没有主角，故事无人可演");
  auto npc = NpcInfoListMg::GetNpcInfo_IncludeDie(team.front());
  if (!npc) throw std::runtime_error("主角 " + std::to_string(team.front()) + " 不在人物名册里");
  return npc;
}

// The id comes from StoryPlayer, so its errors surface first; a registered person without a hero
// record throws here.
std::shared_ptr<HeroInfo> StoryPlayerHero() {
  const int id = StoryPlayer()->Id;
  auto hero = HeroInfoListMg::GetHeroInfo(id);
  if (!hero) throw std::runtime_error("主角 " + std::to_string(id) + " 没有战斗记录");
  return hero;
}

std::string SpeakerName(const std::string& name) {
  if (name != "主角") return name;
  const auto& team = GlobalData::Data.Heros;
  // Unlike StoryPlayer this does not throw: with an empty team, or a first member who is not in
  // the register, the name comes back unchanged.
  const auto player = team.empty() ? nullptr : NpcInfoListMg::GetNpcInfo_IncludeDie(team.front());
  return player ? player->FullName() : name;
}

std::span<const StoryCommand> StoryCommands() { return kCommands; }

// A linear search by exact, case-sensitive name; null means that the command is unknown, so
// callers must test the result.
const StoryCommand* FindStoryCommand(std::string_view name) {
  for (const StoryCommand& c : kCommands)
    if (c.name == name) return &c;
  return nullptr;
}

std::span<const StoryCondition> StoryConditions() { return Conditions(); }

const StoryCondition* FindStoryCondition(std::string_view name) {
  for (const StoryCondition& c : Conditions())
    if (c.name == name) return &c;
  return nullptr;
}

}  // namespace xh
