// The changes of a relation's kind with their life-record entries, and the player's answers that come back
// here: the spar's reward, intimacy with its chance of a pregnancy, and gathering the player's relatives home.
#include <fmt/format.h>

#include "core/global_data.h"
#include "core/registries/people.h"
#include "core/rules/balance.h"
#include "items/knapsack.h"
#include "platform/io/log.h"
#include "platform/io/random.h"
#include "world/life/life_record.h"
#include "world/sim/condition.h"
#include "world/sim/npc_manager.h"
#include "world/sim/people_lookup.h"

namespace xh {

namespace {

constexpr int kLevelBookId = 16;
constexpr int kInvitedScenePotId = 5;

/// The kind-changing operations check nothing: the caller has decided, and the entry is written again for a
/// pair that already has the kind.
void ChangeKind(NpcInfo& a, NpcInfo& b, RelationKind kind, LifeKind entry) {
  NpcRelativeNet::SetRelation(a.Id, b.Id, kind);
  AppendExperience(a, b, LifeEntry::Now(entry, a.sceneId, a.scenePotId, a.Id, b.Id));
}

}  // namespace

void NpcManager::MakeMarry(NpcInfo& npcInfoA, NpcInfo& npcInfoB) {
  // Whoever asks, nobody under age marries: the pair stays as it was and nothing is written.
  if (!sim::BothAdults(npcInfoA, npcInfoB)) {
    log::Debug(fmt::format("{}与{}未成年，不能结婚", npcInfoA.FullName(), npcInfoB.FullName()));
    return;
  }
  ChangeKind(npcInfoA, npcInfoB, RelationKind::couple, LifeKind::Marriage);
  log::Debug(fmt::format("{},{}:{},{}结婚", npcInfoA.Age, npcInfoA.Race, npcInfoB.Age, npcInfoB.Race));
}

void NpcManager::MakeFrind(NpcInfo& npcInfoA, NpcInfo& npcInfoB) {
  ChangeKind(npcInfoA, npcInfoB, RelationKind::friend_, LifeKind::Friendship);
}

void NpcManager::MakeHate(NpcInfo& npcInfoA, NpcInfo& npcInfoB) {
  ChangeKind(npcInfoA, npcInfoB, RelationKind::enemy, LifeKind::Enmity);
}

void NpcManager::QuitHate(NpcInfo& npcInfoA, NpcInfo& npcInfoB) {
  ChangeKind(npcInfoA, npcInfoB, RelationKind::none, LifeKind::Reconcile);
}

void NpcManager::QuitFrind(NpcInfo& npcInfoA, NpcInfo& npcInfoB) {
  ChangeKind(npcInfoA, npcInfoB, RelationKind::none, LifeKind::Unfriend);
}

void NpcManager::MathOver(NpcInfo& npcA, NpcInfo& npcB) {
  HeroInfo& heroA = sim::HeroOf(npcA.Id, "切磋");
  HeroInfo& heroB = sim::HeroOf(npcB.Id, "切磋");
  NpcRelativeNet::SetRelatValue(npcA.Id, npcB.Id, EnvironmentSetting::NpcMatchAddValue);
  AppendExperience(npcA, npcB, LifeEntry::Now(LifeKind::Spar, npcA.sceneId, npcA.scenePotId, npcA.Id, npcB.Id));
  // The reward comes before the fight, whatever its outcome.
  auto bookA = Knapsack::AddItem(heroA, kLevelBookId, 1, -1);
  auto bookB = Knapsack::AddItem(heroB, kLevelBookId, 1, -1);
  // Only the person of the world reads the book at once; the player decides about their own.
  const bool aIsTheNpc = sim::IsPlayer(npcB.Id);
  NpcInfo& npc = aIsTheNpc ? npcA : npcB;
  HeroInfo& npcHero = aIsTheNpc ? heroA : heroB;
  const auto& book = aIsTheNpc ? bookA : bookB;
  if (book)
    GetNewItem(npc, npcHero, book);
  else
    log::Debug("切磋的奖励书不在物品集中");
}

void NpcManager::Fuck(NpcInfo& npcInfoA, NpcInfo& npcInfoB, bool accept) {
  // Adults only: with anyone younger nothing happens and nothing is written.
  if (!sim::BothAdults(npcInfoA, npcInfoB)) return;
  AppendExperience(npcInfoA, npcInfoB,
                   LifeEntry::Now(accept ? LifeKind::Procreation : LifeKind::Shaming, npcInfoA.sceneId,
                                  npcInfoA.scenePotId, npcInfoA.Id, npcInfoB.Id));
  // A shaming is a shaming and nothing more; only a couple's own wish for a child can begin one.
  if (!accept || npcInfoA.Sex == npcInfoB.Sex) return;
  NpcInfo* woman = npcInfoA.Sex == 1 ? &npcInfoA : npcInfoB.Sex == 1 ? &npcInfoB : nullptr;
  if (!woman) return;
  NpcInfo& man = woman == &npcInfoA ? npcInfoB : npcInfoA;
  Condition hers = Condition::Parse(woman->State);
  if (woman->Age < EnvironmentSetting::PPP_minAge || woman->Age > EnvironmentSetting::PPP_maxAge || hers.pregnancy != 0)
    return;
  const int c = Random::Range(0, 101);
  if (c > EnvironmentSetting::PPP_SpanRate || !PPPOrNot(*woman)) return;
  hers.pregnancy = 10;
  woman->State = hers.ToString();
  AppendExperience(*woman,
                   LifeEntry::Now(LifeKind::Pregnancy, npcInfoA.sceneId, npcInfoA.scenePotId, woman->Id, man.Id));
}

bool NpcManager::PPPOrNot(const NpcInfo& npcInfo) const {
  return npcInfo.Sex == 1 && npcInfo.Age >= EnvironmentSetting::PPP_minAge &&
         npcInfo.Age <= EnvironmentSetting::PPP_maxAge && Condition::Parse(npcInfo.State).pregnancy == 0;
}

void NpcManager::InviteFriend() {
  const auto& team = GlobalData::Data.Heros;
  if (team.empty()) {
    log::Debug("没有主角，无人可邀");
    return;
  }
  const int player = team.front();
  for (const auto& relation : NpcRelativeNet::GetNpcRelatives(player)) {
    if (relation->relation == RelationKind::none || relation->relation == RelationKind::enemy) continue;
    auto other = NpcInfoListMg::GetNpcInfo(relation->npcAId == player ? relation->npcBId : relation->npcAId);
    if (!other) continue;
    other->sceneId = GlobalData::HomeSceneId;
    other->scenePotId = kInvitedScenePotId;
  }
}

}  // namespace xh
