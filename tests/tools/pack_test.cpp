/*
 * Packs a copy of the fixture content and compares what arrives in the shipping folder. Pack()
 * checks the content first and returns its faults; with a fault nothing is written, without one
 * the files go out enciphered, apart from Config.txt, which carries the version. That version is a
 * hash of the content. Tests damage their own copy, pack it, and look for a fault that names both
 * file and entry. Given resource folders, Pack() also checks the skill and buff definitions and
 * ships the skills as plain text.
 */
#include "pack/pack.h"

#include <gtest/gtest.h>

#include "core/startup/data_folders.h"

namespace xh {
namespace {

using testing::Replaced;

// The members are public because the harm functions reach them through a PackTest reference from
// inside a derived test class, where protected access would not compile.
class PackTest : public ::testing::Test {
 public:
  PackTest() { testing::CopyFixture(content, false); }
  void Change(const std::string& file, const std::string& from, const std::string& to) {
    // The file's text is used without a check, so the file has to exist in the content folder.
    WriteText(content / file, Replaced(*ReadText(content / file), from, to));
  }

  // Must stay above the two paths, which are built from it: members are initialised in the order
  // of their declaration. The shipping folder is just a path here and does not exist until
  // something writes to it.
  testing::TempFolder temp;
  std::filesystem::path content = temp / "content", shipped = temp / "shipped";
};

TEST_F(PackTest, EveryFileButConfigShipsEncipheredAndConfigCarriesTheContentsHash) {
  const pack::Result result = pack::Pack(content, shipped);
  ASSERT_TRUE(result.faults.empty()) << result.faults.front().what();
  EXPECT_EQ(result.version.size(), 16u);
  for (const auto& e : std::filesystem::recursive_directory_iterator(content)) {
    if (!e.is_regular_file()) continue;
    const auto relative = e.path().lexically_relative(content);
    if (relative == "Config.txt") continue;
    // Two checks belong together: the bytes differ from the source, and deciphering them gives the
    // source back. The first alone would also accept garbage, the second alone does not compare
    // the raw bytes.
    EXPECT_NE(ReadText(shipped / relative), ReadText(e.path())) << relative << " is not in the clear";
    EXPECT_EQ(testing::ReadEnciphered(shipped / relative), *ReadText(e.path())) << relative;
  }
  const std::string config = *ReadText(shipped / "Config.txt");
  EXPECT_EQ(ConfigTable::VersionOf(config), result.version);
  const std::string source = *ReadText(content / "Config.txt");
  // Compares from the first line break on, because the first line holds the version and differs on
  // purpose.
  EXPECT_EQ(config.substr(config.find('\n')), source.substr(source.find('\n'))) << "the entries as written";
}

// Each step starts from the state the step before has left, so every comparison isolates one
// change: the version line, an edited text, an added file.
TEST_F(PackTest, TheVersionChangesExactlyWhenTheContentDoes) {
  const std::string first = pack::ContentVersion(content);
  // Pack writes the hash into this line of the shipped file, so the line cannot be part of what is
  // hashed.
  Change("Config.txt", "Version:1", "Version:7");
  EXPECT_EQ(pack::ContentVersion(content), first) << "the version line is not content";
  Change("Json/Npc.json", "老渡工", "老艄公");
  const std::string second = pack::ContentVersion(content);
  EXPECT_NE(second, first);
  WriteText(content / "Json/Extra.json", "{}");
  EXPECT_NE(pack::ContentVersion(content), second) << "a file more is a change too";
}

TEST_F(PackTest, AFaultNamesFileAndEntryAndNothingIsWritten) {
  const struct {
    const char *what, *file, *entry;
    std::function<void(PackTest&)> harm;
  } cases[] = {
      {"an unknown fate", "/Json/NpcInfo.json", "NpcInfos[1] (id 2)",
       [](PackTest& t) {
         // The second person is the last one of the file.
         std::string text = *ReadText(t.content / "Json/NpcInfo.json");
         // Searching from the end hits the second person, whose entry has index 1. The 9 is the
         // length of the replaced text, from the opening quote to the digit.
         text.replace(text.rfind("\"Fate\": 0"), 9, "\"Fate\": 6");
         WriteText(t.content / "Json/NpcInfo.json", text);
       }},
      {"a value of the wrong type", "/Json/Talent.json", "TalentInfos[0].Quality",
       [](PackTest& t) { t.Change("Json/Talent.json", "\"Quality\": 4", "\"Quality\": \"传说\""); }},
      {"a path out of the folder", "/Config.txt", "StorePath",
       [](PackTest& t) { t.Change("Config.txt", "StorePath:/Json/Store.json", "StorePath:/../Store.json"); }},
      {"a missing story", "/XmlFile/start_pot.xml", "Maps[0].Scenes[0].Storypot",
       [](PackTest& t) { std::filesystem::remove(t.content / "XmlFile/start_pot.xml"); }},
      {"a malformed story", "/XmlFile/start.xml", "Maps[0].Scenes[0].Story",
       [](PackTest& t) { WriteText(t.content / "XmlFile/start.xml", "<root>"); }},
  };
  for (const auto& c : cases) {
    // Harm may edit or remove files, so the content is rebuilt in full for each case and not
    // repaired.
    std::filesystem::remove_all(content);
    testing::CopyFixture(content, false);
    c.harm(*this);
    const pack::Result result = pack::Pack(content, shipped);
    bool found = false;
    std::string all;
    for (const DataFault& f : result.faults) {
      // One fault has to match on both file and entry. Other faults may come along, since a single
      // piece of damage can be noticed in more than one place.
      found |= f.file() == c.file && std::string(f.what()).find(c.entry) != std::string::npos;
      all += std::string(f.what()) + "\n";
    }
    EXPECT_TRUE(found) << c.what << ": expected " << c.file << " and " << c.entry << " in:\n" << all;
    EXPECT_FALSE(std::filesystem::exists(shipped)) << c.what << ": nothing written";
  }
}

// Plants a stale file before packing. The second check matters as much as the first: an empty
// shipping folder would also lack the old file.
TEST_F(PackTest, WhatTheContentNoLongerHasDoesNotShip) {
  WriteText(shipped / "Json/Old.json", "gone");
  ASSERT_TRUE(pack::Pack(content, shipped).faults.empty());
  EXPECT_FALSE(std::filesystem::exists(shipped / "Json/Old.json"));
  EXPECT_TRUE(std::filesystem::exists(shipped / "Json/Npc.json"));
}

TEST_F(PackTest, SkillDefinitionsShipInTheClearAndEveryFaultNamesItsFile) {
  const std::filesystem::path skills = temp / "resources/SkillAssets";
  // Restores both resource folders to their starting state. The old copies go first, because a
  // plain copy reports an error on files that already exist, and the parent folder has to be there
  // before the copy.
  const auto fresh = [&] {
    std::filesystem::remove_all(skills);
    std::filesystem::create_directories(skills.parent_path());
    std::filesystem::copy(XINHUO_SKILL_ASSETS, skills);
    std::filesystem::remove_all(skills.parent_path() / "BuffAssets");
    std::filesystem::copy(XINHUO_BUFF_ASSETS, skills.parent_path() / "BuffAssets");
  };
  const auto edit = [&](const std::string& file, const std::string& from, const std::string& to) {
    WriteText(skills / file, Replaced(*ReadText(skills / file), from, to));
  };
  const pack::ResourceFolders folders{temp / "resources", temp / "program"};
  fresh();
  // A leftover in the target folder, to show that definitions no longer in the source are removed
  // there as well.
  WriteText(folders.to / "SkillAssets/old.json", "{}");
  const pack::Result good = pack::Pack(content, shipped, folders);
  ASSERT_TRUE(good.faults.empty()) << good.faults.front().what();
  EXPECT_EQ(ReadText(folders.to / "SkillAssets/skill_001.json"), ReadText(skills / "skill_001.json"));
  EXPECT_FALSE(std::filesystem::exists(folders.to / "SkillAssets/old.json"));

  // Damage inside a definition is reported under its own file. Where a definition or a folder is
  // gone there is no file to blame, so the folder is named and the message carries the number,
  // such as 技能 21. For an id given twice, the fault lies with skill_021.json and its text names
  // skill_020.json, the other holder of 20.
  const struct {
    const char *what, *file, *says;
    std::function<void()> harm;
  } cases[] = {
      {"an unknown effect", "SkillAssets/skill_001.json", "SE_Nothing",
       [&] { edit("skill_001.json", "SE_DefaultDamage", "SE_Nothing"); }},
      {"a cost of an unknown item", "SkillAssets/skill_020.json", "物品 999",
       [&] { edit("skill_020.json", "Mp:15", "Item:999"); }},
      {"a cost that cannot be read", "SkillAssets/skill_020.json", "Mp:x",
       [&] { edit("skill_020.json", "Mp:15", "Mp:x"); }},
      {"an unknown cost", "SkillAssets/skill_020.json", "Gold:3", [&] { edit("skill_020.json", "Mp:15", "Gold:3"); }},
      {"an extra skill that is missing", "SkillAssets/skill_020.json", "附带的技能 999",
       [&] { edit("skill_020.json", "\"ExtraSkill\": []", "\"ExtraSkill\": [999]"); }},
      {"an id given twice", "SkillAssets/skill_021.json", "skill_020.json",
       [&] { edit("skill_021.json", "\"Id\": 21", "\"Id\": 20"); }},
      {"a sect's skill without definition", "SkillAssets", "技能 21 没有定义",
       [&] { std::filesystem::remove(skills / "skill_021.json"); }},
      {"the normal attack missing", "SkillAssets", "技能 1 没有定义",
       [&] { std::filesystem::remove(skills / "skill_001.json"); }},
      {"the buff folder missing", "BuffAssets", "没有buff文件夹",
       [&] { std::filesystem::remove_all(skills.parent_path() / "BuffAssets"); }},
  };
  for (const auto& c : cases) {
    fresh();
    // The successful run above has filled this folder, and so would any case that wrongly passed.
    // It has to be gone before each run, or the last check would find old files.
    std::filesystem::remove_all(shipped);
    c.harm();
    const pack::Result result = pack::Pack(content, shipped, folders);
    bool found = false;
    std::string all;
    for (const DataFault& f : result.faults) {
      found |= f.file() == c.file && std::string(f.what()).find(c.says) != std::string::npos;
      all += std::string(f.what()) + "\n";
    }
    EXPECT_TRUE(found) << c.what << ": expected " << c.file << " and " << c.says << " in:\n" << all;
    EXPECT_FALSE(std::filesystem::exists(shipped)) << c.what << ": nothing written";
  }
}

}  // namespace
}  // namespace xh
