/*
 * Finds a shortest way between two points of a scene by breadth-first search, noting for each
 * point reached which one it was reached from, and then follows those notes back from the goal.
 */
#include "playtest/route.h"

#include <algorithm>
#include <deque>

namespace xh::playtest {

std::vector<int> PathBetween(const std::map<int, std::shared_ptr<ScenePotInfo>>& points, int from, int to) {
  const auto known = [&](int id) {
    const auto it = points.find(id);
    return it != points.end() && it->second;
  };
  if (!known(from) || !known(to)) return {};
  // The start is its own predecessor, which marks it as visited. When both ends are the same, the
  // search loop does not run and the path is that single point.
  std::map<int, int> cameFrom{{from, from}};
  std::deque<int> open{from};
  const auto reach = [&](int at, int next) {
    if (!known(next) || cameFrom.contains(next)) return;
    cameFrom[next] = at;
    open.push_back(next);
  };
  while (!open.empty() && !cameFrom.contains(to)) {
    const int at = open.front();
    open.pop_front();
    for (const ScenePotLink& link : points.at(at)->ScenePotLinks) reach(at, link.LinkId);
    // A link written on the other end only is walked as well.
    for (const auto& [id, point] : points)
      if (point && std::any_of(point->ScenePotLinks.begin(), point->ScenePotLinks.end(),
                               [at](const ScenePotLink& l) { return l.LinkId == at; }))
        reach(at, id);
  }
  if (!cameFrom.contains(to)) return {};
  // Built from the goal backwards, hence the reversal below.
  std::vector<int> path{to};
  while (path.back() != from) path.push_back(cameFrom.at(path.back()));
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace xh::playtest
