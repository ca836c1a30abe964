/*
 * Each test works in its own temporary folder and compares what the JSON and file helpers read
 * back with what was written. The boolean at the end of the calls chooses enciphered or plain
 * handling, which lets one call prepare what another must read or refuse. Failures come out in
 * three ways: an empty result with a debug line, a thrown IoError, or an error kept in a finished
 * routine.
 */
#include "core/data_files.h"

#include <gtest/gtest.h>

#include "platform/io/errors.h"
#include "platform/io/temp_folder.h"

namespace xh {
namespace {

struct Row {
  int Id = 0;
  std::string Name;
  template <class V>
  void Fields(V& v) {
    v("Id", Id);
    v("Name", Name);
  }
};

TEST(DataFiles, AnEncipheredTableReadsBackAndADamagedOneNamesItsFile) {
  testing::TempFolder dir;
  JsonExecute::WriteJSON(dir / "data/rows.json", Row{7, "铁匠铺"}, true);
  auto row = JsonExecute::ReadJSON<Row>(dir / "data/rows.json", true);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->Name, "铁匠铺");
  EXPECT_EQ(*FileSet::ReadFile(dir / "data/rows.json", false),
            EncryptDecipherTool::Encrypt("{\n\t\"Id\":7,\n\t\"Name\":\"铁匠铺\"\n}"));

  std::vector<std::string> lines;
  log::CaptureForTests(&lines);
  log::ShowDebug(true);
  EXPECT_FALSE(JsonExecute::ReadJSON<Row>(dir / "none.json", true));
  log::CaptureForTests(nullptr);
  log::ShowDebug(false);
  EXPECT_EQ(lines, std::vector<std::string>{"debug: 文件不存在  读取失败"});

  // Stored plain but read as enciphered, so the failure comes from the content and not from an
  // absent file.
  FileSet::WriteFile(dir / "bad.json", "not base64!", ".json", false);
  try {
    JsonExecute::ReadJSON<Row>(dir / "bad.json", true);
    FAIL();
  } catch (const IoError& e) {
    EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
  }
}

TEST(DataFiles, ACopyOfAMissingShippedFileFailsAndWritesNothing) {
  testing::TempFolder dir;
  Routine r = JsonExecute::WriteJSON_IE(dir / "user/a.json", dir / "shipped/a.json", false);
  // The routine has already run to its end when the call returns, with no frame in between; its
  // failure waits in the promise instead of being thrown at the caller.
  ASSERT_TRUE(r.Done());
  EXPECT_TRUE(r.handle().promise().error);
  EXPECT_FALSE(std::filesystem::exists(dir / "user/a.json"));

  FileSet::WriteFile(dir / "shipped/XmlFile/s.xml", "<root/>", ".xml", true);
  Routine ok = FileSet::WriteFile_IE(dir / "user/XmlFile/s.xml", dir / "shipped/XmlFile/s.xml", ".xml", false);
  ASSERT_TRUE(ok.Done());
  EXPECT_FALSE(ok.handle().promise().error);
  EXPECT_EQ(*FileSet::ReadFile(dir / "user/XmlFile/s.xml", true), "<root/>") << "copied as stored, enciphered";
}

TEST(DataFiles, JsonTakesTextFromItsFirstBrace) {
  testing::TempFolder dir;
  WriteText(dir / "t.json", "\xEF\xBB\xBFjunk[1,2]");
  // The byte order mark and the letters before the bracket are dropped; a square bracket counts as
  // a first brace.
  EXPECT_EQ(FileSetball::GetJSON_www(dir / "t.json"), "[1,2]");
  WriteText(dir / "n.json", "nothing here");
  EXPECT_THROW(FileSetball::GetJSON_www(dir / "n.json"), IoError);
  EXPECT_THROW(FileSetball::GetTxt_www(dir / "missing.txt"), IoError);
  EXPECT_EQ(JsonCover::returnLevel(2), "\t\t");
  EXPECT_EQ(JsonCover::returnLevel(-1), "");
}

}  // namespace
}  // namespace xh
