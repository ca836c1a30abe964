// The packer's checks of the stories: every story and story-line file that the world map names must read as
// the game reads it, and say only what the engine can do — known commands and conditions, values of the right
// shape, stories, scenes, points, items, stores, battles, fates and mini-games that exist, no more options than
// the choice box has buttons, arrests only in a city, and story-line keys that a new game's record holds, so that
// a condition on one can come true.
#pragma once

#include <filesystem>
#include <string>

#include "core/startup/data_checks.h"
#include "core/startup/data_set.h"

namespace xh {

/// Checks the files below the content folder (in the clear) against the set read from the same folder.
void CheckStoryFiles(const std::filesystem::path& content, const DataSet& set, const std::string& world_file,
                     FaultList& out);

}  // namespace xh
