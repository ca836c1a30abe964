// Wounds and pregnancy: the monthly countdown of the condition, healing, the injury of an attack, and the
// conception between spouses.
#include "world/sim/condition.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

#include "core/global_data.h"
#include "core/registries/people.h"
#include "core/rules/balance.h"
#include "platform/io/random.h"
#include "world/life/life_record.h"
#include "world/sim/npc_manager.h"
#include "world/sim/people_lookup.h"

namespace xh {

Condition Condition::Parse(std::string_view text) {
  std::array<int, 4> counters{};
  size_t field = 0, begin = 0;
  auto fail = [&]() -> Condition {
    throw std::invalid_argument("状况“" + std::string(text) + "”不是四个以#相连的月数");
  };
  while (true) {
    // The last piece has no '#' after it, so find returns npos and min turns that into the text's
    // length, which is what ends the loop below.
    const size_t end = std::min(text.find('#', begin), text.size());
    const std::string_view piece = text.substr(begin, end - begin);
    // The count is checked before counters[field] is written, so a fifth piece throws instead of
    // writing past the array. The empty check catches "2##0#0" and a trailing '#'.
    if (field == counters.size() || piece.empty()) return fail();
    auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), counters[field]);
    // from_chars stops at the first character it cannot use, so without the pointer check "3a"
    // would pass as 3.
    if (ec != std::errc() || ptr != piece.data() + piece.size() || counters[field] < 0) return fail();
    ++field;
    if (end == text.size()) break;
    begin = end + 1;
  }
  if (field != counters.size()) return fail();
  return {counters[0], counters[1], counters[2], counters[3]};
}

std::string Condition::ToString() const {
  return std::to_string(light) + "#" + std::to_string(heavy) + "#" + std::to_string(dying) + "#" +
         std::to_string(pregnancy);
}

void NpcManager::UpdateNpcState(NpcInfo& npcInfo) {
  if (npcInfo.State == "0#0#0#0") return;
  Condition c = Condition::Parse(npcInfo.State);
  // Only the first wound that runs out this month leaves a lighter one behind.
  if (c.light == 1) {
    c.light = 0;
  } else if (c.heavy == 1) {
    c.heavy = 0;
    // Four, because the countdown below takes one off in this same call: "0#1#0#0" ends as
    // "3#0#0#0".
    c.light = 4;
  } else if (c.dying == 1) {
    c.dying = 0;
    c.heavy = 4;
  }
  // Birth falls in the month that starts with the counter at 1. A pregnancy set to 10 is down to 1
  // after nine calls, and the tenth brings the child.
  if (c.pregnancy == 1) {
    CreateNpcFromParent(npcInfo);
    c.pregnancy = 0;
  }
  // The floor at 0 keeps absent conditions from turning negative, which Parse would refuse the
  // next month.
  for (int* counter : {&c.light, &c.heavy, &c.dying, &c.pregnancy}) *counter = std::max(*counter - 1, 0);
  npcInfo.State = c.ToString();
}

bool NpcManager::IsHurt(const NpcInfo& npcInfo) const { return Condition::Parse(npcInfo.State).IsHurt(); }

// A value of 3 clears every wound; any other value eases a single wound by one degree. The
// pregnancy counter is carried over unchanged.
void NpcManager::Heal(NpcInfo& npcInfo, int value) {
  Condition c = Condition::Parse(npcInfo.State);
  if (value == 3) {
    c.light = c.heavy = c.dying = 0;
  } else if (c.light != 0) {
    c.light = 0;
  } else if (c.heavy != 0) {
    c.heavy = 0;
    // Three here against the four of the monthly tick, since no countdown follows in this call.
    c.light = 3;
  } else if (c.dying != 0) {
    c.dying = 0;
    c.heavy = 3;
  }
  npcInfo.State = c.ToString();
}

void NpcManager::GetHurt(NpcInfo& npcInfo) {
  if (sim::InTeam(npcInfo.Id)) {
    // The player's people are never wounded by others; the record tells that the player saw to it.
    AppendExperience(npcInfo, LifeEntry::Now(LifeKind::PlayerHeals, npcInfo.sceneId, npcInfo.scenePotId,
                                             GlobalData::Data.Heros.front()));
    return;
  }
  Condition c = Condition::Parse(npcInfo.State);
  if (c.light != 0) {
    c.light = 0;
    // A wound already present moves up one degree with a fresh three months, whatever was left of
    // it: "1#0#0#5" becomes "0#3#0#5".
    c.heavy = 3;
  } else if (c.heavy != 0) {
    c.heavy = 0;
    c.dying = 3;
  } else if (c.dying != 0) {
    Die(npcInfo);
    return;
  }
  npcInfo.State = c.ToString();
}

// True means the attempt was settled, either by a conception or by an approach queued for the
// player; on false, IntimateAction rolls again.
bool NpcManager::PPP(NpcInfo& npcInfo) {
  const auto couple = NpcRelativeNet::GetCouple(npcInfo.Id);
  if (!couple) return false;
  // The person may stand on either side of the couple's relation, so the spouse is whichever id is
  // not theirs.
  const auto spouse = NpcInfoListMg::GetNpcInfo(couple->npcAId == npcInfo.Id ? couple->npcBId : couple->npcAId);
  if (!spouse) return false;
  // Sex 1 marks the woman. Age limits and pregnancy are checked on her, whichever spouse started
  // the deed.
  NpcInfo& woman = npcInfo.Sex == 1 ? npcInfo : *spouse;
  NpcInfo& man = npcInfo.Sex == 1 ? *spouse : npcInfo;
  if (woman.Age < EnvironmentSetting::PPP_minAge || woman.Age > EnvironmentSetting::PPP_maxAge) return false;
  // Adults only, whoever of the two is the younger.
  if (!sim::BothAdults(man, woman)) return false;
  Condition hers = Condition::Parse(woman.State);
  if (hers.pregnancy != 0) return false;
  if (sim::IsPlayer(man.Id) || sim::IsPlayer(woman.Id)) {
    // The player answers when the approach is replayed.
    npcHeroRelativeActionMg.AddRelationMg(npcInfo, "PPP");
    return true;
  }
  const int b = Random::Range(0, 101);
  const auto& rates = EnvironmentSetting::PPP_SpanRateList;
  // The number of parent relations picks the rate, and the cap keeps larger counts on the last
  // entry. The list needs at least one rate, or size() - 1 would wrap around.
  const size_t k = std::min(NpcRelativeNet::GetNpcRelatives_baseRelativeKind(npcInfo.Id, RelationKind::parent).size(),
                            rates.size() - 1);
  // A roll equal to the rate still succeeds: at a rate of 30, a roll of 30 conceives and 31 fails.
  if (rates[k] < b) return false;
  hers.pregnancy = 10;
  // Her parsed condition is written back whole, so any wound counters stay as they were beside the
  // new pregnancy.
  woman.State = hers.ToString();
  AppendExperience(npcInfo, *spouse,
                   LifeEntry::Now(LifeKind::Procreation, npcInfo.sceneId, npcInfo.scenePotId, npcInfo.Id, spouse->Id));
  AppendExperience(woman, LifeEntry::Now(LifeKind::Pregnancy, woman.sceneId, woman.scenePotId, woman.Id, man.Id));
  return true;
}

}  // namespace xh
