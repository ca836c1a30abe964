// Who a person's deed is aimed at: three scoring choosers that take the best candidate of a monthly pool and
// two that draw a liked or disliked person at random. The scoring choosers differ only in their pool and their
// score, so they share one walk.

#include <cstdlib>
#include <functional>

#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/people.h"
#include "core/rules/balance.h"
#include "platform/io/random.h"
#include "world/game_links.h"
#include "world/sim/npc_manager.h"
#include "world/sim/people_lookup.h"

namespace xh {

namespace {

using People = NpcManager::People;

bool In(const std::vector<int>& list, int value) {
  for (int v : list)
    if (v == value) return true;
  return false;
}

bool SameAlignment(int fateA, int fateB) {
  const auto& good = EnvironmentSetting::GoodList;
  const auto& bad = EnvironmentSetting::BadList;
  return (In(good, fateA) && In(good, fateB)) || (In(bad, fateA) && In(bad, fateB));
}

bool OppositeAlignment(int fateA, int fateB) {
  const auto& good = EnvironmentSetting::GoodList;
  const auto& bad = EnvironmentSetting::BadList;
  return (In(good, fateA) && In(bad, fateB)) || (In(bad, fateA) && In(good, fateB));
}

bool SameBaseRace(const NpcInfo& a, const NpcInfo& b) { return BaseRaceOf(a.Race) == BaseRaceOf(b.Race); }

bool CloseInAge(const NpcInfo& a, const NpcInfo& b) { return std::abs(a.Age - b.Age) <= 10; }

int Affinity(const NpcInfo& candidate, const NpcInfo& actor) {
  return NpcRelativeNet::GetNpcRelative(candidate.Id, actor.Id)->relatValue;
}

int LevelOf(const NpcInfo& npc) {
  const auto hero = HeroInfoListMg::GetHeroInfo(npc.Id);
  return hero ? hero->Level : 0;
}

bool InPool(const People& pool, const NpcInfo& npc) {
  for (const auto& p : pool)
    if (p.get() == &npc) return true;
  return false;
}

void LeavePool(People& pool, const std::shared_ptr<NpcInfo>& npc) {
  for (auto it = pool.begin(); it != pool.end(); ++it)
    if (*it == npc) {
      pool.erase(it);
      return;
    }
}

/// The walk of every scoring chooser: the first candidate of the strictly best score wins and leaves the pool.
std::shared_ptr<NpcInfo> BestOf(const People& candidates, People& pool,
                                const std::function<int(const NpcInfo&)>& score) {
  std::shared_ptr<NpcInfo> best;
  int bestScore = -1;
  for (const auto& c : candidates) {
    const int s = score(*c);
    if (s > bestScore) {
      bestScore = s;
      best = c;
    }
  }
  if (best) LeavePool(pool, best);
  return best;
}

/// The living of the actor's scene who stand in the pool and are old enough to be chosen.
People SceneCandidates(const NpcInfo& actor, const People& pool) {
  People out;
  for (const auto& c : NpcInfoListMg::GetNpcsFromScene(actor.sceneId))
    if (c->Id != actor.Id && InPool(pool, *c) && c->Age >= EnvironmentSetting::Action_minAge) out.push_back(c);
  return out;
}

/// The other people of the actor's relations between two living people, with the pair's affinity.
template <class Admit>
People RelationCandidates(const NpcInfo& actor, Admit admit) {
  People out;
  for (const auto& r : NpcRelativeNet::GetNpcRelatives(actor.Id)) {
    const auto other = NpcInfoListMg::GetNpcInfo(r->npcAId == actor.Id ? r->npcBId : r->npcAId);
    if (other && admit(*other, r->relatValue)) out.push_back(other);
  }
  return out;
}

std::shared_ptr<NpcInfo> DrawOne(const People& candidates) {
  if (candidates.empty()) return nullptr;
  return candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace

std::shared_ptr<NpcInfo> NpcManager::ChooseTalkTarget(NpcInfo& npcInfo) {
  const NpcInfo& a = npcInfo;
  return BestOf(SceneCandidates(a, Temp_TalkList), Temp_TalkList, [&a](const NpcInfo& b) {
    return int(b.FaceValue >= EnvironmentSetting::FaceValue_Good) + int(SameAlignment(a.Fate, b.Fate)) +
           int(SameBaseRace(a, b)) + 10 * int(a.Character == b.Character) + 10 * int(a.Sex != b.Sex) +
           10 * int(CloseInAge(a, b)) + int(b.Contribution >= a.Contribution) + int(Affinity(b, a) >= 1);
  });
}

std::shared_ptr<NpcInfo> NpcManager::ChooseFuckTarget(NpcInfo& npcInfo) {
  // Shaming is kept among adults: a younger actor finds nobody, and younger people are never offered.
  const NpcInfo& a = npcInfo;
  if (!sim::Adult(a)) return nullptr;
  People candidates;
  for (const auto& c : SceneCandidates(a, Temp_FuckList))
    if (sim::Adult(*c)) candidates.push_back(c);
  return BestOf(candidates, Temp_FuckList, [&a](const NpcInfo& b) {
    return int(b.FaceValue <= EnvironmentSetting::FaceValue_Bad) + 10 * int(OppositeAlignment(a.Fate, b.Fate)) +
           10 * int(!SameBaseRace(a, b)) + 5 * int(CloseInAge(a, b)) + int(b.Contribution <= a.Contribution) +
           int(Affinity(b, a) < 0);
  });
}

std::shared_ptr<NpcInfo> NpcManager::ChoosePlayTarget(NpcInfo& npcInfo) {
  const NpcInfo& a = npcInfo;
  const People candidates = RelationCandidates(a, [&](const NpcInfo& b, int affinity) {
    return affinity >= 1 && b.sceneId == a.sceneId && InPool(Temp_PlayList, b) &&
           b.Age >= EnvironmentSetting::Action_minAge;
  });
  return BestOf(candidates, Temp_PlayList, [&a](const NpcInfo& b) {
    return int(SameAlignment(a.Fate, b.Fate)) + int(SameBaseRace(a, b)) + 5 * int(CloseInAge(a, b)) +
           10 * int(std::abs(LevelOf(a) - LevelOf(b)) <= 10);
  });
}

std::shared_ptr<NpcInfo> NpcManager::ChooseMoveTarget_good(NpcInfo& npcInfo) {
  const NpcInfo& a = npcInfo;
  return DrawOne(RelationCandidates(a, [&a](const NpcInfo& b, int affinity) {
    return affinity >= 1 && b.sceneId != a.sceneId && b.Age >= EnvironmentSetting::Action_minAge &&
           b.sceneId != GlobalData::JailSceneId;
  }));
}

std::shared_ptr<NpcInfo> NpcManager::ChooseAttackTaegt(NpcInfo& npcInfo, int relativeValue, bool SameScene) {
  const NpcInfo& a = npcInfo;
  return DrawOne(RelationCandidates(a, [&](const NpcInfo& b, int affinity) {
    return affinity <= relativeValue && b.Age >= EnvironmentSetting::Action_minAge &&
           b.Age >= EnvironmentSetting::Action_AdultAge && (b.sceneId == a.sceneId) == SameScene &&
           b.sceneId != GlobalData::JailSceneId;
  }));
}

}  // namespace xh
