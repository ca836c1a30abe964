// What the simulated world needs from folders built above it: the names of skills (battle), the stories that
// a panel starts and the person panel that replays people's approaches (story), and the succession panel
// (ui). The app connects each hook at start; while a hook is unset the world does without it
// and says so in the log.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/records/people.h"

namespace xh {

struct WorldPorts {
  /// The display name of a skill definition by id, or none for an unknown id (`SkillInfo.GetSkillById`).
  static inline std::function<std::optional<std::string>(int skillId)> SkillName;
  /// Starts the named story of the current scene from its first step (`StoryManager.StoryLoad`).
  static inline std::function<void(const std::string& story)> StoryLoad;
  /// Replays one queued approach of the person through the person panel (`NpcObjectPanel`): `approach` is the
  /// word's place in `NpcHeroRelativeActionMg::ApproachWords` (0 亲近 `NPC_SayHello`, 1 羞辱 `NPC_SayFuck`,
  /// 2 切磋 `NPC_Match`, 3 袭击 `NPC_Attack`, 4 结交 `NPC_Friend`, 5 结婚 `NPC_Marry`, 6 PPP `NPC_PPP`).
  static inline std::function<void(int approach, const std::shared_ptr<NpcInfo>& npc)> ReplayApproach;
  /// Opens the succession panel when the player character has died (`HeritPanel.Display`).
  static inline std::function<void()> OpenSuccession;
};

}  // namespace xh
