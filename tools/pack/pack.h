// The packer: checks the data-file set that authors write in the clear (content/data/) and makes the shipped data
// folder from it. Every table is parsed strictly with the game's own record types, the ids between tables are
// checked, and every file but Config.txt is enciphered with the build's key; Config.txt ships with a version line
// that is a hash of the content, so the game copies the set again exactly when the content changed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/startup/config_table.h"
#include "pack/reach.h"

namespace xh::pack {

struct Result {
  /// Each names its file and entry; when there is any, nothing was written.
  std::vector<DataFault> faults;
  std::string version;
  /// What a new game reaches and what the world uses; made when there is no fault.
  ReachReport reach;
};

/// The engine's resource folders (the skill and buff definitions) that ship in the clear beside the data folder: the
/// folder that holds them in the content, and the program's folder they go to.
struct ResourceFolders {
  std::filesystem::path from, to;
};

/// Checks the content folder and, when it has no fault, writes the shipped folder, removing files that the
/// content no longer has. With resource folders, their definitions are checked against the set and copied too,
/// and the result holds the reach report.
Result Pack(const std::filesystem::path& content, const std::filesystem::path& shipped,
            const std::optional<ResourceFolders>& resources = std::nullopt);

/// The checks and the reach report of Pack, writing nothing; the version is set when there is no fault.
Result Check(const std::filesystem::path& content, const std::optional<ResourceFolders>& resources);

/// The version of a set: a hash of every file's path and text, Config.txt without its version line.
std::string ContentVersion(const std::filesystem::path& content);

}  // namespace xh::pack
