/*
 * Checks that StateAt follows a dotted path, with [index] or [field=value] selectors, into one
 * fixed JSON state, and that StateValue turns typed text into a JSON value. A well-formed path to
 * an absent place gives a null pointer, while a malformed one throws StatePathError.
 */
#include "playtest/state_path.h"

#include <gtest/gtest.h>

namespace xh::playtest {
namespace {

using Json = nlohmann::ordered_json;

const Json kState = Json::parse(R"({
  "Data": {"Star": 5, "DataTime": "1:3"},
  "NpcInfos": [{"Id": 1, "Gold": 340}, {"Id": "7", "Gold": 0}],
  "HeroinfoList": [{"Id": 1, "ItemArray": [{"Id": 5, "Num": 2}]}]
})");

TEST(StatePath, ReadsKeysIndexesAndSelectors) {
  const struct {
    const char* path;
    Json want;
  } cases[] = {
      {"Data.Star", 5},
      {"Data.DataTime", "1:3"},
      {"NpcInfos[1].Gold", 0},
      {"NpcInfos[Id=1].Gold", 340},
      {"NpcInfos[Id=7].Gold", 0},  // a text id matches as written
      {"HeroinfoList[Id=1].ItemArray[Id=5].Num", 2},
  };
  for (const auto& c : cases) {
    const Json* at = StateAt(kState, c.path);
    // The assertion leaves the test before the dereference below when a path finds nothing.
    ASSERT_NE(at, nullptr) << c.path;
    EXPECT_EQ(*at, c.want) << c.path;
  }
}

TEST(StatePath, WhatIsNotThereIsNothing) {
  for (const char* path : {"Data.Luck", "NpcInfos[Id=9].Gold", "NpcInfos[2]", "Data.Star.More", "Data[0]",
                           "HeroinfoList[Id=1].ItemArray[Id=6].Num"})
    EXPECT_EQ(StateAt(kState, path), nullptr) << path;
}

TEST(StatePath, MalformedPathsAreRefusedByName) {
  for (const char* path :
       {"", ".Data", "Data.", "Data..Star", "NpcInfos[1", "NpcInfos[-1]", "NpcInfos[x]", "NpcInfos[=1]"})
    EXPECT_THROW(StateAt(kState, path), StatePathError) << path;
}

TEST(StatePath, ValuesReadAsJsonOrElseAsText) {
  EXPECT_EQ(StateValue("5"), Json(5));
  EXPECT_EQ(StateValue("null"), Json());
  EXPECT_EQ(StateValue("[1,2]"), Json::parse("[1,2]"));
  // 1:3 begins like a number but is not JSON as a whole, so it stays text instead of becoming 1.
  EXPECT_EQ(StateValue("1:3"), Json("1:3"));
  EXPECT_EQ(StateValue("苏小满"), Json("苏小满"));
}

}  // namespace
}  // namespace xh::playtest
