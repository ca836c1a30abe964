/*
 * Keeps one shared registry of scripted characters and searches it by ID or by trimmed name.
 */
#include "story/travel/npc_data_mg.h"

#include "platform/io/log.h"
#include "story/scene/role_action.h"

namespace xh {

void NpcDataMg::Init(std::shared_ptr<NpcList> npcList) {
  IdToNpc.Clear();
  // The registry is already cleared here, so a null list leaves it empty.
  if (!npcList) return;
  for (const auto& npc : npcList->npcs)
    if (npc) IdToNpc.Add(npc->ID, npc);
}

std::shared_ptr<InteractiveObject> NpcDataMg::GetNpc(int id) {
  if (const auto* found = IdToNpc.Find(id)) return *found;
  log::Debugf("未找到");
  return nullptr;
}

std::shared_ptr<InteractiveObject> NpcDataMg::GetNpc(std::string_view name) {
  const std::string wanted = TrimName(name);
  std::shared_ptr<InteractiveObject> first;
  IdToNpc.ForEach([&](int, const std::shared_ptr<InteractiveObject>& npc) {
    // The walk goes on after a match; testing first keeps the earliest one.
    if (!first && npc && TrimName(npc->Name) == wanted) first = npc;
  });
  if (!first) log::Debugf("未找到");
  return first;
}

}  // namespace xh
