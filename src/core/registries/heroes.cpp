/*
 * Holds the map from id to hero record and keeps a hero's race and fate in step with the person of
 * the same id. Heroes enter through Init or AddHeroInfo, and both run CompleteHeroParts, so a
 * registered hero starts out with a bag, worn lists and a skill list. ChangeRace and ChangeFate do
 * their checks before they write to either record.
 */
#include "core/registries/heroes.h"

#include "core/registries/people.h"
#include "core/registries/registry_rows.h"
#include "core/registries/tables.h"

namespace xh {
namespace {

RegistryMap<int, std::shared_ptr<HeroInfo>>& IdToHeroInfo() {
  static RegistryMap<int, std::shared_ptr<HeroInfo>> map;
  return map;
}

template <class T>
void NoEmptyEntries(const std::vector<std::shared_ptr<T>>& list, const std::string& where) {
  for (size_t i = 0; i < list.size(); ++i)
    if (!list[i]) throw RegistryError(RowName(where, i) + ": empty entry");
}

// Throws instead of returning null, so callers can use the person at once; `operation` names the
// caller in the message.
std::shared_ptr<NpcInfo> LivingPersonOf(const HeroInfo& hero, std::string_view operation) {
  auto npc = NpcInfoListMg::GetNpcInfo(hero.Id);
  if (!npc) throw RegistryError(std::string(operation) + ": hero " + std::to_string(hero.Id) + " has no living person");
  return npc;
}

}  // namespace

// The missing parts are filled in before the entries are checked, because the checks dereference
// the skill list and the bag.
void CompleteHeroParts(HeroInfo& hero, std::string_view where) {
  const std::string at(where);
  if (!hero.Equipment) hero.Equipment = std::make_shared<std::vector<ItemSimpleInfo>>();
  if (!hero.Weapon) hero.Weapon = std::make_shared<std::vector<ItemSimpleInfo>>();
  if (!hero.Skills) hero.Skills = std::make_shared<SkillList>();
  if (!hero.ItemArray) hero.ItemArray = std::make_shared<ItemArray>();
  NoEmptyEntries(*hero.Skills, at + ".Skills");
  const ItemArray& bag = *hero.ItemArray;
  NoEmptyEntries(bag.Items, at + ".ItemArray.Items");
  NoEmptyEntries(bag.consumables, at + ".ItemArray.consumables");
  NoEmptyEntries(bag.equipments, at + ".ItemArray.equipments");
  NoEmptyEntries(bag.weapons, at + ".ItemArray.weapons");
  NoEmptyEntries(bag.materials, at + ".ItemArray.materials");
}

void HeroInfoListMg::Init(std::shared_ptr<HeroInfoList> heroInfoList) {
  Reload(
      IdToHeroInfo(), heroInfoList, &HeroInfoList::HeroinfoList, "HeroinfoList", [](const HeroInfo& h) { return h.Id; },
      [](HeroInfo& h, const std::string& row) { CompleteHeroParts(h, row); });
}

std::shared_ptr<HeroInfo> HeroInfoListMg::GetHeroInfo(int heroId) { return IdToHeroInfo().Get(heroId); }

std::shared_ptr<HeroInfoList> HeroInfoListMg::GetSaveData() {
  auto list = std::make_shared<HeroInfoList>();
  list->HeroinfoList = IdToHeroInfo().Values();
  return list;
}

void HeroInfoListMg::AddHeroInfo(std::shared_ptr<HeroInfo> heroInfo) {
  if (!heroInfo) throw RegistryError("AddHeroInfo: no hero given");
  // Runs before Add, so a hero with an empty entry is refused without being registered.
  CompleteHeroParts(*heroInfo, "hero " + std::to_string(heroInfo->Id));
  IdToHeroInfo().Add(heroInfo->Id, heroInfo);
}

void HeroInfoListMg::RemoveHeroInfo(int heroid) { IdToHeroInfo().Remove(heroid); }

void HeroInfoListMg::ChangeRace(HeroInfo& heroInfo, int raceId) {
  auto npc = LivingPersonOf(heroInfo, "ChangeRace");
  // Called only for its error on an unknown race; the record itself is not used.
  RaceInfo::GetRace(raceId);
  if (npc->Faces.size() <= 4)
    throw RegistryError("ChangeRace: person " + std::to_string(npc->Id) + " has no face slot 4");
  NpcInfo changed = *npc;
  changed.Race = raceId;
  changed.Faces[4] = 0;
  // This call can throw, so it works on the copy; hero and person are written only after it has
  // returned.
  TalentInfoListMg::SetNpcinfo(changed);
  heroInfo.Race = raceId;
  *npc = std::move(changed);
}

void HeroInfoListMg::ChangeFate(HeroInfo& heroInfo, int fateId) {
  auto npc = LivingPersonOf(heroInfo, "ChangeFate");
  // Looked up only for its throw on an unknown id, before either record is written.
  FateInfo::GetFate(fateId);
  heroInfo.Fate = fateId;
  npc->Fate = fateId;
}

}  // namespace xh
