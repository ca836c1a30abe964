// The month's queue of approaches to the player character and its replay, one approach per call.
#include <algorithm>
#include <array>
#include <string_view>

#include "core/registries/people.h"
#include "platform/io/log.h"
#include "world/ports.h"
#include "world/sim/npc_manager.h"

namespace xh {

// The result is the word's index in ApproachWords, the number the ReplayApproach hook takes; a
// word outside that list gives nullopt.
std::optional<int> NpcHeroRelativeActionMg::ApproachOfWord(std::string_view word) {
  const auto it = std::find(ApproachWords.begin(), ApproachWords.end(), word);
  if (it == ApproachWords.end()) return std::nullopt;
  return int(it - ApproachWords.begin());
}

// NpcIds keeps the order of first approach, the map each person's words. Someone who queues 切磋 and
// then 袭击 stands once in NpcIds with two words; a second entry would replay both again.
void NpcHeroRelativeActionMg::AddRelationMg(const NpcInfo& npcInfo, const std::string& action) {
  auto [it, added] = RelativeActions.try_emplace(npcInfo.Id);
  if (added) NpcIds.push_back(npcInfo.Id);
  it->second.push_back(action);
}

// The cursors must go back along with the lists, or the next month's replay would start past its
// first people.
void NpcHeroRelativeActionMg::Clear() {
  Npc_index = 0;
  Action_index = 0;
  RelativeActions.clear();
  NpcIds.clear();
}

bool NpcHeroRelativeActionMg::IsOver() const { return NpcIds.empty() || Npc_index >= int(NpcIds.size()); }

void NpcHeroRelativeActionMg::ExecuteRelation() {
  while (Npc_index >= 0 && Npc_index < int(NpcIds.size())) {
    const auto npc = NpcInfoListMg::GetNpcInfo(NpcIds[Npc_index]);
    // Whoever died after approaching is passed over with every word they queued.
    if (npc && !npc->Die) break;
    ++Npc_index;
    Action_index = 0;
  }
  if (Npc_index < 0 || Npc_index >= int(NpcIds.size())) return;
  const int id = NpcIds[Npc_index];
  const auto npc = NpcInfoListMg::GetNpcInfo(id);
  const auto& words = RelativeActions[id];
  if (Action_index >= 0 && Action_index < int(words.size())) {
    const auto approach = ApproachOfWord(words[Action_index]);
    // Advancing before the hook is called means an unknown word or an unset hook still uses up its
    // turn and cannot stall the queue.
    ++Action_index;
    if (approach) {
      if (WorldPorts::ReplayApproach)
        WorldPorts::ReplayApproach(*approach, npc);
      else
        log::Debug("没有接上人物面板，来访无法重演");
    }
  }
  // Stepping on right after a person's last word lets IsOver turn true in the same call when
  // nobody follows.
  if (Action_index >= int(words.size())) {
    ++Npc_index;
    Action_index = 0;
  }
}

}  // namespace xh
