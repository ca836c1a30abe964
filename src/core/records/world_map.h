// The geography of the world: regions of the world map, the scene entries of each region, and one scene map per
// scene with its scene points and their links.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace xh {

enum class Positionkind { Top = 0, Bottom, Left, Right, LeftTop, RightTop, LeftBottom, RightBottom };

struct ScenePotLink {
  xh::Positionkind Positionkind = xh::Positionkind::Top;
  int LinkId = 0;
  template <class V>
  void Fields(V& v) {
    v("Positionkind", Positionkind);
    v("LinkId", LinkId);
  }
};

struct ScenePotInfo {
  int MapId = 0;
  int Id = 0;
  std::string Name;
  std::vector<ScenePotLink> ScenePotLinks;
  template <class V>
  void Fields(V& v) {
    v("MapId", MapId);
    v("Id", Id);
    v("Name", Name);
    v("ScenePotLinks", ScenePotLinks);
  }
};

/// One scene's map file.
struct Map {
  int Id = 0;
  std::string Name;
  std::vector<std::shared_ptr<ScenePotInfo>> ScenePots;
  template <class V>
  void Fields(V& v) {
    v("Id", Id);
    v("Name", Name);
    v("ScenePots", ScenePots);
  }
};

/// One scene entry of a region.
struct MapConfigInfo {
  int Id = 0;
  std::string Name;
  std::string Description;
  float Position_X = 0, Position_Y = 0;  // the marker on the region picture; -1: none
  std::string Path;                      // the map file, below the writable data folder
  std::string Story;                     // the story file's name
  std::string Storypot;                  // the story-line file's name
  template <class V>
  void Fields(V& v) {
    v("Id", Id);
    v("Name", Name);
    v("Description", Description);
    v("Position_X", Position_X);
    v("Position_Y", Position_Y);
    v("Path", Path);
    v("Story", Story);
    v("Storypot", Storypot);
  }
};

/// One world region.
struct MainMap {
  int Id = 0;
  std::string Name;
  std::string Path;  // the region's picture
  float Size_X = 0, Size_Y = 0;
  std::vector<std::shared_ptr<MapConfigInfo>> Scenes;
  template <class V>
  void Fields(V& v) {
    v("Id", Id);
    v("Name", Name);
    v("Path", Path);
    v("Size_X", Size_X);
    v("Size_Y", Size_Y);
    v("Scenes", Scenes);
  }
};

struct MainMaps {
  std::vector<std::shared_ptr<MainMap>> Maps;
  template <class V>
  void Fields(V& v) {
    v("Maps", Maps);
  }
};

}  // namespace xh
