#include "platform/io/save_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

#include "platform/io/errors.h"
#include "temp_folder.h"

namespace xh {
namespace {

namespace fs = std::filesystem;

std::string BytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const IoError& error) {
    return error.what();
  }
  return "(no error)";
}

TEST(SaveStore, ValuesLoadBackEqualAfterReopening) {
  testing::TempFolder folder;
  const fs::path file = folder / "玩家" / "saves.db";  // The folder is made on first use.
  {
    SaveStore store(file);
    store.Set("family", R"({"Name":"林家","Members":[1,2]})");
    store.SetString("motto", "薪火相传\n\"不息\"");
    store.SetString("empty", "");
    store.SetInt("gold", -42);
    store.SetInt("max", std::numeric_limits<std::int64_t>::max());
    store.SetInt("min", std::numeric_limits<std::int64_t>::min());
    store.SetMany({{"year", "3"}, {"season", "\"春\""}});
    store.Set("year", "4");  // Replaces.
  }
  SaveStore store(file);
  EXPECT_EQ(store.Get("family"), R"({"Name":"林家","Members":[1,2]})");
  EXPECT_EQ(store.GetString("motto"), "薪火相传\n\"不息\"");
  EXPECT_EQ(store.GetString("empty"), "");
  EXPECT_EQ(store.Get("motto"), R"("薪火相传\n\"不息\"")");  // Stored as a JSON string.
  EXPECT_EQ(store.GetInt("gold"), -42);
  EXPECT_EQ(store.Get("gold"), "-42");
  EXPECT_EQ(store.GetInt("max"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(store.GetInt("min"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(store.GetInt("year"), 4);
  EXPECT_EQ(store.GetString("season"), "春");
  EXPECT_TRUE(store.Exists("gold"));
  EXPECT_FALSE(store.Exists("silver"));
  EXPECT_EQ(store.Get("silver"), std::nullopt);
  EXPECT_EQ(store.GetInt("silver"), std::nullopt);
  EXPECT_EQ(store.GetString("silver"), std::nullopt);
}

TEST(SaveStore, ValuesOfTheWrongKindAreRefused) {
  testing::TempFolder folder;
  const std::string file = (folder / "saves.db").string();
  SaveStore store(file);
  store.Set("name", "\"林\"");
  store.Set("big", "18446744073709551615");
  store.Set("ratio", "1.5");

  const struct {
    std::function<void()> action;
    std::string message;
  } cases[] = {
      {[&] { store.GetInt("name"); }, ", key name: expected an integer, found a string"},
      {[&] { store.GetInt("big"); }, ", key big: 18446744073709551615 is out of range"},
      {[&] { store.GetInt("ratio"); }, ", key ratio: expected an integer, found 1.5"},
      {[&] { store.GetString("ratio"); }, ", key ratio: expected a string, found 1.5"},
      {[&] { store.Set("name", "{oops"); }, ", key name: line 1, column 2: "},
      {[&] { store.Set("name", ""); }, ", key name: line 1, column 1: "},
      {[&] { store.SetString("name", "caf\xE9"); }, ", key name: cannot write the value: the text is not valid UTF-8"},
  };
  for (const auto& c : cases) {
    const std::string error = ErrorOf(c.action);
    EXPECT_NE(error.find("save store " + file + c.message), std::string::npos) << error;
  }
  EXPECT_EQ(store.GetString("name"), "林");
}

TEST(SaveStore, SetManyIsAllOrNothing) {
  testing::TempFolder folder;
  const fs::path file = folder / "saves.db";
  SaveStore store(file);
  store.SetMany({{"a", "1"}, {"b", "2"}});

  // A trigger makes the third write of the group fail inside the transaction.
  {
    SQLite::Database rig(file.string(), SQLite::OPEN_READWRITE);
    rig.exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON kv WHEN NEW.key = 'boom' BEGIN SELECT RAISE(ABORT, 'refused'); END");
  }
  const std::string error = ErrorOf([&] { store.SetMany({{"a", "10"}, {"b", "20"}, {"boom", "0"}, {"c", "30"}}); });
  EXPECT_NE(error.find(file.string()), std::string::npos) << error;
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_EQ(store.GetInt("b"), 2);
  EXPECT_FALSE(store.Exists("c"));

  // A value that is not JSON spoils the group before anything is written.
  EXPECT_THROW(store.SetMany({{"a", "11"}, {"d", "nope"}}), IoError);
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_FALSE(store.Exists("d"));

  store.SetMany({{"a", "100"}, {"c", "300"}});
  EXPECT_EQ(store.GetInt("a"), 100);
  EXPECT_EQ(store.GetInt("c"), 300);

  // The failed groups left nothing behind that another connection would see.
  SQLite::Database check(file.string(), SQLite::OPEN_READONLY);
  EXPECT_EQ(check.execAndGet("SELECT group_concat(key || '=' || value, ',') FROM (SELECT * FROM kv ORDER BY key)")
                .getString(),
            "a=100,b=2,c=300");
}

TEST(SaveStore, DamagedFileIsReportedAndLeftAsItIs) {
  testing::TempFolder folder;
  std::string large;
  for (int i = 0; i < 400; ++i) large += "这不是存档 ";

  // A sound database with one of its pages overwritten.
  const fs::path broken_page = folder / "broken_page.db";
  {
    SQLite::Database db(broken_page.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("PRAGMA page_size = 1024");
    db.exec("CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    for (int i = 0; i < 50; ++i) db.exec("INSERT INTO kv VALUES('k" + std::to_string(i) + "', '" + large + "')");
  }
  std::string page_bytes = BytesOf(broken_page);
  ASSERT_GT(page_bytes.size(), 4096u);
  for (std::size_t i = 1024; i < 2048; ++i) page_bytes[i] = static_cast<char>(0xA5);
  std::ofstream(broken_page, std::ios::binary | std::ios::trunc) << page_bytes;

  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"text.db", large},
      {"short.db", "存档"},
      {"header_only.db", std::string("SQLite format 3\0", 16) + std::string(200, '\x7f')},
      {"broken_page.db", page_bytes},
  };
  for (const auto& c : cases) {
    const fs::path file = folder / c.name;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
    const std::string error = ErrorOf([&] { SaveStore store(file); });
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find("damaged"), std::string::npos) << c.name << " gave: " << error;
    EXPECT_EQ(BytesOf(file), c.bytes) << c.name;
    EXPECT_FALSE(fs::exists(file.string() + "-journal")) << c.name;
  }
}

TEST(SaveStore, UnopenableFileNamesIt) {
  testing::TempFolder folder;
  fs::create_directories(folder / "saves.db");
  const std::string error = ErrorOf([&] { SaveStore store(folder / "saves.db"); });
  EXPECT_NE(error.find((folder / "saves.db").string()), std::string::npos) << error;
}

}  // namespace
}  // namespace xh
