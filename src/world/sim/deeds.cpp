// The deeds people do to each other each month: three families that roll a band and pick a target, and the
// social actions they end in. A deed aimed at the player character is not settled here: it becomes an approach
// that the person panel replays after the month change.

#include "core/registries/heroes.h"
#include "core/registries/people.h"
#include "core/rules/balance.h"
#include "items/knapsack.h"
#include "platform/io/random.h"
#include "world/life/life_record.h"
#include "world/sim/npc_manager.h"
#include "world/sim/people_lookup.h"

namespace xh {

namespace {

void MoveTo(NpcInfo& a, const NpcInfo& b) {
  a.sceneId = b.sceneId;
  a.scenePotId = b.scenePotId;
}

void WriteBoth(NpcInfo& a, NpcInfo& b, LifeKind kind) {
  AppendExperience(a, b, LifeEntry::Now(kind, a.sceneId, a.scenePotId, a.Id, b.Id));
}

void WriteOne(NpcInfo& a, const NpcInfo& b, LifeKind kind) {
  AppendExperience(a, LifeEntry::Now(kind, a.sceneId, a.scenePotId, a.Id, b.Id));
}

int Roll() { return Random::Range(0, 101); }

/// A greeting and an insult are one deed with its own approach word, affinity change and entry.
struct Address {
  const char* approach;
  int change;
  LifeKind entry;
};
constexpr Address kHello{"亲近", EnvironmentSetting::NpcTalkAddValue, LifeKind::Greeting};
constexpr Address kInsult{"羞辱", EnvironmentSetting::NpcFuckReduceValue, LifeKind::Insult};

/// Said to the player character, the words wait as an approach and change nothing yet; said to anybody else,
/// they change the pair's affinity at once. Either way both records keep them.
void Speak(NpcManager& manager, NpcInfo& a, NpcInfo& b, const Address& how) {
  if (sim::IsPlayer(b.Id)) {
    MoveTo(a, b);
    manager.npcHeroRelativeActionMg.AddRelationMg(a, how.approach);
  } else {
    NpcRelativeNet::SetRelatValue(a.Id, b.Id, how.change);
  }
  WriteBoth(a, b, how.entry);
}

/// A friendly and a revenge visit differ only in their entry, which the next month's tick follows up.
void Visit(NpcInfo& a, const NpcInfo& b, LifeKind entry) {
  MoveTo(a, b);
  WriteOne(a, b, entry);
}

}  // namespace

void NpcManager::IntimateAction(NpcInfo& npcInfo) {
  NpcInfo& a = npcInfo;
  for (;;) {
    const int r = Roll();
    std::shared_ptr<NpcInfo> b;
    if (r <= 39) {
      b = ChooseTalkTarget(a);
      if (!b) {
        NothingHappen(a);
      } else if (IsHurt(*b)) {
        Heal(*b, 1);
        NpcRelativeNet::SetRelatValue(a.Id, b->Id, EnvironmentSetting::NpcHelpAddValue);
        WriteBoth(a, *b, LifeKind::Help);
      } else {
        SayHello(a, *b);
      }
      return;
    }
    if (r <= 69) {
      if ((b = ChoosePlayTarget(a))) return Match(a, *b);
    } else if (r <= 89) {
      if ((b = ChooseMoveTarget_good(a))) return GoForPlay(a, *b);
    } else if (r <= 95) {
      return NothingHappen(a);
    } else {
      // Procreation is for adults only; for anybody younger it fails like any other failed attempt.
      if (sim::Adult(a) && PPP(a)) return;
      continue;  // a failed procreation rolls the whole family again
    }
    if ((b = ChooseTalkTarget(a))) return SayHello(a, *b);
    return PersonalAction(a);
  }
}

void NpcManager::HostileAction(NpcInfo& npcInfo) {
  NpcInfo& a = npcInfo;
  const int r = Roll();
  std::shared_ptr<NpcInfo> b;
  if (r <= 19) {
    if ((b = ChooseFuckTarget(a))) return SayFuck(a, *b);
    return NothingHappen(a);
  }
  if (r <= 59) {
    b = ChooseAttackTaegt(a, -1, true);
    const int adult = EnvironmentSetting::Action_AdultAge;
    if (b && a.Age >= adult && b->Age >= adult) return Damage(a, *b);
    if ((b = ChooseFuckTarget(a))) return SayFuck(a, *b);
    return PersonalAction(a);
  }
  if (r <= 69) return WorkForMoney(a);
  if (r <= 89) {
    if ((b = ChooseAttackTaegt(a, -2000, false))) return GoForDamage(a, *b);
    return PersonalAction(a);
  }
  WorkForMoney(a);
}

void NpcManager::PersonalAction(NpcInfo& npcInfo) {
  NpcInfo& a = npcInfo;
  if (a.Age < EnvironmentSetting::Action_AdultAge) return NothingHappen(a);
  const int r = Roll();
  if (Buy(a)) return;
  if (Study(a)) return;
  if (r <= 34) return NothingHappen(a);
  if (r <= 59) return WorkForMoney(a);
  if (r <= 94) return WorkForFate(a);
  if (r == 100) return;
  const auto hero = HeroInfoListMg::GetHeroInfo(a.Id);
  const size_t gear = hero ? hero->ItemArray->equipments.size() + hero->ItemArray->weapons.size() : 0;
  if (gear > static_cast<size_t>(EnvironmentSetting::EquipmentMaxNum)) return Accident_Lose(a);
  switch (Random::Range(0, 3)) {
    case 0:
      return Accident_Get(a);
    case 1:
      return Accident_Lose(a);
    default:
      return Accident(a);
  }
}

void NpcManager::SayHello(NpcInfo& npcA, NpcInfo& npcB) { Speak(*this, npcA, npcB, kHello); }

void NpcManager::SayFuck(NpcInfo& npcA, NpcInfo& npcB) {
  // Shaming stays among adults whoever asks for it.
  if (!sim::BothAdults(npcA, npcB)) return;
  Speak(*this, npcA, npcB, kInsult);
}

void NpcManager::Damage(NpcInfo& npcA, NpcInfo& npcB) {
  WriteBoth(npcA, npcB, LifeKind::Attack);
  if (sim::IsPlayer(npcB.Id)) {
    MoveTo(npcA, npcB);
    npcHeroRelativeActionMg.AddRelationMg(npcA, "袭击");
    return;
  }
  GetHurt(npcB);
  NpcRelativeNet::SetRelatValue(npcA.Id, npcB.Id, EnvironmentSetting::NpcAttackReduceValue);
}

void NpcManager::Match(NpcInfo& npcA, NpcInfo& npcB) {
  if (sim::IsPlayer(npcB.Id)) {
    MoveTo(npcA, npcB);
    npcHeroRelativeActionMg.AddRelationMg(npcA, "切磋");
    return;
  }
  NpcRelativeNet::SetRelatValue(npcA.Id, npcB.Id, EnvironmentSetting::NpcMatchAddValue);
  WriteBoth(npcA, npcB, LifeKind::Spar);
  const auto heroA = HeroInfoListMg::GetHeroInfo(npcA.Id);
  const auto heroB = HeroInfoListMg::GetHeroInfo(npcB.Id);
  if (!heroA || !heroB) return;
  const auto bookA = Knapsack::AddItem(*heroA, 16, 1, -1);
  const auto bookB = Knapsack::AddItem(*heroB, 16, 1, -1);
  if (bookA) GetNewItem(npcA, *heroA, bookA);
  if (bookB) GetNewItem(npcB, *heroB, bookB);
}

void NpcManager::GoForPlay(NpcInfo& npcA, NpcInfo& npcB) { Visit(npcA, npcB, LifeKind::FriendlyVisit); }

void NpcManager::GoForDamage(NpcInfo& npcA, NpcInfo& npcB) { Visit(npcA, npcB, LifeKind::RevengeVisit); }

void NpcManager::NothingHappen(NpcInfo& npcInfo) {
  AppendExperience(npcInfo, LifeEntry::Now(LifeKind::Idle, npcInfo.sceneId, npcInfo.scenePotId, npcInfo.Id));
}

}  // namespace xh
