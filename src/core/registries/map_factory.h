// The geography of the world: the regions of the world-map file, their scene entries, and one scene map per
// scene with its points and links. `Init` reads every scene's map file from the writable data folder itself; the
// world is not part of a save, so it is loaded at every start. Nothing here changes the records afterwards.
#pragma once

#include <memory>
#include <string_view>

#include "core/records/world_map.h"

namespace xh {

class MapFactory {
 public:
  /// Keeps the document and registers its regions, scenes and scene maps in file order. A scene whose `Path`
  /// would leave the data folder, a missing or damaged map file, an empty row and a duplicate region, scene or
  /// map id each stop the load there, with what came before still registered. No document gives an empty world.
  static void Init(std::shared_ptr<xh::MainMaps> mainMaps);
  /// The document given to Init, which the world-map panel walks in file order; never null.
  static const std::shared_ptr<xh::MainMaps>& MainMaps();

  /// Lookups give the registry's own records, or null. By name, the first in file order.
  static std::shared_ptr<Map> GetMap(int id);
  static std::shared_ptr<Map> GetMap(std::string_view name);
  static std::shared_ptr<MainMap> GetMainMap(int id);
  static std::shared_ptr<MapConfigInfo> GetMapConfigInfo(int id);
  static std::shared_ptr<MapConfigInfo> GetMapConfigInfo(std::string_view name);
};

}  // namespace xh
