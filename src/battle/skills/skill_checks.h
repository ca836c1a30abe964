// The packer's checks of the skill definitions: every file must read as the game reads it, and say only what the
// battle can do (known effect classes, costs of known items, extra skills that exist, a hit value of 0 to 101,
// no negative cooldown or wait); and every skill that the code, the sects' studies, the heroes and the fate and
// race bonuses name must be defined, with a name and texts for the role panel.
#pragma once

#include <filesystem>

#include "core/startup/data_checks.h"
#include "core/startup/data_set.h"

namespace xh {

/// The skills the code itself casts: the normal attack, sleep and the use of an item.
inline constexpr int kSkillIdsOfTheCode[] = {1, 3, 16};

/// Checks the definition files of `folder` (named in faults as `name`, "SkillAssets") against the data set.
void CheckSkillAssets(const std::filesystem::path& folder, const std::string& name, const DataSet& set, FaultList& out);

}  // namespace xh
