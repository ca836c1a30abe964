/*
 * Exercises SaveStore, a key-value store of JSON text in one SQLite file, through reopening, bad
 * values, failed groups, damaged files, a full disk and refused access. A failure is judged by the
 * IoError it raises and by what a later read still finds. Since one open store keeps others out of
 * its folder, a store is closed, often by an inner block, before the next is opened. FillingDisk
 * replaces SQLite's default file layer to fail a save at a chosen write.
 */
#include "platform/io/save_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <limits>
#include <set>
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

// Gives the message of an IoError, or a marker text when there was none, so a missing error fails
// the check and shows in its output. Other exceptions pass through.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const IoError& error) {
    return error.what();
  }
  return "(no error)";
}

// Copies the error out so that its kind and path can be checked after the store has closed. Empty
// when the action succeeds.
std::optional<IoError> Caught(const std::function<void()>& action) {
  try {
    action();
  } catch (const IoError& error) {
    return error;
  }
  return std::nullopt;
}

// A disk that fills up: the default file layer of SQLite, but every write after the first `budget` fails as a
// full disk does. Installed as the default for as long as it lives.
class FillingDisk {
 public:
  // One instance may live at a time: SQLite's callbacks are plain function pointers, so the
  // lambdas below capture nothing and find the budget through self_.
  FillingDisk() : real_(sqlite3_vfs_find(nullptr)) {
    self_ = this;
    vfs_ = *real_;
    vfs_.zName = "filling-disk";
    // SQLite allocates this many bytes per open file: our header, then the real layer's own file
    // object right behind it.
    vfs_.szOsFile = int(sizeof(File)) + real_->szOsFile;
    vfs_.xOpen = Open;
    // Version 1 has no shared-memory or memory-mapping methods, so SQLite will not call the ones
    // left null here.
    methods_.iVersion = 1;
    methods_.xClose = [](sqlite3_file* f) {
      const int rc = Real(f)->pMethods ? Real(f)->pMethods->xClose(Real(f)) : SQLITE_OK;
      return rc;
    };
    methods_.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 at) {
      return Real(f)->pMethods->xRead(Real(f), b, n, at);
    };
    methods_.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
      // With Allow(2) two writes bring the budget from 2 to 0. The third finds 0, and its
      // decrement to -1 would mean no limit, so the budget is put back to 0 and later writes fail
      // as well.
      if (self_->budget_ >= 0 && self_->budget_-- == 0) {
        self_->budget_ = 0;
        return SQLITE_FULL;
      }
      return Real(f)->pMethods->xWrite(Real(f), b, n, at);
    };
    methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) { return Real(f)->pMethods->xTruncate(Real(f), n); };
    methods_.xSync = [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); };
    methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) { return Real(f)->pMethods->xFileSize(Real(f), n); };
    methods_.xLock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); };
    methods_.xUnlock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); };
    methods_.xCheckReservedLock = [](sqlite3_file* f, int* r) {
      return Real(f)->pMethods->xCheckReservedLock(Real(f), r);
    };
    methods_.xFileControl = [](sqlite3_file* f, int op, void* a) {
      return Real(f)->pMethods->xFileControl(Real(f), op, a);
    };
    methods_.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
    methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
      return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
    };
    // The 1 makes this the default layer, used by a database that is opened without naming one.
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FillingDisk() {
    // Databases opened through this layer must be closed by now, since their files point to
    // methods_ and self_ stays set to this object.
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
  }
  /// Writes that still succeed; -1 for no limit.
  void Allow(int writes) { budget_ = writes; }

 private:
  struct File {
    sqlite3_file base;
  };
  // Steps over our header to the real layer's file object, in the space that szOsFile reserved.
  static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<sqlite3_file*>(reinterpret_cast<File*>(f) + 1); }
  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out) {
    // SQLite calls xClose after a failed open if the methods are set, so they stay null until the
    // real open succeeds.
    f->pMethods = nullptr;
    const int rc = self_->real_->xOpen(self_->real_, name, Real(f), flags, out);
    if (rc == SQLITE_OK) f->pMethods = &self_->methods_;
    return rc;
  }
  static inline FillingDisk* self_ = nullptr;
  sqlite3_vfs* real_;
  sqlite3_vfs vfs_{};
  sqlite3_io_methods methods_{};
  int budget_ = -1;
};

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
    // Set and SetMany take JSON text, so a string brings its own quotes; SetString takes plain
    // text and adds them.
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
  // This is 2^64 - 1: valid JSON and accepted by Set, but above the largest signed 64-bit integer,
  // so GetInt refuses it.
  store.Set("big", "18446744073709551615");
  store.Set("ratio", "1.5");

  // The reads fail on the kind of value stored, the writes on the new text itself. The last text
  // ends in a lone Latin-1 byte, which is not valid UTF-8.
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
  // Here a and b are already written when the trigger refuses boom, so the old values below prove
  // a rollback; c is not reached.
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
    // The page size has to be set before the first table is created, and it fixes where page 2
    // lies in the file.
    db.exec("PRAGMA page_size = 1024");
    db.exec("CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    for (int i = 0; i < 50; ++i) db.exec("INSERT INTO kv VALUES('k" + std::to_string(i) + "', '" + large + "')");
  }
  std::string page_bytes = BytesOf(broken_page);
  ASSERT_GT(page_bytes.size(), 4096u);
  // Bytes 1024 to 2047 are page 2. The header on page 1 stays intact, so the file still looks like
  // a database until its pages are checked.
  for (std::size_t i = 1024; i < 2048; ++i) page_bytes[i] = static_cast<char>(0xA5);
  std::ofstream(broken_page, std::ios::binary | std::ios::trunc) << page_bytes;

  // The explicit length of 16 keeps the zero byte that ends SQLite's header string, so
  // header_only.db passes for a database by its first bytes alone.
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

