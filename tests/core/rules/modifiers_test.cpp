/*
 * Checks how modifier texts are read, with entries split at '#' and their fields at ':'.
 * ParseModifiers passes over an entry with an unknown operation, but throws for one that lacks its
 * operation or has a missing or unreadable amount. AddTo sums the parsed entries into AttrTables,
 * and CachedModifiers must answer like a fresh parse, including the exception.
 */
#include "core/rules/modifiers.h"

#include <gtest/gtest.h>

namespace xh {
namespace {

// Parses a text and writes it back joined by '#', so that one string comparison covers the number,
// order and content of the entries. The condition field is asked for only with talents.
std::string Read(std::string_view text, ModifierSource source) {
  std::string out;
  for (const Modifier& m : ParseModifiers(text, source))
    out += (out.empty() ? "" : "#") + m.ToString(source == ModifierSource::Talent);
  return out;
}

TEST(Modifiers, EntriesThatAreNoModifiersArePassedOver) {
  const struct {
    const char* text;
    ModifierSource source;
    const char* kept;
  } cases[] = {
      {"", ModifierSource::Talent, ""},
      {"#MaxHp:p+:2:friend##Speed:a-:3:#", ModifierSource::Talent, "MaxHp:p+:2:friend#Speed:a-:3:"},
      {"Dodge:p-:2.5:lowface#Strength:a+:1:enemy", ModifierSource::Talent, "Dodge:p-:2.5:lowface#Strength:a+:1:enemy"},
      {"Strength:a+:1", ModifierSource::Talent, "Strength:a+:1:"},          // a missing condition is none
      {"Strength:a+:1:someday", ModifierSource::Talent, "Strength:a+:1:"},  // so is an unknown one
      {"Strength:x+:1:#Skill:12", ModifierSource::Talent, ""},              // unknown ops
      {"Skill:12#Strength:a+:5", ModifierSource::SpecialAttr, "Strength:a+:5"},
      {"Luck:a+:5", ModifierSource::SpecialAttr, ":a+:5"},  // no attribute, still an entry
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.text, c.source), c.kept) << c.text;
}

TEST(Modifiers, AmountsBecomeFractionsAndWholeSums) {
  AttrTables t;
  // Applied twice, the percentages give (10 - 2.5) * 2 / 100 = 0.15 and the whole amounts (7 - 2)
  // * 2 = 10.
  for (const Modifier& m : ParseModifiers("MaxHp:p+:10:#MaxHp:p-:2.5:#Speed:a+:7:#Speed:a-:2:", ModifierSource::Talent))
    m.AddTo(t, 2);
  EXPECT_FLOAT_EQ(t.percents.at(AttrType::MaxHp), 0.15f);
  EXPECT_EQ(t.values.at(AttrType::Speed), 10);
}

TEST(Modifiers, DamagedEntriesAreNamed) {
  // An a amount must be a whole number within int, so 2.5 fails here although p accepts it. The
  // blank before 5 must be refused too, though strtof and strtol would skip it.
  for (const char* text : {"Strength", "Strength:a+", "Strength:a+:2.5", "Strength:a+:x", "Strength:p+:abc",
                           "Strength:p+:inf", "Strength:a+:99999999999", "Strength:p+: 5"}) {
    try {
      ParseModifiers(text, ModifierSource::SpecialAttr);
      ADD_FAILURE() << text << " passed";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(text), std::string::npos) << e.what();
    }
  }
}

TEST(Modifiers, KeptResultsAgreeWithAFreshReadingAndADamagedTextIsNeverKept) {
  const struct {
    const char* text;
    ModifierSource source;
  } cases[] = {
      {"#MaxHp:p+:2:friend##Speed:a-:3:#", ModifierSource::Talent},
      {"Skill:12#Strength:a+:5", ModifierSource::SpecialAttr},
      {"Strength:a+:1", ModifierSource::Talent},
      {"Strength:a+:1", ModifierSource::SpecialAttr},  // the same text as the other kind reads differently
      {"", ModifierSource::SpecialAttr},
  };
  const auto text = [](const std::vector<Modifier>& ms, bool talent) {
    std::string out;
    for (const Modifier& m : ms) out += m.ToString(talent) + "#";
    return out;
  };
  // The first round can fill the cache and the second read from it; both must match a new parse.
  for (int round = 0; round < 2; ++round)
    for (const auto& c : cases) {
      const bool talent = c.source == ModifierSource::Talent;
      EXPECT_EQ(text(CachedModifiers(c.text, c.source), talent), text(ParseModifiers(c.text, c.source), talent))
          << c.text << " in round " << round;
    }
  // A failed parse must leave nothing behind, or the second call would return a result instead of
  // throwing.
  for (int round = 0; round < 2; ++round)
    EXPECT_THROW(CachedModifiers("MaxHp:p+:many", ModifierSource::SpecialAttr), std::invalid_argument);
}

}  // namespace
}  // namespace xh
