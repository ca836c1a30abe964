/*
 * Keeps the table of races, applies a race's bonus strings to a hero and picks the race of a
 * child. Init has to run first, since lookups by id go through GetRace, which throws for an
 * unregistered race. Each row's strings are parsed before the row is added, so a malformed one
 * stops the load there.
 */
#include "core/registries/registry_rows.h"
#include "core/registries/tables.h"
#include "platform/io/random.h"

namespace xh {
namespace {

RegistryMap<int, std::shared_ptr<Race>>& IdToRace() {
  static RegistryMap<int, std::shared_ptr<Race>> map;
  return map;
}

std::string Source(const Race& race, std::string_view field) {
  return "race " + std::to_string(race.RaceId) + " " + std::string(field);
}

// The race's five bonus strings in the order of the race step, each with the attribute it counts per point
// (none for `Const`, applied once).
struct RaceString {
  std::string_view name;
  std::string Race::*text;
  int HeroInfo::*perPoint;
};
constexpr RaceString kRaceStrings[] = {
    {"Strength", &Race::Strength, &HeroInfo::Strength},
    {"Stamina", &Race::Stamina, &HeroInfo::Stamina},
    {"Intellect", &Race::Intellect, &HeroInfo::Intellect},
    {"Agility", &Race::Agility, &HeroInfo::Agility},
    {"Const", &Race::Const, nullptr},
};

// The crossbreed of two races: every race bred from the pair rolls once, in table order; the last success wins.
int Crossbreed(int r1, int r2) {
  int result = -1;
  IdToRace().ForEach([&](int, const std::shared_ptr<Race>& race) {
    const bool match = (race->SourceRaceId1 == r1 && race->SourceRaceId2 == r2) ||
                       (race->SourceRaceId1 == r2 && race->SourceRaceId2 == r1);
    // The roll is 0 to 100, so a `Rate` of 30 wins on 31 of 101 rolls and 100 always wins. Races
    // that don't match draw no random number.
    if (match && race->Rate >= Random::Range(0, 101)) result = race->RaceId;
  });
  return result;
}

}  // namespace

void RaceInfo::Init(std::shared_ptr<RaceList> raceList) {
  Reload(
      IdToRace(), raceList, &RaceList::Races, "Races", [](const Race& r) { return r.RaceId; },
      [](const Race& r, const std::string& row) {
        // The parsed result is dropped; this only makes a malformed string fail at load, under a
        // name such as "Races[2].Stamina".
        for (const auto& s : kRaceStrings) BonusString::Parse(r.*s.text, row + "." + std::string(s.name));
      });
}

std::shared_ptr<Race> RaceInfo::GetRace(int id) {
  auto* found = IdToRace().Find(id);
  if (!found) throw RegistryError("race " + std::to_string(id) + " is not registered");
  return *found;
}

HeroInfo& RaceInfo::CoverInfo(HeroInfo& heroInfo) { return CoverInfo(heroInfo, *GetRace(heroInfo.Race)); }

HeroInfo& RaceInfo::CoverInfo(HeroInfo& heroInfo, const Race& race) {
  // All points are read before any bonus is added: with Stamina 5, the Stamina string counts five
  // times even if the Strength string has just raised Stamina.
  int points[std::size(kRaceStrings)];
  for (size_t i = 0; i < std::size(kRaceStrings); ++i)
    points[i] = kRaceStrings[i].perPoint ? heroInfo.*kRaceStrings[i].perPoint : 1;
  for (size_t i = 0; i < std::size(kRaceStrings); ++i)
    BonusString::Kept(race.*kRaceStrings[i].text, [&] {
      return Source(race, kRaceStrings[i].name);
    }).AddTo(heroInfo, points[i]);
  return heroInfo;
}

HeroInfo& RaceInfo::StrCover(std::string_view str, HeroInfo& heroInfo, int n) {
  BonusString::Parse(str, "bonus string").AddTo(heroInfo, n);
  return heroInfo;
}

// Reads `Const` alone; the four per-attribute strings give no skills here.
SkillList RaceInfo::GetRaceSkills(int raceid) {
  const auto race = GetRace(raceid);
  return BonusString::Parse(race->Const, Source(*race, "Const")).NewSkills();
}

int RaceInfo::GetSRaceReproduction(int raceid1, int raceid2) {
  if (const int child = Crossbreed(raceid1, raceid2); child != -1) return child;
  // Reached only when no crossbreed of the parents' own races succeeded, so an unregistered parent
  // throws here and not before.
  const int b1 = GetRace(raceid1)->BaseRaceId;
  const int b2 = GetRace(raceid2)->BaseRaceId;
  // Parents who are their own base races get a second round of rolls on the same pair.
  if (const int child = Crossbreed(b1, b2); child != -1) return child;
  return Random::Range(0, 2) == 0 ? b1 : b2;
}

}  // namespace xh
