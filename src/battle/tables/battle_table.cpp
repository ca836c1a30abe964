#include "battle/tables/battle_table.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/people.h"
#include "core/registries/registry_rows.h"
#include "core/registries/saturate.h"
#include "core/registries/tables.h"
#include "items/knapsack.h"
#include "platform/io/random.h"

namespace xh {
namespace {

RegistryMap<int, std::shared_ptr<BattleInfo>>& IdToBattle() {
  static RegistryMap<int, std::shared_ptr<BattleInfo>> map;
  return map;
}

RegistryMap<int, std::shared_ptr<SceneBattle>>& IdToSceneBattle() {
  static RegistryMap<int, std::shared_ptr<SceneBattle>> map;
  return map;
}

/// The whole of `text` as a decimal 32-bit number (a leading '-' allowed), or nothing.
std::optional<int> Decimal(std::string_view text) {
  int v = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
  return v;
}

}  // namespace

void Battle::Init(std::shared_ptr<BattleList> battleList) {
  IdToBattle().Clear();
  if (!battleList) return;
  AddRows(IdToBattle(), battleList->Battles, "Battles", [](const BattleInfo& b) { return b.BattleId; });
}

std::shared_ptr<BattleInfo> Battle::Find(int id) { return IdToBattle().Get(id); }

std::vector<std::shared_ptr<HeroInfo>> Battle::GetBattle(int Id) {
  const auto battle = Find(Id);
  if (!battle) throw RegistryError("战斗 " + std::to_string(Id) + " 不存在");
  // Level 1 and 10 more of each add and resist value per enemy level above the first; the settings tab keeps
  // the level between 1 and 10.
  const int bonus = 10 * (std::clamp(GlobalData::Data.EnemyLevel, 1, 10) - 1);
  std::vector<std::shared_ptr<HeroInfo>> team;
  for (const auto& spec : battle->Heros) {
    if (!spec) throw RegistryError("战斗 " + std::to_string(Id) + " 有空的敌人");
    spec->Level = 1;
    auto enemy = JobInfo::JobTranslate(*spec);
    for (int HeroInfo::*field : {&HeroInfo::DefaultDamage_Add, &HeroInfo::PowerDamage_Add,
                                 &HeroInfo::DefaultDamage_Resist, &HeroInfo::PowerDamage_Resist})
      (*enemy).*field = SaturatingAdd((*enemy).*field, bonus);
    enemy->Position = spec->Position;
    // Units of a kind share the kind's skill list; each enemy cools its skills down on its own.
    auto skills = std::make_shared<SkillList>();
    for (const auto& s : *enemy->Skills)
      if (s) skills->push_back(std::make_shared<SimpleSkill>(*s));
    enemy->Skills = skills;
    team.push_back(enemy);
  }
  return team;
}

BattleReward BattleReward::Parse(std::string_view text) {
  const auto fail = [&](const char* what) -> BattleReward {
    throw RegistryError("奖励“" + std::string(text) + "”" + what);
  };
  const size_t c1 = text.find(':');
  const size_t c2 = c1 == std::string_view::npos ? c1 : text.find(':', c1 + 1);
  if (c2 == std::string_view::npos || text.find(':', c2 + 1) != std::string_view::npos)
    return fail("不是“种类:最少-最多:几率”");
  const std::string_view kind = text.substr(0, c1), range = text.substr(c1 + 1, c2 - c1 - 1),
                         chance = text.substr(c2 + 1);
  BattleReward r;
  if (kind == "gold") {
    r.kind = Kind::gold;
  } else if (kind == "star") {
    r.kind = Kind::star;
  } else {
    const auto id = Decimal(kind);
    if (!id) return fail("的种类不是 gold、star 或物品编号");
    r.kind = Kind::item;
    r.itemId = *id;
  }
  // The range's '-' is the first after its first character, so that a negative minimum still reads.
  const size_t dash = range.empty() ? std::string_view::npos : range.find('-', 1);
  if (dash == std::string_view::npos) return fail("的数量不是“最少-最多”");
  const auto min = Decimal(range.substr(0, dash)), max = Decimal(range.substr(dash + 1)), odds = Decimal(chance);
  if (!min || !max) return fail("的数量不是数字");
  if (!odds) return fail("的几率不是数字");
  r.min = *min;
  r.max = *max;
  r.chance = *odds;
  return r;
}

void SceneBattleInfoMg::Init(std::shared_ptr<SceneBattleList> list) {
  IdToSceneBattle().Clear();
  if (!list) return;
  AddRows(IdToSceneBattle(), list->SceneBattles, "SceneBattles", [](const SceneBattle& s) { return s.SceneBattleId; });
}

std::shared_ptr<SceneBattle> SceneBattleInfoMg::GetSceneBattle(int id) { return IdToSceneBattle().Get(id); }

std::vector<std::shared_ptr<SceneBattle>> SceneBattleInfoMg::GetSceneBattle(int sceneid, int scenepotid) {
  std::vector<std::shared_ptr<SceneBattle>> out;
  IdToSceneBattle().ForEach([&](int, const std::shared_ptr<SceneBattle>& s) {
    if (s->SceneId == sceneid && s->ScenePotId == scenepotid) out.push_back(s);
  });
  return out;
}

std::vector<std::shared_ptr<SceneBattle>> SceneBattleInfoMg::All() { return IdToSceneBattle().Values(); }

void SceneBattleInfoMg::NextMouth() {
  // 1 goes straight to -1, so that a countdown of n months ends with the n-th month change.
  IdToSceneBattle().ForEach([](int, const std::shared_ptr<SceneBattle>& s) {
    s->Time = s->Time == 1 ? -1 : (s->Time == std::numeric_limits<int>::min() ? s->Time : s->Time - 1);
  });
}

void SceneBattleInfoMg::AfterBattle(int Id) {
  const auto spot = GetSceneBattle(Id);
  if (spot && spot->Time < 0) spot->Time = spot->RefreshTime;
}

std::vector<std::string> GiveSpotRewards(const SceneBattle& spot) {
  std::vector<std::string> lines;
  const auto& team = GlobalData::Data.Heros;
  if (team.empty()) throw std::runtime_error("队伍里没有主角，战利品无人可领");
  const int player = team.front();
  for (const std::string& entry : spot.Reward) {
    const BattleReward r = BattleReward::Parse(entry);
    const int roll = Random::Range(0, 101);
    const int amount = Random::Range(r.min, r.max);
    // Nothing of nothing: an amount of 0 (or less) gives no gold, stars or items, and no line.
    if (r.chance < roll || amount <= 0) continue;
    switch (r.kind) {
      case BattleReward::Kind::gold: {
        // The gold goes to the player character's record even when the character has fallen.
        const auto npc = NpcInfoListMg::GetNpcInfo_IncludeDie(player);
        if (!npc) throw std::runtime_error("主角 " + std::to_string(player) + " 没有人物记录");
        npc->SetGold(amount);
        lines.push_back("金币*" + std::to_string(amount));
        break;
      }
      case BattleReward::Kind::star:
        GlobalData::Data.SetStar(amount);
        lines.push_back("星星*" + std::to_string(amount));
        break;
      case BattleReward::Kind::item: {
        const auto hero = HeroInfoListMg::GetHeroInfo(player);
        if (!hero) throw std::runtime_error("主角 " + std::to_string(player) + " 没有战斗记录，没有背包");
        const auto item = Knapsack::GetItemById(r.itemId);
        // A piece of gear is one instance per call, so n pieces take n calls.
        const bool gear = Knapsack::GetEquipment(r.itemId) || Knapsack::GetWeapon(r.itemId);
        for (int i = 0, calls = gear ? amount : 1; i < calls; ++i)
          Knapsack::AddItem(*hero, r.itemId, gear ? 1 : amount, -1);
        if (item) lines.push_back(item->Name + "*" + std::to_string(amount));
        break;
      }
    }
  }
  SceneBattleInfoMg::AfterBattle(spot.SceneBattleId);
  return lines;
}

}  // namespace xh