TEST(SaveStore, AFullDiskAtAnyWriteOfASaveLeavesTheEarlierSaveWhole) {
  testing::TempFolder folder;
  const fs::path file = folder / "saves.db";
  const std::string big(6000, 'x');  // spans pages, so a save is many writes
  // Builds three values that begin with the number of the save, such as 2xxx for save 2, so one
  // character tells which save a value came from.
  const auto save = [&](int n) {
    std::vector<std::pair<std::string, std::string>> group;
    for (const char* key : {"MyNpcs1", "MyHeros1", "MyData1"})
      group.emplace_back(key, "\"" + std::to_string(n) + big + "\"");
    return group;
  };
  // Collects the first characters of the three stored values. One entry means they all come from
  // the same save, two mean a mix.
  const auto generations = [&] {
    SaveStore store(file);
    std::set<std::string> seen;
    for (const char* key : {"MyNpcs1", "MyHeros1", "MyData1"}) seen.insert(store.GetString(key)->substr(0, 1));
    return seen;
  };
  { SaveStore(file).SetMany(save(1)); }

  FillingDisk disk;
  int failed = 0;
  // Each round lets one more write through than the last, so the disk fills at a later moment of
  // the save. The loop ends with the first budget that covers the whole save.
  for (int writes = 0;; ++writes) {
    std::optional<IoError> error;
    {
      SaveStore store(file);
      // Set after opening and lifted before closing, so the budget is spent on the save alone.
      disk.Allow(writes);
      error = Caught([&] { store.SetMany(save(2)); });
      disk.Allow(-1);
    }
    const std::set<std::string> seen = generations();
    ASSERT_EQ(seen.size(), 1u) << "after " << writes << " writes the slot is a mix";
    if (!error) {
      EXPECT_EQ(*seen.begin(), "2");
      break;
    }
    ++failed;
    EXPECT_EQ(*seen.begin(), "1") << "a failed save after " << writes << " writes";
    EXPECT_EQ(error->kind(), IoError::Kind::Full) << error->what();
    EXPECT_EQ(error->path(), file);
    const std::string told = PlayerMessage(*error);
    EXPECT_NE(told.find("磁盘空间不足"), std::string::npos) << told;
    EXPECT_NE(told.find(file.string()), std::string::npos) << told;
    { SaveStore(file).SetMany(save(1)); }
  }
  EXPECT_GT(failed, 3) << "the disk filled at several moments of the save";
}

