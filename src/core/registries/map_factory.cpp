/*
 * Loads the regions, their scenes and one map file per scene into a single static World, and
 * answers lookups by id or name from it. Init walks the lists in order and reads a scene's file
 * through MapFile and ReadMap before it registers the scene, so GlobalData::UserFolder must be set
 * first. An error ends Init at that row and leaves the earlier rows registered.
 */
#include "core/registries/map_factory.h"

#include <filesystem>

#include "core/data_files.h"
#include "core/global_data.h"
#include "core/registries/registry_rows.h"
#include "platform/io/errors.h"
#include "platform/io/log.h"

namespace xh {
namespace {

struct World {
  std::shared_ptr<xh::MainMaps> mainMaps = std::make_shared<xh::MainMaps>();
  RegistryMap<int, std::shared_ptr<MainMap>> IdToMainMap;
  RegistryMap<int, std::shared_ptr<MapConfigInfo>> IdToMapConfigInfo;
  RegistryMap<int, std::shared_ptr<Map>> IdToMap;
};

World& TheWorld() {
  static World world;
  return world;
}

std::string SceneName(const MapConfigInfo& scene) {
  return "scene " + std::to_string(scene.Id) + " (" + scene.Name + ")";
}

// A `Path` is written as the data folder's path would be followed by it, so it starts with '/'. The file must
// lie inside the folder: a map path is data, and data must not reach the rest of the disk.
std::filesystem::path MapFile(const MapConfigInfo& scene) {
  auto refuse = [&](const std::string& why) {
    throw RegistryError(SceneName(scene) + ": map path \"" + scene.Path + "\" " + why);
  };
  const std::string_view path = scene.Path;
  if (path.empty() || path.front() != '/') refuse("must start with '/'");
  const std::filesystem::path below(path.substr(1));
  // With the first '/' dropped, "//x" still has a root, and joining a rooted path would replace
  // the folder instead of extending it.
  if (below.empty() || below.has_root_path()) refuse("leaves the data folder");
  // Refuses ".." wherever it stands, so "/a/../b" fails even though it would end inside the
  // folder.
  for (const auto& part : below)
    if (part == "..") refuse("leaves the data folder");
  // Both paths are normalised so that lexically_relative compares like with like; a result of "."
  // is the folder itself and not a file in it.
  const auto folder = GlobalData::UserFolder.lexically_normal();
  const auto file = (GlobalData::UserFolder / below).lexically_normal();
  const auto inside = file.lexically_relative(folder);
  if (inside.empty() || inside == "." || *inside.begin() == "..") refuse("leaves the data folder");
  return file;
}

std::shared_ptr<Map> ReadMap(const MapConfigInfo& scene) {
  const auto file = MapFile(scene);
  std::optional<Map> map;
  try {
    map = JsonExecute::ReadJSON<Map>(file, true);
  } catch (const IoError& e) {
    throw IoError(SceneName(scene) + ": " + e.what());
  }
  if (!map) throw RegistryError(SceneName(scene) + ": map file " + file.string() + " is missing");
  for (size_t i = 0; i < map->ScenePots.size(); ++i)
    if (!map->ScenePots[i]) throw RegistryError(file.string() + ": " + RowName("ScenePots", i) + ": empty row");
  return std::make_shared<Map>(std::move(*map));
}

template <class V>
std::shared_ptr<V> FindByName(const RegistryMap<int, std::shared_ptr<V>>& map, std::string_view name) {
  std::shared_ptr<V> first;
  map.ForEach([&](int, const std::shared_ptr<V>& v) {
    // Keeps the first match in map order when names repeat; the result stays null without one.
    if (!first && v->Name == name) first = v;
  });
  return first;
}

}  // namespace

void MapFactory::Init(std::shared_ptr<xh::MainMaps> mainMaps) {
  World& w = TheWorld();
  // Reset before the null check, so a call without a list still drops the old world, and
  // MainMaps() then returns an empty list and not null.
  w = World{};
  if (!mainMaps) {
    log::Debug("NULL");
    return;
  }
  w.mainMaps = std::move(mainMaps);
  const auto& regions = w.mainMaps->Maps;
  for (size_t i = 0; i < regions.size(); ++i) {
    const std::string row = RowName("Maps", i);
    if (!regions[i]) throw RegistryError(row + ": empty row");
    AddRow(w.IdToMainMap, regions[i]->Id, regions[i], row);
    const auto& scenes = regions[i]->Scenes;
    for (size_t j = 0; j < scenes.size(); ++j) {
      const std::string sceneRow = row + "." + RowName("Scenes", j);
      if (!scenes[j]) throw RegistryError(sceneRow + ": empty row");
      auto map = ReadMap(*scenes[j]);
      // Read before the move below, because argument order is unspecified and map->Id could
      // otherwise run on an emptied pointer. Maps are keyed by the id in their file and scenes by
      // their own Id; nothing here compares the two.
      const int mapId = map->Id;
      AddRow(w.IdToMap, mapId, std::move(map), sceneRow + " map file");
      AddRow(w.IdToMapConfigInfo, scenes[j]->Id, scenes[j], sceneRow);
    }
  }
}

// Returns a reference to the stored pointer, so the next Init changes what it shows; copy the
// pointer to hold on to a list.
const std::shared_ptr<xh::MainMaps>& MapFactory::MainMaps() { return TheWorld().mainMaps; }

std::shared_ptr<Map> MapFactory::GetMap(int id) { return TheWorld().IdToMap.Get(id); }
std::shared_ptr<Map> MapFactory::GetMap(std::string_view name) { return FindByName(TheWorld().IdToMap, name); }
std::shared_ptr<MainMap> MapFactory::GetMainMap(int id) { return TheWorld().IdToMainMap.Get(id); }
std::shared_ptr<MapConfigInfo> MapFactory::GetMapConfigInfo(int id) { return TheWorld().IdToMapConfigInfo.Get(id); }
std::shared_ptr<MapConfigInfo> MapFactory::GetMapConfigInfo(std::string_view name) {
  return FindByName(TheWorld().IdToMapConfigInfo, name);
}

}  // namespace xh
