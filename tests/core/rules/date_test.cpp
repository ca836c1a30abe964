/*
 * Checks the text form of game dates and the lookups of the balance tables, both of which answer
 * bad input with an exception instead of a substitute value.
 */
#include "core/rules/date.h"

#include <gtest/gtest.h>

#include "core/rules/balance.h"

namespace xh {
namespace {

TEST(GameDate, ReadsAndWritesYearColonMonth) {
  // Month 12 rolls over to month 1 and raises the year, also below zero: -2:12 is followed by
  // -1:1.
  const struct {
    const char* text;
    GameDate date;
    const char* next;
  } cases[] = {
      {"3:12", {3, 12}, "4:1"}, {"4:1", {4, 1}, "4:2"}, {"0:11", {0, 11}, "0:12"}, {"-2:12", {-2, 12}, "-1:1"}};
  for (const auto& c : cases) {
    EXPECT_EQ(GameDate::Parse(c.text), c.date) << c.text;
    EXPECT_EQ(c.date.ToString(), c.text);
    EXPECT_EQ(c.date.NextMonth().ToString(), c.next) << c.text;
  }
}

TEST(GameDate, ADamagedDateIsNamed) {
  for (const char* text : {"", "3", "3:", ":5", "3:0", "3:13", "a:5", "3:5:1", " 3:5", "3:05x"}) {
    try {
      GameDate::Parse(text);
      // Reached only if Parse returns, so a damaged text that is accepted fails the test.
      ADD_FAILURE() << "“" << text << "” passed";
    } catch (const std::invalid_argument& e) {
      // The quotes belong to the search: for the empty text, a bare find would match any message.
      EXPECT_NE(std::string(e.what()).find("“" + std::string(text) + "”"), std::string::npos) << e.what();
    }
  }
}

TEST(Balance, LookupsNameWhatIsNotListed) {
  EXPECT_EQ(EnvironmentSetting::FateToPot.At(0), 10);
  EXPECT_EQ(EnvironmentSetting::BattlePot_gold[4].first, 16) << "entries keep their listed order";
  try {
    EnvironmentSetting::FateToPot.At(42);
    ADD_FAILURE() << "an unlisted fate passed";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("42"), std::string::npos) << e.what();
  }
  EXPECT_EQ(NpcConfig::ForCharacter(-1), NpcConfig::Bad);
  EXPECT_THROW(NpcConfig::ForCharacter(2), std::out_of_range);
}

}  // namespace
}  // namespace xh
