// The fighting records of the living: one `HeroInfo` per person, under the person's id. A dead person's hero
// leaves at the next monthly tick, so a saved game holds heroes of the living only.
#pragma once

#include <memory>
#include <string_view>

#include "core/records/hero.h"
#include "core/registries/registry_map.h"

namespace xh {

class HeroInfoListMg {
 public:
  /// Registers every hero of the list in list order, after `CompleteHeroParts`. No list leaves the registry
  /// empty; a duplicate id or a damaged row stops at that row.
  static void Init(std::shared_ptr<HeroInfoList> heroInfoList);
  /// The hero, or null.
  static std::shared_ptr<HeroInfo> GetHeroInfo(int heroId);
  /// Every hero in map order: the registry's own records.
  static std::shared_ptr<HeroInfoList> GetSaveData();
  /// An id already registered is an error.
  static void AddHeroInfo(std::shared_ptr<HeroInfo> heroInfo);
  static void RemoveHeroInfo(int heroid);

  /// Sets the race of the hero and of its living person, clears the person's ear sign (face slot 4) and
  /// recomputes lifetime and face value. Checked first, so an error (no living person, a face array without
  /// slot 4, an unregistered race or talent) changes nothing.
  static void ChangeRace(HeroInfo& heroInfo, int raceId);
  /// Sets the fate of the hero and of its living person; an unregistered fate or no living person changes
  /// nothing and is an error.
  static void ChangeFate(HeroInfo& heroInfo, int fateId);
};

/// Replaces a hero's missing bag, worn lists and skill list, as a file may leave them, with empty ones. An
/// empty entry in the skill list or the bag is a RegistryError naming `where` and the place.
void CompleteHeroParts(HeroInfo& hero, std::string_view where);

}  // namespace xh
