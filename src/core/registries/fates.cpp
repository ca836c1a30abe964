/*
 * Keeps the fates by id and applies them to heroes. Init must have filled the map before a lookup
 * by id, since GetFate throws for an id it does not find.
 */
#include "core/registries/registry_rows.h"
#include "core/registries/saturate.h"
#include "core/registries/tables.h"

namespace xh {
namespace {

RegistryMap<int, std::shared_ptr<Fate>>& IdToFate() {
  static RegistryMap<int, std::shared_ptr<Fate>> map;
  return map;
}

std::string ConstSource(const Fate& fate) { return "fate " + std::to_string(fate.FateId) + " Const"; }

}  // namespace

// Const is parsed here only for its errors, so that a bad string stops the load and not a later
// computation.
void FateInfo::Init(std::shared_ptr<FateList> fateList) {
  Reload(
      IdToFate(), fateList, &FateList::Fates, "Fates", [](const Fate& f) { return f.FateId; },
      [](const Fate& f, const std::string& row) { BonusString::Parse(f.Const, row + ".Const"); });
}

std::shared_ptr<Fate> FateInfo::GetFate(int id) {
  auto* found = IdToFate().Find(id);
  if (!found) throw RegistryError("fate " + std::to_string(id) + " is not registered");
  return *found;
}

HeroInfo& FateInfo::CoverInfo(HeroInfo& heroInfo) { return CoverInfo(heroInfo, *GetFate(heroInfo.Fate)); }

// The four base attributes are overwritten but the Const bonuses are added, so a second call on
// the same hero adds the bonuses again. At Level 5 a Strength factor of 3 gives 3 * (5 + 10) = 45.
HeroInfo& FateInfo::CoverInfo(HeroInfo& heroInfo, const Fate& fate) {
  const int64_t levels = int64_t(heroInfo.Level) + 10;
  heroInfo.Strength = Saturate(fate.Strength * levels);
  heroInfo.Stamina = Saturate(fate.Stamina * levels);
  heroInfo.Intellect = Saturate(fate.Intellect * levels);
  heroInfo.Agility = Saturate(fate.Agility * levels);
  BonusString::Kept(fate.Const, [&] { return ConstSource(fate); }).AddTo(heroInfo, 1);
  return heroInfo;
}

SkillList FateInfo::GetFateSkills(int fateid) {
  const auto fate = GetFate(fateid);
  return BonusString::Parse(fate->Const, ConstSource(*fate)).NewSkills();
}

}  // namespace xh
