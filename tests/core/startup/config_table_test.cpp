/*
 * Covers reading Config.txt into ordered entries and turning the paths it gives into places on
 * disk. ConfigTable::Parse is strict and throws DataFault, while VersionOf looks at the first line
 * alone and returns an empty string if it holds no value. DataPath::Join and StoryFile refuse
 * names that would leave their folder; a refusal by Join names the file and entry that supplied
 * the path.
 */
#include "core/startup/config_table.h"

#include <gtest/gtest.h>

namespace xh {
namespace {

TEST(ConfigTable, ReadsTheVersionLineAndEveryEntry) {
  const ConfigTable table = ConfigTable::Parse(
      "Version : 1.2 \r\n"
      "\n"
      "  KnapsackPath:/Json/Knapsack.json\r\n"
      "MapPath:/Json/MainMaps.json:old copy\n");
  EXPECT_EQ(table.Version(), "1.2") << "trimmed of blanks and the carriage return";
  ASSERT_EQ(table.Entries().size(), 3u) << "blank lines, the empty last one included, are passed over";
  EXPECT_EQ(table.Entries()[0], (std::pair<std::string, std::string>{"Version", "1.2"}))
      << "the version line enters the table like any other line";
  EXPECT_EQ(table.Get("KnapsackPath"), "/Json/Knapsack.json");
  EXPECT_EQ(table.Get("MapPath"), "/Json/MainMaps.json") << "a second ':' drops what follows it";
  // Find answers an absent key with null, whereas Get throws for it.
  EXPECT_EQ(table.Find("StorePath"), nullptr);
}

TEST(ConfigTable, AVersionIsTheTrimmedValueOfTheFirstLine) {
  // The key is not compared, so "v:3:extra" yields 3 just as "Version:3" does.
  const struct {
    const char *text, *version;
  } cases[] = {
      {"Version:3\nA:/a", "3"}, {"Version:  3  \r\nA:/a", "3"}, {"v:3:extra", "3"}, {"no colon\n", ""}, {"", ""}};
  for (const auto& [text, version] : cases) EXPECT_EQ(ConfigTable::VersionOf(text), version) << text;
}

TEST(ConfigTable, DamageIsAFaultOfConfigTxt) {
  const struct {
    const char *what, *text, *mentions;
  } cases[] = {{"a line without a colon", "Version:1\nKnapsackPath /Json/K.json\n", "第 2 行"},
               {"a key given twice", "Version:1\nA:/a\nA:/b\n", "“A”"},
               {"no version line first", "\nVersion:1\n", "版本行"},
               {"an empty file", "", "空"}};
  for (const auto& c : cases) {
    try {
      ConfigTable::Parse(c.text);
      ADD_FAILURE() << c.what << ": read without a fault";
    } catch (const DataFault& f) {
      EXPECT_EQ(f.file(), "/Config.txt") << c.what;
      EXPECT_NE(std::string(f.what()).find(c.mentions), std::string::npos) << c.what << ": " << f.what();
    }
  }
  EXPECT_THROW(ConfigTable::Parse("Version:1\n").Get("MapPath"), DataFault) << "a key the loader needs";
}

TEST(DataPath, APathFromTheDataStaysInsideItsFolder) {
  // The leading slash needs care: std::filesystem's / operator drops the left side when the right
  // one is absolute, which would lose /data.
  EXPECT_EQ(DataPath::Join("/data", "/Json/Item.json", "/Config.txt", "KnapsackPath"),
            std::filesystem::path("/data/Json/Item.json"));
  // Two dots inside a name are allowed; only a component that is exactly ".." is refused.
  EXPECT_EQ(DataPath::Join("/data", "/Map/a..b.json", "/Config.txt", "MapPath"),
            std::filesystem::path("/data/Map/a..b.json"));
  // Taking one slash off "//etc/passwd" would still leave an absolute path. Backslashes separate
  // folders on Windows, and "/Json/" names no file.
  for (const char* bad :
       {"Json/Item.json", "/../saves.db", "/Json/../../x.json", "//etc/passwd", "/Json\\..\\x", "/Json/", "", "/.."}) {
    try {
      DataPath::Join("/data", bad, "/Config.txt", "MapPath");
      ADD_FAILURE() << "“" << bad << "” was taken";
    } catch (const DataFault& f) {
      EXPECT_EQ(f.file(), "/Config.txt") << "the file that gave the path";
      EXPECT_NE(std::string(f.what()).find("MapPath"), std::string::npos) << "and its entry";
    }
  }
}

TEST(DataPath, AStoryNameIsAFileName) {
  EXPECT_EQ(DataPath::StoryFile("渡口", "/Json/MainMaps.json", "Story"), "/XmlFile/渡口.xml");
  // The name has to remain a single component, so "a/b" is refused even though it stays below
  // /XmlFile.
  for (const char* bad : {"", "..", ".", "../saves", "a/b", "a\\b"})
    EXPECT_THROW(DataPath::StoryFile(bad, "/Json/MainMaps.json", "Story"), DataFault) << "“" << bad << "”";
}

}  // namespace
}  // namespace xh
