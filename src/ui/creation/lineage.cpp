#include "ui/creation/lineage.h"

#include <algorithm>

#include "battle/grid/blank_fight.h"
#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/people.h"
#include "core/rules/law.h"
#include "world/sim/npc_manager.h"

namespace xh::lineage {
namespace {

constexpr int kNewAge = 16;
constexpr int kHeirMinAge = 16, kHeirMaxAge = 30;

}  // namespace

bool IsChineseName(std::string_view utf8) {
  // Every byte of a character from code 128 on is 128 or more in UTF-8, and every byte of one below is less.
  return !utf8.empty() &&
         std::none_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
}

std::shared_ptr<NpcInfo> MakePlayerCharacter(NpcManager& people, const std::string& xing, const std::string& ming,
                                             int sex, int race, int character) {
  HeroInfoListMg::Init(nullptr);
  NpcInfoListMg::Init(nullptr);
  auto npc = people.CreateNpcSpecify(xing, ming, kNewAge, sex, 1, race, 0, character, nullptr);
  GlobalData::Data.Heros = {npc->Id};
  GlobalData::Data.Star = 0;
  auto hero = HeroInfoListMg::GetHeroInfo(npc->Id);
  hero->Position.AreaType = HeroAreaType::x1;
  hero->Position.BlankIndex = DefaultFootprint(HeroAreaType::x1);
  hero->InTeam = true;
  return npc;
}

int WishCoins(int level) { return level / 10; }

bool MayInherit(const NpcInfo& npc, int level) {
  if (npc.Die || npc.Age < kHeirMinAge || npc.Age > kHeirMaxAge) return false;
  const auto hero = HeroInfoListMg::GetHeroInfo(npc.Id);
  return hero && hero->Level <= level;
}

std::shared_ptr<NpcInfo> NextRandomHeir(NpcManager& people, int& cursor) {
  const auto dead = PlayerHero();  // the dead player character keeps the first place until the confirm
  const int level = dead ? dead->Level : 0;
  const auto list = NpcInfoListMg::GetAllNpcs();
  const int count = static_cast<int>(list.size());
  ++cursor;
  if (cursor >= count) {
    cursor = 1;
    const bool anyone = std::any_of(list.begin() + std::min(1, count), list.end(),
                                    [level](const auto& npc) { return npc && MayInherit(*npc, level); });
    if (!anyone) {
      auto filler = people.CreateNpcSpecify("姓", "名", kNewAge, 0, 5, 0, 0, 0, nullptr);
      const auto name = NpcInfoTool::GenerateNameForMan();
      filler->Xing = name[0];
      filler->Ming = name[1];
      if (auto hero = HeroInfoListMg::GetHeroInfo(filler->Id)) {
        hero->Level = level;
        hero->Name = filler->Xing + filler->Ming;
      }
      // The filler stands last among the living, so a fresh walk reaches it.
      int fresh = 0;
      if (auto found = NextRandomHeir(people, fresh)) {
        cursor = fresh;
        return found;
      }
    }
  }
  for (; cursor < count; ++cursor)
    if (list[cursor] && MayInherit(*list[cursor], level)) return list[cursor];
  return nullptr;
}

Refusal Succeed(NpcManager* people, const std::shared_ptr<NpcInfo>& heirNpc) {
  if (!heirNpc) return Refusal::noHeir;
  if (heirNpc->Die) return Refusal::heirDied;
  auto& team = GlobalData::Data.Heros;
  const auto dead = PlayerHero();
  const auto deadNpc = team.empty() ? nullptr : NpcInfoListMg::GetNpcInfo_IncludeDie(team.front());
  const auto heir = HeroInfoListMg::GetHeroInfo(heirNpc->Id);
  if (!dead || !deadNpc) return Refusal::noPlayer;
  if (!heir) return Refusal::noHeir;

  heir->Name = heirNpc->Xing + heirNpc->Ming;
  heir->Equipment = std::make_shared<std::vector<ItemSimpleInfo>>();
  heir->Weapon = std::make_shared<std::vector<ItemSimpleInfo>>();
  heir->ItemArray = dead->ItemArray;
  heir->Skills = dead->Skills;
  heirNpc->Gold = deadNpc->Gold;
  deadNpc->Gold = 0;
  team.erase(std::remove(team.begin(), team.end(), heirNpc->Id), team.end());
  if (team.empty())
    team.push_back(heirNpc->Id);
  else
    team.front() = heirNpc->Id;
  // The bag is the heir's now, and what the dead one still wore came out of it: left on, it would be worn entries
  // without their pieces.
  dead->ItemArray = std::make_shared<ItemArray>();
  dead->Equipment = std::make_shared<std::vector<ItemSimpleInfo>>();
  dead->Weapon = std::make_shared<std::vector<ItemSimpleInfo>>();
  for (int id : team)
    if (auto member = HeroInfoListMg::GetHeroInfo(id)) member->InTeam = false;
  heir->Position.BlankIndex = DefaultFootprint(heir->Position.AreaType);
  heir->InTeam = true;
  // The queued approaches were meant for the dead one and must not greet the heir.
  if (people) people->npcHeroRelativeActionMg.Clear();
  // A sentence ends with the one who served it. An heir left in a cell would be stranded: the main screen, where
  // the heir starts, cannot reach the jail, which has no place on the world map, to be let out.
  if (const auto city = CityStateSet::GetOutJail()) {
    Data& d = GlobalData::Data;
    CityStateSet::SetJail(city->Sceneid, false);
    if (d.sceneId == GlobalData::JailSceneId) {
      d.sceneId = city->Sceneid;
      d.scenePotId = city->JailSceneid;
    }
  }
  return Refusal::none;
}

}  // namespace xh::lineage