TEST(SaveStore, ADamagedFileIsSetAsideWhenAskedAndAFreshStoreBegun) {
  testing::TempFolder folder;
  const fs::path file = folder / "saves.db";
  const std::string garbage = "这不是存档，是一页被改坏的纸";
  std::ofstream(file, std::ios::binary) << garbage;

  const auto refused = Caught([&] { SaveStore store(file); });
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->kind(), IoError::Kind::Damaged);
  EXPECT_EQ(BytesOf(file), garbage) << "without the ask, the file is left where it is";

  fs::path aside;
  {
    // The second argument asks for a damaged file to be moved out of the way instead of refused;
    // SetAside then tells where it went.
    SaveStore store(file, true);
    aside = store.SetAside();
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(aside.parent_path(), folder.path());
    EXPECT_TRUE(aside.filename().string().starts_with("saves.db.damaged-")) << aside;
    EXPECT_EQ(BytesOf(aside), garbage) << "kept as it was";
    store.SetInt("gold", 7);
  }
  SaveStore again(file, true);
  EXPECT_TRUE(again.SetAside().empty()) << "the fresh store is sound";
  EXPECT_EQ(again.GetInt("gold"), 7);
  EXPECT_EQ(BytesOf(aside), garbage);
}

TEST(SaveStore, ASecondGameIsRefusedTheStoreWhileTheFirstHoldsIt) {
  testing::TempFolder folder;
  const fs::path file = folder / "saves.db";
  auto first = std::make_unique<SaveStore>(file);
  first->SetInt("gold", 1);
  // The request to set a damaged file aside does not get past a store in use. The error names the
  // folder, not the file, as what is busy.
  const auto refused = Caught([&] { SaveStore second(file, true); });
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->kind(), IoError::Kind::Busy);
  EXPECT_EQ(refused->path(), folder.path());
  EXPECT_NE(PlayerMessage(*refused).find(folder.path().string()), std::string::npos) << PlayerMessage(*refused);
  first->SetInt("gold", 2);
  first.reset();
  SaveStore later(file);
  EXPECT_EQ(later.GetInt("gold"), 2) << "the refused one touched nothing";
}

TEST(SaveStore, AFolderThatMayNotBeWrittenRefusesTheSaveAndKeepsTheOldOne) {
  testing::TempFolder folder;
  const fs::path dir = folder / "玩家";
  const fs::path file = dir / "saves.db";
  { SaveStore(file).SetInt("gold", 1); }
  ::chmod(dir.c_str(), 0500);
  // Root ignores permission bits, so the write could not fail; the folder is made writable again
  // before the test is skipped.
  if (::access(dir.c_str(), W_OK) == 0) {
    ::chmod(dir.c_str(), 0700);
    GTEST_SKIP() << "permission bits do not stop this user's writes (root)";
  }
  std::optional<IoError> error;
  {
    // Opening has to work, as the file exists and can be read; the save is what must fail, in a
    // folder where no new file can be made.
    SaveStore store(file);
    error = Caught([&] { store.SetInt("gold", 2); });
  }
  ::chmod(dir.c_str(), 0700);
  // The permissions are restored before this check, which can leave the test early, so that
  // TempFolder is able to remove the folder.
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind(), IoError::Kind::Denied) << error->what();
  EXPECT_NE(PlayerMessage(*error).find(file.string()), std::string::npos) << PlayerMessage(*error);
  EXPECT_EQ(SaveStore(file).GetInt("gold"), 1);
}

}  // namespace
}  // namespace xh
