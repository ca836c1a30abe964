/*
 * Checks how text files are read, replaced and tidied up, each test in a temporary folder of its
 * own. Reading tells a missing file (no value) from one that cannot be used (an IoError that names
 * the path). Writing goes through a temporary file that is renamed over the target, so after a
 * failure the old text must still be there and no temporary file beside it. RemoveLeftovers
 * handles the temporary files of writes that never got to finish.
 */
#include "platform/io/files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "file_size_limit.h"
#include "platform/io/errors.h"
#include "temp_folder.h"

namespace xh {
namespace {

namespace fs = std::filesystem;

// Goes around WriteText so that a test can store bytes that are not valid text. The temporary
// stream closes at the end of the statement, so the bytes are in the file before anyone reads it.
void PutBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  // A directory iterator gives no particular order; sorting makes the lists comparable.
  std::sort(names.begin(), names.end());
  return names;
}

// Fails both when nothing is thrown and when the message leaves out the path the player would
// need.
void ExpectErrorNaming(const std::function<void()>& action, const fs::path& path) {
  try {
    action();
    ADD_FAILURE() << "no error for " << path;
  } catch (const IoError& error) {
    EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
  }
}

TEST(ReadText, MissingFileIsNoText) {
  testing::TempFolder folder;
  EXPECT_EQ(ReadText(folder / "none.json"), std::nullopt);
  EXPECT_EQ(ReadText(folder / "no_folder" / "none.json"), std::nullopt);
}

TEST(ReadText, StripsOnlyALeadingByteOrderMark) {
  testing::TempFolder folder;
  // A mark in the middle is kept as text, and a file with nothing but the mark reads as empty, not
  // as missing. The last case passes its length of 5 because the string holds a zero byte, and its
  // line ending must come back unconverted.
  const struct {
    std::string bytes;
    std::string text;
  } cases[] = {
      {"\xEF\xBB\xBF薪火录", "薪火录"},
      {"薪火\xEF\xBB\xBF录", "薪火\xEF\xBB\xBF录"},
      {"\xEF\xBB\xBF", ""},
      {"", ""},
      {std::string("a\0b\r\n", 5), std::string("a\0b\r\n", 5)},
  };
  for (const auto& c : cases) {
    PutBytes(folder / "t.txt", c.bytes);
    EXPECT_EQ(ReadText(folder / "t.txt"), c.text);
  }
}

TEST(ReadText, RejectsWhatCannotBeReadAsText) {
  testing::TempFolder folder;
  // Three kinds of broken UTF-8: a lead byte with nothing after it, an overlong form of '/', and a
  // character cut after two of its three bytes. The folder fails for another reason but must be
  // named in the same way.
  PutBytes(folder / "latin1.txt", "caf\xE9");
  PutBytes(folder / "overlong.txt", "\xC0\xAF");
  PutBytes(folder / "cut.txt", "薪火录" + std::string("\xE5\xBD"));
  fs::create_directory(folder / "a_folder");
  for (const char* name : {"latin1.txt", "overlong.txt", "cut.txt", "a_folder"}) {
    ExpectErrorNaming([&] { ReadText(folder / name); }, folder / name);
  }
}

TEST(WriteText, MakesMissingFoldersAndReplacesTheOldText) {
  testing::TempFolder folder;
  const fs::path path = folder / "a" / "b" / "设置.json";
  WriteText(path, "一段比较长的旧文字，会被替换掉。");
  // The second text is shorter, so any tail of the first would show up in the result.
  WriteText(path, "新");
  EXPECT_EQ(ReadText(path), "新");
  EXPECT_EQ(NamesIn(path.parent_path()), std::vector<std::string>{"设置.json"});  // No temporary file left.
}

TEST(WriteText, FailureLeavesTheOldStateAndNoTemporaryFile) {
  testing::TempFolder folder;
  // The target is a folder that is not empty: the rename fails after the text has been written.
  fs::create_directories(folder / "taken" / "inside");
  ExpectErrorNaming([&] { WriteText(folder / "taken", "x"); }, folder / "taken");
  EXPECT_TRUE(fs::is_directory(folder / "taken" / "inside"));

  // The parent is a file, so the folder cannot be made.
  PutBytes(folder / "plain", "old");
  ExpectErrorNaming([&] { WriteText(folder / "plain" / "x.json", "x"); }, folder / "plain" / "x.json");
  EXPECT_EQ(ReadText(folder / "plain"), "old");

  // Checked after both failures, so a temporary file left at this level by either one would appear
  // in the list.
  EXPECT_EQ(NamesIn(folder.path()), (std::vector<std::string>{"plain", "taken"}));
}

TEST(Files, AWriteThatRunsOutOfRoomKeepsTheOldTextAndSaysSo) {
  testing::TempFolder folder;
  const fs::path path = folder / "Json" / "Data.json";
  WriteText(path, "旧的");
  std::optional<IoError> error;
  {
    // The limit holds for the whole process, so the inner scope ends it before the checks run.
    // FileSizeLimit also ignores SIGXFSZ; without that, the signal would end the process instead
    // of letting the write return an error. 100000 bytes against 4096 makes the write stop
    // partway.
    testing::FileSizeLimit limit(4096);
    try {
      WriteText(path, std::string(100000, 'x'));
    } catch (const IoError& e) {
      error = e;
    }
  }
  ASSERT_TRUE(error) << "the write went through";
  EXPECT_EQ(error->kind(), IoError::Kind::Full) << error->what();
  EXPECT_EQ(error->path(), path);
  EXPECT_NE(PlayerMessage(*error).find(path.string()), std::string::npos) << PlayerMessage(*error);
  EXPECT_EQ(ReadText(path), "旧的");
  EXPECT_EQ(NamesIn(folder / "Json"), std::vector<std::string>{"Data.json"}) << "no temporary file is left";
}

TEST(Files, LeftoversOfWritesCutShortAreSweptAndNothingElse) {
  testing::TempFolder folder;
  // Near misses of the pattern that is swept, ".tmp", digits, a dash, digits: each lacks a part,
  // has something else in its place, or is an ordinary file.
  const std::vector<std::string> kept = {"Data.json",        "Data.json.tmp",    "Data.json.tmp12", "Data.json.tmp-3",
                                         "Data.json.tmp12-", "Data.json.tmpx-3", "saves.db",        "saves.db-journal"};
  for (const auto& name : kept) WriteText(folder / "Json" / name, "留");
  WriteText(folder / "Json" / "Data.json.tmp123-0", "半");
  WriteText(folder / "Config.txt.tmp9-41", "半");
  // One leftover lies in the Json folder and one at the top, so a count of 2 shows that subfolders
  // are searched too.
  EXPECT_EQ(RemoveLeftovers(folder.path()), 2);
  EXPECT_EQ(NamesIn(folder / "Json"), [&] {
    auto sorted = kept;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
  }());
  EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"Json"});
}

}  // namespace
}  // namespace xh
