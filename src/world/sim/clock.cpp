// The component itself and the world's clock: the monthly tick (the dead cleared away, birthdays, the bomb,
// the condition's countdown, one deed per person, affinities turned into relations) and the yearly tick (every
// fate culled to its youngest and refilled with new 16-year-olds), with the shuffle and the sort they use.
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/people.h"
#include "core/rules/balance.h"
#include "core/rules/date.h"
#include "items/knapsack.h"
#include "platform/io/log.h"
#include "platform/io/random.h"
#include "platform/scene/engine.h"
#include "world/game_links.h"
#include "world/life/life_record.h"
#include "world/sim/npc_manager.h"
#include "world/sim/people_lookup.h"

namespace xh {

namespace {

constexpr int kThunderShieldItemId = 83;
constexpr int kRefillAge = 16;

/// The two ids of a visit's ids field ("A:B"), when both are numbers.
std::optional<std::pair<int, int>> VisitIds(std::string_view ids) {
  const size_t colon = ids.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  auto number = [](std::string_view text) -> std::optional<int> {
    int v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return v;
  };
  auto a = number(ids.substr(0, colon)), b = number(ids.substr(colon + 1));
  if (!a || !b) return std::nullopt;
  return std::pair{*a, *b};
}

/// A relation the tick would make between the player character and someone is asked of the player instead:
/// in the same scene, on a roll at most `chance`, the second person joins the first and the other one comes
/// with the word.
void AskThePlayer(NpcHeroRelativeActionMg& approaches, NpcInfo& a, NpcInfo& b, int chance, const char* word) {
  if (a.sceneId != b.sceneId) return;
  if (Random::Range(0, 101) > chance) return;
  b.sceneId = a.sceneId;
  b.scenePotId = a.scenePotId;
  approaches.AddRelationMg(sim::IsPlayer(a.Id) ? b : a, word);
}

}  // namespace

void NpcManager::Awake() {
  // One simulation for the whole game: a copy made by a later load of the title screen goes at once.
  if (Instance && Instance.get() != this) {
    log::Debug("人物模拟已存在，多余的一份不再保留");
    Engine::Destroy(&object());
    return;
  }
  Instance = this;
}

void NpcManager::Start() {
  if (Instance.get() == this) Engine::Get().DontDestroyOnLoad(object());
}

void NpcManager::Describe(TypeBuilder<NpcManager>&) {}

void NpcManager::Init() { CreateInitNpc(); }

void NpcManager::Next() {
  Temp_TalkList = {};
  Temp_PlayList = {};
  Temp_FuckList = {};
  Temp_NpcList = {};
  npcHeroRelativeActionMg.Clear();
  const Data& d = GlobalData::Data;
  const GameDate today = GameDate::Parse(d.DataTime);

  // Pass 1: the month of every person on their own. Newborns of this pass wait for the next month.
  for (const auto& person : NpcInfoListMg::GetAllNpcs()) {
    NpcInfo& npc = *person;
    if (npc.Die) {
      if (!WaitsForHeir(npc)) ClearAwayDead(npc);
      continue;
    }
    const GameDate birthday = GameDate::Parse(npc.Birthday);
    if (!(birthday == today) && birthday.month == today.month) {
      ++npc.Age;
      if (npc.Age > npc.MaxAge) {
        Die(npc);
        continue;
      }
    }
    if (npc.Age < EnvironmentSetting::Action_minAge) {
      AppendExperience(npc, LifeEntry::Now(LifeKind::Childhood, npc.sceneId, npc.scenePotId, npc.Id));
      continue;
    }
    if (Bomb(npc)) continue;
    UpdateNpcState(npc);
    Temp_TalkList.push_back(person);
    Temp_PlayList.push_back(person);
    Temp_FuckList.push_back(person);
    Temp_NpcList.push_back(person);
  }

  // Pass 2: one deed for everyone outside the player's team, in a shuffled order.
  Random_Shuffle(Temp_NpcList);
  const People actors = Temp_NpcList;
  for (const auto& person : actors) {
    NpcInfo& npc = *person;
    if (npc.Die || sim::InTeam(npc.Id)) continue;
    // A visit begun last month is carried out this month.
    if (const auto latest = ExperienceCoverTool::GetLatestExperience(npc.Experience)) {
      if (const auto ids = VisitIds((*latest)[1])) {
        const auto a = NpcInfoListMg::GetNpcInfo(ids->first);
        const auto b = NpcInfoListMg::GetNpcInfo(ids->second);
        if (a && b) {
          if ((*latest)[0] == KindWord(LifeKind::RevengeVisit))
            Damage(*a, *b);
          else
            SayHello(*a, *b);
          continue;
        }
      }
    }
    const int r = Random::Range(0, 101);
    if (npc.Character < -1 || npc.Character > 1) continue;
    // Bounds on the roll, not shares: the third number is never read.
    const auto& bounds = NpcConfig::ForCharacter(npc.Character);
    if (r <= bounds[0])
      IntimateAction(npc);
    else if (r <= bounds[1])
      HostileAction(npc);
    else
      PersonalAction(npc);
  }

  RelationPass();
}

void NpcManager::RelationPass() {
  for (const auto& relation : NpcRelativeNet::GetNpcRelatives()) {
    const auto pa = NpcInfoListMg::GetNpcInfo(relation->npcAId);
    const auto pb = NpcInfoListMg::GetNpcInfo(relation->npcBId);
    if (!pa || !pb || pa->Die || pb->Die) continue;
    NpcInfo& a = *pa;
    NpcInfo& b = *pb;
    const int affinity = relation->relatValue;
    const RelationKind kind = relation->relation;
    const bool bothInTeam = sim::InTeam(a.Id) && sim::InTeam(b.Id);
    const bool withPlayer = sim::IsPlayer(a.Id) || sim::IsPlayer(b.Id);
    // Marriage is for adults only, so the age is that of intimacy rather than of coming of age.
    const bool canMarry = affinity >= EnvironmentSetting::NpcMarryNeedValue && a.Sex != b.Sex &&
                          sim::BothAdults(a, b) && !NpcRelativeNet::GetCouple(a.Id) &&
                          !NpcRelativeNet::GetCouple(b.Id) &&
                          (kind == RelationKind::none || kind == RelationKind::friend_) && !bothInTeam;
    if (canMarry) {
      if (!withPlayer)
        MakeMarry(a, b);
      else
        AskThePlayer(npcHeroRelativeActionMg, a, b, EnvironmentSetting::AskMarry, "结婚");
      continue;
    }
    if (affinity >= EnvironmentSetting::NpcFriendNeedValue && kind == RelationKind::none && !bothInTeam) {
      if (!withPlayer)
        MakeFrind(a, b);
      else
        AskThePlayer(npcHeroRelativeActionMg, a, b, EnvironmentSetting::AskFriend, "结交");
      continue;
    }
    if (affinity < EnvironmentSetting::NpcHateNeedValue &&
        (kind == RelationKind::friend_ || kind == RelationKind::none))
      MakeHate(a, b);
    else if (affinity >= 0 && kind == RelationKind::enemy)
      QuitHate(a, b);
  }
}

void NpcManager::NextYear() {
  std::vector<std::pair<int, int>> fateCounts;
  for (const auto& [fate, scene] : EnvironmentSetting::FateToPot) fateCounts.emplace_back(fate, 0);
  std::vector<std::pair<int, int>> raceCounts;
  for (const auto& [race, weight] : NpcInitConfig().race_set) raceCounts.emplace_back(race, 0);
  int survivors = 0;
  auto countOf = [](std::vector<std::pair<int, int>>& counts, int key) -> int* {
    for (auto& [k, count] : counts)
      if (k == key) return &count;
    return nullptr;
  };

  People people = NpcInfoListMg::GetAllNpcs();
  quickSort_BaseAge(people, 0, int(people.size()) - 1);
  log::Debug("年前的人数" + std::to_string(people.size()));

  // The cull: each fate keeps its youngest, and whoever carries the charm against lightning.
  for (const auto& person : people) {
    NpcInfo& npc = *person;
    if (npc.Die) continue;
    int* fateCount = countOf(fateCounts, npc.Fate);
    if (!fateCount) continue;
    if (*fateCount <= EnvironmentSetting::Fate_maxPeople ||
        Knapsack::JudgeHeroHaveItemOrNot(sim::HeroOf(npc.Id, "年末天雷"), kThunderShieldItemId, 1)) {
      const int baseRace = BaseRaceOf(npc.Race);
      int* raceCount = countOf(raceCounts, baseRace);
      if (!raceCount)
        throw std::out_of_range("年末清点：人物 " + std::to_string(npc.Id) + " 的基础种族 " + std::to_string(baseRace) +
                                " 不在人口种族表中");
      ++*fateCount;
      ++*raceCount;
      ++survivors;
    } else {
      AppendExperience(npc, LifeEntry::Now(LifeKind::Lightning, npc.sceneId, npc.scenePotId, npc.Id));
      Die(npc);
    }
  }

  // The refill draws its races from the survivors' counts; the newcomers do not change them.
  for (const auto& [fate, count] : fateCounts) {
    for (int i = count; i < EnvironmentSetting::Fate_minPeople; ++i) {
      const int d = Random::Range(0, survivors);
      int race = raceCounts.front().first, sum = 0;
      for (const auto& [r, c] : raceCounts) {
        sum += c;
        if (sum >= d) {
          race = r;
          break;
        }
      }
      const int sex = Random::Range(0, 2);
      const int level = Random::Range(10, 26);
      const int character = Random::Range(-1, 2);
      const auto npc = CreateNpcSpecify("性", "名", kRefillAge, sex, level, race, fate, character, nullptr);
      if (!npc) throw std::runtime_error("年末补充人口：未能造出命运 " + std::to_string(fate) + " 的新人");
      const auto name = npc->Sex == 1 ? NpcInfoTool::GenerateNameForWoman() : NpcInfoTool::GenerateNameForMan();
      npc->Xing = name[0];
      npc->Ming = name[1];
      sim::HeroOf(npc->Id, "年末补充人口").Name = npc->Xing + npc->Ming;
      npc->sceneId = EnvironmentSetting::FateToPot.At(fate);
    }
  }
}

void NpcManager::Random_Shuffle(People& npcs) {
  for (int n = int(npcs.size()); n >= 2; --n) {
    const int j = Random::Range(0, n);
    std::swap(npcs[n - 1], npcs[j]);
  }
}

int NpcManager::partition(People& npcs, int start, int end) {
  if (start < 0 || end >= int(npcs.size()) || start > end)
    throw std::out_of_range("按年龄排序：区间 " + std::to_string(start) + "～" + std::to_string(end) + " 超出名单");
  const auto pivot = npcs[start];
  while (start < end) {
    while (start < end && npcs[end]->Age >= pivot->Age) --end;
    npcs[start] = npcs[end];
    while (start < end && npcs[start]->Age <= pivot->Age) ++start;
    npcs[end] = npcs[start];
  }
  npcs[start] = pivot;
  return start;
}

void NpcManager::quickSort_BaseAge(People& npcs, int start, int end) {
  while (start < end) {
    const int p = partition(npcs, start, end);
    quickSort_BaseAge(npcs, start, p - 1);
    start = p + 1;
  }
}

}  // namespace xh
