// The packer's checks of the buff definitions: every file must read as the battle reads it, the buffs that the
// code itself relies on must be there (the stun, the invulnerability and the taunt by id, the silence, poison
// and bleeding by name), and every buff a skill gives must exist with a parameter list its class can read.
#pragma once

#include <filesystem>
#include <string>

#include "core/startup/data_checks.h"

namespace xh {

/// The buff ids and names that the code and the content's own texts rely on.
inline constexpr int kBuffIdsOfTheCode[] = {1, 5, 10};
inline constexpr const char* kBuffNamesOfTheCode[] = {"沉默", "中毒", "流血"};

/// Checks the definition files of `folder` (named in faults as `name`, "BuffAssets") and the skill-buff entries
/// of the skill definitions in `skillFolder` (named `skillName`), with the skills and buffs that their parameter
/// lists name. A missing buff folder is a fault of its own.
void CheckBuffAssets(const std::filesystem::path& folder, const std::string& name,
                     const std::filesystem::path& skillFolder, const std::string& skillName, FaultList& out);

}  // namespace xh
