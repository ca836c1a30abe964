/*
 * Writes enciphered map files into a temporary user folder and loads them through
 * MapFactory::Init, which walks regions, then their scenes, and reads the map each scene names.
 * Lookups by id and by name then show what was registered, and errors show where loading stopped.
 * The user folder is global, so the fixture swaps it for each test and puts it back. Maps must be
 * written before Init runs, since it reads them at once.
 */
#include <gtest/gtest.h>

#include "core/data_files.h"
#include "core/registries/registry_fixture.h"
#include "platform/io/errors.h"
#include "platform/io/temp_folder.h"

namespace xh {
namespace {

class World : public testing::RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    saved_ = GlobalData::UserFolder;
    GlobalData::UserFolder = dir_ / "user";
  }
  void TearDown() override {
    GlobalData::UserFolder = saved_;
    RegistryTest::TearDown();
  }

  void WriteMap(const std::string& path, int id, const std::string& name) {
    Map map;
    map.Id = id;
    map.Name = name;
    map.ScenePots = {std::make_shared<ScenePotInfo>()};
    // The path is appended as text, not joined as a path: "/Map/a.json" lands inside the folder,
    // but "2/Map/a.json" lands in its neighbour user2. The refusal test depends on this.
    JsonExecute::WriteJSON(GlobalData::UserFolder.string() + path, map, true);
  }
  static std::shared_ptr<MapConfigInfo> Scene(int id, const std::string& name, const std::string& path) {
    auto s = std::make_shared<MapConfigInfo>();
    s->Id = id;
    s->Name = name;
    s->Path = path;
    return s;
  }
  static std::shared_ptr<MainMaps> Regions(std::vector<std::vector<std::shared_ptr<MapConfigInfo>>> regions) {
    auto doc = std::make_shared<MainMaps>();
    for (size_t i = 0; i < regions.size(); ++i) {
      doc->Maps.push_back(std::make_shared<MainMap>());
      // Region ids count from one, so the region at index 1 has id 2.
      doc->Maps.back()->Id = int(i) + 1;
      doc->Maps.back()->Scenes = regions[i];
    }
    return doc;
  }
  template <class E>
  static std::string ErrorOf(const std::shared_ptr<MainMaps>& doc) {
    try {
      MapFactory::Init(doc);
    } catch (const E& e) {
      return e.what();
    }
    return "no error";
  }

  testing::TempFolder dir_;
  std::filesystem::path saved_;
};

TEST_F(World, RegistersRegionsScenesAndMapsInFileOrder) {
  WriteMap("/Map/a.json", 10, "集市");
  WriteMap("/Map/b.json", 11, "集市");
  WriteMap("/Map/c.json", 12, "山道");
  // The path with a dot in the middle still lies inside the folder and must load; the refusal is
  // about leaving the folder, not about dots.
  const auto doc =
      Regions({{Scene(1, "城", "/Map/a.json"), Scene(2, "城", "/Map/./b.json")}, {}, {Scene(3, "山", "/Map/c.json")}});
  MapFactory::Init(doc);

  EXPECT_EQ(MapFactory::MainMaps(), doc);
  EXPECT_EQ(MapFactory::GetMainMap(2), doc->Maps[1]) << "a region without scenes adds only itself";
  EXPECT_EQ(MapFactory::GetMap(12)->Name, "山道");
  EXPECT_EQ(MapFactory::GetMap("集市")->Id, 10) << "a shared name finds the first";
  EXPECT_EQ(MapFactory::GetMapConfigInfo("城"), doc->Maps[0]->Scenes[0]);
  EXPECT_EQ(MapFactory::GetMapConfigInfo(3), doc->Maps[2]->Scenes[0]);
  EXPECT_EQ(MapFactory::GetMap(13), nullptr);
  EXPECT_EQ(MapFactory::GetMap("无名"), nullptr);
}

TEST_F(World, TwoMapFilesWithOneIdFailAtTheSecond) {
  WriteMap("/Map/a.json", 5, "甲");
  WriteMap("/Map/b.json", 5, "乙");
  const auto doc = Regions({{Scene(1, "甲", "/Map/a.json"), Scene(2, "乙", "/Map/b.json")}});
  // The second scene fails on the id 5 already taken by the first map. What was registered before
  // it stays, and the failing scene itself is not registered.
  EXPECT_NE(ErrorOf<DuplicateKeyError>(doc).find("Scenes[1]"), std::string::npos);
  EXPECT_EQ(MapFactory::GetMap(5)->Name, "甲");
  EXPECT_NE(MapFactory::GetMapConfigInfo(1), nullptr);
  EXPECT_EQ(MapFactory::GetMapConfigInfo(2), nullptr);
}

TEST_F(World, AMapPathThatLeavesTheDataFolderIsRefused) {
  // Readable maps inside the folder and beside it, so that only the refusal can stop these loads.
  WriteMap("/Map/a.json", 5, "甲");
  WriteMap("2/Map/a.json", 6, "乙");
  WriteMap("Map/a.json", 7, "丙");
  // Begins with a slash as a good path does, so it cannot be refused for lacking one.
  const std::string absolute = "/" + (dir_ / "user2/Map/a.json").string();
  // The second path leaves the folder and comes back to a good map, and is refused all the same.
  // The third lacks the leading slash and would reach userMap. The last three name no file at all.
  for (const std::string& path :
       {std::string("/../user2/Map/a.json"), std::string("/Map/../../user/Map/a.json"), std::string("Map/a.json"),
        absolute, std::string("/"), std::string("/."), std::string()}) {
    const auto error = ErrorOf<RegistryError>(Regions({{Scene(8, "禁地", path)}}));
    EXPECT_NE(error.find("scene 8 (禁地): map path"), std::string::npos) << path << ": " << error;
    EXPECT_EQ(MapFactory::GetMapConfigInfo(8), nullptr) << path;
  }
}

TEST_F(World, AMissingOrDamagedMapFileStopsTheLoadNamingTheFile) {
  const auto missing = ErrorOf<RegistryError>(Regions({{Scene(1, "甲", "/Map/none.json")}}));
  EXPECT_NE(missing.find("none.json"), std::string::npos) << missing;

  // The file exists, so the error is an IoError from its content, unlike the RegistryError for the
  // absent one, and it names both the file and the scene.
  FileSet::WriteFile(GlobalData::UserFolder / "Map/bad.json", "{\"Id\":1}", ".json", false);  // not enciphered
  const auto damaged = ErrorOf<IoError>(Regions({{Scene(1, "甲", "/Map/bad.json")}}));
  EXPECT_NE(damaged.find("bad.json"), std::string::npos) << damaged;
  EXPECT_NE(damaged.find("scene 1"), std::string::npos) << damaged;
}

}  // namespace
}  // namespace xh
