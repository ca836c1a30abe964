// Making people: one person to order, the population of a new game, and the child at the end of a pregnancy.

#include <cmath>
#include <string>

#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/people.h"
#include "core/registries/tables.h"
#include "core/rules/balance.h"
#include "platform/io/log.h"
#include "platform/io/random.h"
#include "world/faces/face_array.h"
#include "world/game_links.h"
#include "world/life/life_record.h"
#include "world/sim/npc_manager.h"
#include "world/sim/people_lookup.h"

namespace xh {

namespace {

std::vector<int> RandomFace(int sex, int race) { return GetRandomFaceIndexs(FaceLists::Game(), sex, BaseRaceOf(race)); }

/// Sizes of the blocks a weight table deals out over `people` places. The share is computed in single
/// precision, share first, and cut toward zero, so a table rarely covers every place.
template <class K>
int BlockSize(const OrderedTable<K, int>& table, const typename OrderedTable<K, int>::Entry& entry, int people) {
  // Worked case: weights 1, 1 and 1 over 10 people give 3.33 each, cut to 3, so nine places are
  // dealt and the tenth keeps what it had.
  float sum = 0;
  for (const auto& e : table) sum += static_cast<float>(e.second);
  // An empty or all-zero table would divide by zero below; it deals nothing instead.
  if (sum <= 0) return 0;
  const float share = static_cast<float>(entry.second) / sum;
  return static_cast<int>(share * static_cast<float>(people));
}

/// Walks a weight table's blocks from `start`, calling `give(person, key, placeInBlock)` for every place a block
/// covers; `skip` keys make no block but keep their weight. `people` is the count the shares are taken of.
/// Returns the position after the last block.
template <class K, class Give>
size_t DealBlocks(const OrderedTable<K, int>& table, const NpcManager::People& list, size_t start, int people,
                  const K* skip, Give give) {
  size_t pos = start;
  for (const auto& entry : table) {
    const int n = BlockSize(table, entry, people);
    if (n < 1) continue;
    // The position stays put, so a skipped share shortens the dealt stretch and leaves its people
    // to the caller. With 40 people and half the weight on the skipped key, about 20 stay beyond
    // the returned position.
    if (skip && entry.first == *skip) continue;
    for (int j = 0; j < n && pos < list.size(); ++j, ++pos) give(*list[pos], entry.first, j);
  }
  return pos;
}

HeroInfo& HeroOf(const NpcInfo& npc) { return sim::HeroOf(npc.Id, "造人"); }

}  // namespace

// Builds the person and its hero as two records under one id, and registers both before returning,
// because later steps find the hero through that id. Fate and race stand in both records, so
// whoever changes one afterwards has to write the other too. Without a given face, one is drawn
// for the sex and the base race.
std::shared_ptr<NpcInfo> NpcManager::CreateNpcSpecify(const std::string& xing, const std::string& ming, int age,
                                                      int sex, int level, int race, int fate, int character,
                                                      const std::vector<int>* face) {
  auto npc = std::make_shared<NpcInfo>();
  auto hero = std::make_shared<HeroInfo>();
  // The counter holds the last id given out, so it is raised before it is read.
  GlobalData::Data.NpcIndex += 1;
  npc->Id = hero->Id = GlobalData::Data.NpcIndex;
  hero->Name = xing + ming;
  npc->Sex = sex;
  npc->Xing = xing;
  npc->Ming = ming;
  npc->Age = age;
  hero->Level = level;
  hero->Fate = fate;
  hero->Race = race;
  hero->Speed = 1000;
  hero->ViolentAttack_E = 200;
  hero->Position.AreaType = static_cast<HeroAreaType>(Random::Range(0, 4));
  npc->Fate = fate;
  npc->Race = race;
  const auto raceInfo = RaceInfo::GetRace(race);
  npc->MaxAge = raceInfo->Lifetime;
  npc->Faces = face ? *face : GetRandomFaceIndexs(FaceLists::Game(), sex, raceInfo->BaseRaceId);
  // The value is computed from the person's faces, so these have to be filled first.
  npc->FaceValue = GetFaceValue(*npc);
  npc->Character = character;
  npc->sceneId = 1;
  npc->scenePotId = 1;
  npc->Experience.clear();
  npc->Birthday = GlobalData::Data.DataTime;
  // The text form of a Condition, which Accident parses, changes and writes back.
  npc->State = "0#0#0#0";
  npc->Talents = TalentInfoListMg::GetRandomTalent(3);
  TalentInfoListMg::SetNpcinfo(*npc);
  NpcInfoListMg::AddNpcinfo(npc);
  HeroInfoListMg::AddHeroInfo(hero);
  return npc;
}

void NpcManager::CreateInitNpc() { CreateInitNpc(NpcInitConfig{}); }

// Makes everybody from one placeholder, then overwrites the values table by table. Sex comes first
// because names and faces depend on it. Places that no block reaches keep the placeholder's value,
// such as level 5, race 0 or fate 0.
void NpcManager::CreateInitNpc(const NpcInitConfig& config) {
  People list;
  for (int i = 0; i < config.MaxNum; ++i) list.push_back(CreateNpcSpecify("姓", "名", 16, 0, 5, 0, 0, 0, nullptr));
  for (auto& npc : list) {
    npc->Character = Random::Range(-1, 2);
    npc->Age = Random::Range(15, 36);
  }
  // The table's key is ignored: within a block the sexes simply alternate from 0, so a block of 5
  // gets three of sex 0 and two of sex 1.
  DealBlocks(config.sex_set, list, 0, config.MaxNum, static_cast<const int*>(nullptr),
             [](NpcInfo& npc, int, int j) { npc.Sex = j % 2 == 0 ? 0 : 1; });
  for (auto& npc : list) {
    const auto name = npc->Sex == 1 ? NpcInfoTool::GenerateNameForWoman() : NpcInfoTool::GenerateNameForMan();
    npc->Xing = name[0];
    npc->Ming = name[1];
    // The hero still carries the placeholder name, so it is rebuilt from the new parts.
    HeroOf(*npc).Name = npc->Xing + npc->Ming;
  }
  DealBlocks(config.race_set, list, 0, config.MaxNum, static_cast<const int*>(nullptr),
             [](NpcInfo& npc, int race, int) {
               npc.Race = race;
               npc.Faces = RandomFace(npc.Sex, race);
               // The qualifier is needed: inside this class the plain name finds the member that
               // takes a person and hides the free function that takes faces.
               npc.FaceValue = xh::GetFaceValue(npc.Faces);
               HeroOf(npc).Race = race;
             });
  // Blocks are runs of neighbours in the list; without a new order each race would get its own
  // band of levels.
  Random_Shuffle(list);
  DealBlocks(
      config.level_set, list, 0, config.MaxNum, static_cast<const LevelRange*>(nullptr),
      [](NpcInfo& npc, const LevelRange& range, int) { HeroOf(npc).Level = Random::Range(range.low, range.high); });
  Random_Shuffle(list);
  DealBlocks(config.fate_set, list, 0, config.MaxNum, static_cast<const int*>(nullptr),
             [](NpcInfo& npc, int fate, int) {
               npc.Fate = fate;
               HeroOf(npc).Fate = fate;
             });
  // Key -1 stands for the share that this table does not place.
  const int none = -1;
  // No shuffle comes between fates and scenes, so the people of the first fates also fill the
  // first scenes.
  const size_t citiesFrom = DealBlocks(config.scene_set, list, 0, config.MaxNum, &none,
                                       [](NpcInfo& npc, int scene, int) { sim::MoveToRandomPot(npc, scene); });
  // The city shares are taken of the people left over, not of everybody: if 40 of 100 got a scene,
  // the city weights divide 60. Those lost to rounding in the scene table are among them.
  const int rest = config.MaxNum - static_cast<int>(citiesFrom);
  DealBlocks(config.city_set, list, citiesFrom, rest, &none,
             [](NpcInfo& npc, int scene, int) { sim::MoveToRandomPot(npc, scene); });
  // CreateNpcSpecify made this call with the placeholder values; it is repeated now that the dealt
  // ones stand.
  for (auto& npc : list) TalentInfoListMg::SetNpcinfo(*npc);
}

// Finds the father in the mother's own life record, reading its '#'-separated entries from the
// newest back to the latest pregnancy. Without a father nothing is created and only a debug line
// is logged.
void NpcManager::CreateNpcFromParent(NpcInfo& npcInfoA) {
  NpcInfo& mother = npcInfoA;
  std::shared_ptr<NpcInfo> father;
  bool found = false;
  const std::string& record = mother.Experience;
  size_t end = record.size();
  while (!found) {
    // At end 0 the subtraction would wrap round and search the whole text again, so a record that
    // starts with '#' would never finish.
    const size_t sep = end == 0 ? std::string::npos : record.rfind('#', end - 1);
    const size_t begin = sep == std::string::npos ? 0 : sep + 1;
    const std::string piece = record.substr(begin, end - begin);
    if (!piece.empty()) {
      const auto entry = LifeEntry::Parse(piece);
      if (entry && entry->kind == KindWord(LifeKind::Pregnancy)) {
        // The latest pregnancy ends the search even when it names nobody, so an older partner is
        // not taken for the father.
        found = true;
        // The father may have died since, hence the lookup that includes the dead and the check of
        // Die further down.
        if (entry->idB) father = NpcInfoListMg::GetNpcInfo_IncludeDie(*entry->idB);
      }
    }
    if (sep == std::string::npos) break;
    end = sep;
  }
  if (!father) {
    log::Debug("B is Null");
    return;
  }
  const int childRace = RaceInfo::GetSRaceReproduction(mother.Race, father->Race);
  // Surname and fate come from the parent whose base race the child shares: the father if it is
  // his, also when both parents have the same, otherwise the mother.
  const bool fatherLine = BaseRaceOf(childRace) == BaseRaceOf(father->Race);
  const NpcInfo& lineage = fatherLine ? *father : mother;
  log::Debug(std::to_string(mother.Id) + ":" + std::to_string(father->Id) + "生了");
  const int sex = Random::Range(0, 2);
  const int character = Random::Range(-1, 2);
  const auto child = CreateNpcSpecify(lineage.Xing, "名", 0, sex, 1, childRace, lineage.Fate, character, nullptr);
  child->Ming = (sex == 1 ? NpcInfoTool::GenerateNameForWoman() : NpcInfoTool::GenerateNameForMan())[1];
  // The child is moved to the mother's place before the birth entries below, which copy its scene
  // and point.
  child->sceneId = mother.sceneId;
  child->scenePotId = mother.scenePotId;
  HeroOf(*child).Name = child->Xing + child->Ming;
  // Both parents are linked to the child, dead or alive; only the life entries further down pass
  // over the dead.
  for (const NpcInfo* parent : {static_cast<const NpcInfo*>(&mother), static_cast<const NpcInfo*>(father.get())}) {
    NpcRelativeNet::SetRelation(parent->Id, child->Id, RelationKind::parent);
    NpcRelativeNet::SetRelatValue(parent->Id, child->Id, EnvironmentSetting::FriendNeedValue);
  }
  AppendExperience(*child, LifeEntry::Now(LifeKind::Birth, child->sceneId, child->scenePotId, child->Id));
  const auto born = LifeEntry::Now(LifeKind::ChildBorn, child->sceneId, child->scenePotId, mother.Id, father->Id,
                                   std::to_string(child->Id));
  if (!mother.Die) AppendExperience(mother, born);
  if (!father->Die) AppendExperience(*father, born);
}

}  // namespace xh
