// What the route commands of playtest need to know about a scene map: the shortest way between two points by
// their links, as a finger walks it (a link counts both ways, as the scene screen takes a tap on either end).
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/records/world_map.h"

namespace xh::playtest {

/// The points from `from` to `to`, both included; empty when no links join them or either is not on the map.
std::vector<int> PathBetween(const std::map<int, std::shared_ptr<ScenePotInfo>>& points, int from, int to);

}  // namespace xh::playtest
