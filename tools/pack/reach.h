// The packer's reach report: what a new game can come to, and what the world uses of what the engine can do. From
// the start point it follows the world map's markers, the links between points, the MAP steps, the story lines of
// the points reached (on keys that can hold the value tested) with their roles' actions, the stories that steps
// load, the stores that TRADE opens, the battles of BATTLE steps and of battle spots, and the items and skills that
// all of these hand out; then it lists every scene, point, story, store, battle, battle spot, skill and item left
// out, and, for each story command, condition, item effect key, skill effect class and buff class, where it is used.
// It also sets the counts of the world beside the figures that the finished world is meant to have.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/startup/data_set.h"

namespace xh::pack {

/// A thing that no path from a new game comes to.
struct Unreached {
  std::string kind;  // 场景, 地点, 故事, 商店, 战斗, 战斗点, 技能, 物品
  std::string id;
  std::string name;
};

/// One thing the engine can do, and the places of the content that use it.
struct Usage {
  std::string kind;  // 命令, 条件, 物品效果, 技能效果, buff 类
  std::string name;
  std::vector<std::string> reached;    // uses a new game can come to
  std::vector<std::string> unreached;  // uses that nothing leads to
};

/// A count of the world beside the figure it is meant to have.
struct Count {
  std::string what;
  int have = 0;
  std::string want;
  bool met = false;
  std::string detail;
};

struct ReachReport {
  std::vector<Count> counts;
  std::vector<Unreached> unreached;
  std::vector<Usage> usage;

  /// Whether the thing of that kind and id is left out.
  bool IsUnreached(std::string_view kind, std::string_view id) const;
  const Usage* Find(std::string_view kind, std::string_view name) const;
  /// The report as a Markdown page: the summary first, then the counts, the left-out things and the usage.
  std::string Markdown() const;
  /// A few lines: how many things of each kind are left out and how many abilities go unused.
  std::string Summary() const;
};

/// The folders beside the data set that the report reads: the skill and the buff definitions.
struct DefinitionFolders {
  std::filesystem::path skills, buffs;
};

/// The report on a set read from `content` (in the clear), whose world map is `world_file`. The set should have
/// passed the packer's checks; what still does not read is passed over.
ReachReport Reach(const std::filesystem::path& content, const DataSet& set, const std::string& world_file,
                  const DefinitionFolders& folders);

}  // namespace xh::pack
