/*
 * Tests the JSON layer through three small records that list their fields in a Fields template.
 * That one list serves both directions: a writer visits the fields to produce text, a reader
 * visits them to fill the record from text. The tests cover round trips, the exact text written,
 * what happens to missing or unsuitable values, and the messages for bad input, which lead to a
 * field path or a line and column. Valid, a separate check without a record, has to agree with
 * Reader, and Indent may change the layout but not the content.
 */
#include "platform/io/json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/io/errors.h"

namespace xh {
namespace {

// The order of the calls in Fields is the order of the keys in the text, and the strings given
// there are the key names. The default comparison lets whole skills be checked at once.
struct Skill {
  std::string Name;
  int Power = 0;
  template <class V>
  void Fields(V& v) {
    v("Name", Name);
    v("Power", Power);
  }
  bool operator==(const Skill&) const = default;
};

// Has one field for each kind of value the layer handles. Several defaults are not zero or empty
// (无名, true, 18, 1.5), so a field left alone by the reader can be told from one that was cleared.
struct Hero {
  int Id = 0;
  std::string Name = "无名";
  bool Alive = true;
  // A one-byte integer that must be treated as a number from 0 to 255, not as a character.
  std::uint8_t Age = 18;
  std::int64_t Gold = 0;
  std::uint64_t Fame = 0;
  float Speed = 1.5f;
  double Luck = 0;
  std::vector<int> Marks;
  // std::vector<bool> hands out proxies instead of bool references, so it cannot take the same
  // path as other vectors and deserves its own field.
  std::vector<bool> Flags;
  std::vector<Skill> Skills;
  // An empty pointer is written as null, and null read back empties it.
  std::shared_ptr<Skill> Signature;
  std::vector<std::vector<std::string>> Grid;
  template <class V>
  void Fields(V& v) {
    v("Id", Id);
    v("Name", Name);
    v("Alive", Alive);
    v("Age", Age);
    v("Gold", Gold);
    v("Fame", Fame);
    v("Speed", Speed);
    v("Luck", Luck);
    v("Marks", Marks);
    v("Flags", Flags);
    v("Skills", Skills);
    v("Signature", Signature);
    v("Grid", Grid);
  }
};

struct Roster {
  std::string Title;
  std::vector<Hero> Heros;
  std::shared_ptr<Hero> Leader;
  template <class V>
  void Fields(V& v) {
    v("Title", Title);
    v("Heros", Heros);
    v("Leader", Leader);
  }
};

// Compares field by field so that a failure names the field that differs.
void ExpectSameHero(const Hero& a, const Hero& b) {
  EXPECT_EQ(a.Id, b.Id);
  EXPECT_EQ(a.Name, b.Name);
  EXPECT_EQ(a.Alive, b.Alive);
  EXPECT_EQ(a.Age, b.Age);
  EXPECT_EQ(a.Gold, b.Gold);
  EXPECT_EQ(a.Fame, b.Fame);
  // Compares bits, not values: == would accept 0 for -0.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(a.Speed), std::bit_cast<std::uint32_t>(b.Speed));
  EXPECT_EQ(std::bit_cast<std::uint64_t>(a.Luck), std::bit_cast<std::uint64_t>(b.Luck));
  EXPECT_EQ(a.Marks, b.Marks);
  EXPECT_EQ(a.Flags, b.Flags);
  EXPECT_EQ(a.Skills, b.Skills);
  // Stops here if just one side has a signature; otherwise the comparison below would follow a
  // null pointer.
  ASSERT_EQ(a.Signature == nullptr, b.Signature == nullptr);
  if (a.Signature) {
    EXPECT_EQ(*a.Signature, *b.Signature);
  }
  EXPECT_EQ(a.Grid, b.Grid);
}

std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const IoError& error) {
    return error.what();
  }
  return "(no error)";
}

// Fills the fields with values at the edges: characters that need escaping, the largest age and
// fame, the smallest gold, a tiny negative double, an empty inner list and a control character.
Roster SampleRoster() {
  Roster roster;
  roster.Title = "林家 \"第一代\"\n\t\\";
  Hero first;
  first.Id = -7;
  first.Name = "林清远";
  first.Alive = false;
  first.Age = 255;
  first.Gold = std::numeric_limits<std::int64_t>::min();
  first.Fame = std::numeric_limits<std::uint64_t>::max();
  first.Speed = 0.1f;
  first.Luck = -1e-300;
  first.Marks = {1, -2, 3};
  first.Flags = {true, false, true};
  first.Skills = {{"剑法", 9}, {"", -1}};
  first.Signature = std::make_shared<Skill>(Skill{"薪火", 100});
  first.Grid = {{"a", "b"}, {}, {"\x01"}};
  Hero second;
  // An empty name must replace the default 无名 on reading, so it has to be written out and not left
  // off as if it were unset.
  second.Name = "";
  roster.Heros = {first, second};
  roster.Leader = std::make_shared<Hero>(first);
  return roster;
}

TEST(Json, NestedRecordsRoundTrip) {
  const Roster roster = SampleRoster();
  const Roster back = json::Read<Roster>(json::Write(roster), "roster.json");
  EXPECT_EQ(back.Title, roster.Title);
  // Guards the indexing below, which is undefined if heroes were lost.
  ASSERT_EQ(back.Heros.size(), 2u);
  ExpectSameHero(back.Heros[0], roster.Heros[0]);
  ExpectSameHero(back.Heros[1], roster.Heros[1]);
  ASSERT_NE(back.Leader, nullptr);
  ExpectSameHero(*back.Leader, *roster.Leader);
}

TEST(Json, WritesCompactlyInDeclaredOrder) {
  Hero hero;
  hero.Id = 3;
  hero.Name = "";
  // As a double, 0.1f is about 0.10000000149; the expected text 0.1 shows that a float is written
  // with the precision of a float.
  hero.Speed = 0.1f;
  hero.Luck = 0.1;
  hero.Marks = {1, 2};
  hero.Skills = {{"火", 2}};
  EXPECT_EQ(json::Write(hero),
            R"({"Id":3,"Name":"","Alive":true,"Age":18,"Gold":0,"Fame":0,"Speed":0.1,"Luck":0.1,"Marks":[1,2],)"
            R"("Flags":[],"Skills":[{"Name":"火","Power":2}],"Signature":null,"Grid":[]})");
  EXPECT_EQ(json::Write(Skill{"\"\\\n\x1f/", 0}), R"({"Name":"\"\\\n\u001f/","Power":0})");
}

TEST(Json, TopLevelVectorOfRecords) {
  const std::vector<Skill> skills = {{"甲", 1}, {"乙", 2}};
  const std::string text = json::Write(skills);
  EXPECT_EQ(text, R"([{"Name":"甲","Power":1},{"Name":"乙","Power":2}])");
  EXPECT_EQ(json::Read<std::vector<Skill>>(text, "skills.json"), skills);
}

TEST(Json, FloatsWriteTheirShortestTextAndReadBackExactly) {
  // Each text is the shortest that leads back to the same float. The smallest denormal is about
  // 1.4e-45, yet "1e-45" is enough because no other float lies nearer.
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0.1f, "0.1"},
      {1.0f, "1"},
      {-0.5f, "-0.5"},
      {1e10f, "1e+10"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      {16777216.0f, "16777216"},
  };
  for (const auto& c : cases) {
    // The value goes in a list of one, hence the brackets in the expected text.
    const std::string text = json::Write(std::vector<float>{c.value});
    EXPECT_EQ(text, std::string("[") + c.text + "]");
    EXPECT_EQ(json::Read<std::vector<float>>(text, "f")[0], c.value) << c.text;
  }
  // A sweep across the exponents: every float must come back bit for bit.
  std::vector<float> sweep;
  // Positive finite floats are the bit patterns below 0x7F800000, where infinity begins. The step
  // of 127911 gives about 16,700 of them spread over the exponents, and each is added with its
  // negative too.
  for (std::uint32_t bits = 1; bits < 0x7F800000u; bits += 0x0001F3A7u) {
    sweep.push_back(std::bit_cast<float>(bits));
    sweep.push_back(-std::bit_cast<float>(bits));
  }
  const auto back = json::Read<std::vector<float>>(json::Write(sweep), "sweep");
  ASSERT_EQ(back.size(), sweep.size());
  for (std::size_t i = 0; i < sweep.size(); ++i) {
    // ASSERT ends the test at the first mismatch, so one fault does not print thousands of lines.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(back[i]), std::bit_cast<std::uint32_t>(sweep[i])) << sweep[i];
  }
}

TEST(Json, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
  // Three cases in one text: an unknown key with nested content is skipped whole, absent keys
  // leave the defaults, and null is accepted for a string. For an integer or a bool, null is an
  // error, as the table of wrong types below shows.
  const Hero hero = json::Read<Hero>(R"({"Id":5,"Extra":{"deep":[1,{"x":null}]},"Name":null,"Marks":[]})", "h");
  EXPECT_EQ(hero.Id, 5);
  EXPECT_EQ(hero.Name, "");  // null reads as the empty string
  EXPECT_EQ(hero.Age, 18);
  EXPECT_EQ(hero.Speed, 1.5f);
  EXPECT_TRUE(hero.Marks.empty());

  // The pointer starts out empty, so the reader has to make a Skill, which then keeps its own
  // defaults for the keys that are absent.
  const Hero with = json::Read<Hero>(R"({"Signature":{"Power":4},"Speed":2,"Luck":-3})", "h");
  ASSERT_NE(with.Signature, nullptr);
  EXPECT_EQ(*with.Signature, (Skill{"", 4}));
  EXPECT_EQ(with.Speed, 2.0f);  // Integers are fine where a float is expected.
  EXPECT_EQ(with.Luck, -3.0);
}

TEST(Json, ReadIntoKeepsCurrentValuesAndIsUntouchedByAFailure) {
  Hero hero;
  hero.Id = 9;
  hero.Signature = std::make_shared<Skill>(Skill{"旧", 1});
  json::ReadInto(hero, R"({"Name":"新","Signature":null})", "h");
  EXPECT_EQ(hero.Id, 9);
  EXPECT_EQ(hero.Name, "新");
  EXPECT_EQ(hero.Signature, nullptr);

  // Id and Name are good and come before the bad Age, yet neither may reach the hero: a reader
  // that stored values as it went would leave the record half changed.
  EXPECT_THROW(json::ReadInto(hero, R"({"Id":1,"Name":"坏","Age":-1})", "h"), IoError);
  EXPECT_EQ(hero.Id, 9);
  EXPECT_EQ(hero.Name, "新");
}

TEST(Json, WrongTypesAndRangesNameTheFieldPath) {
  // Indexes in a path count from 0: three empty heroes come before the bad one, so it is Heros[3].
  // An integer field refuses 2.0 as well as 1.5, and the limits are tried one step beyond, such as
  // 2147483648 for an int. When the top value itself is wrong there is no path, only the file
  // name.
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({"Heros":[{},{},{},{"Age":300}]})", "roster.json: Heros[3].Age: 300 is out of range (0 to 255)"},
      {R"({"Heros":[{"Age":-1}]})", "roster.json: Heros[0].Age: -1 is out of range (0 to 255)"},
      {R"({"Heros":[{"Id":1.5}]})", "roster.json: Heros[0].Id: expected an integer, found 1.5"},
      {R"({"Heros":[{"Id":2.0}]})", "roster.json: Heros[0].Id: expected an integer, found 2.0"},
      {R"({"Heros":[{"Id":"7"}]})", "roster.json: Heros[0].Id: expected an integer, found a string"},
      {R"({"Heros":[{"Id":2147483648}]})", "Heros[0].Id: 2147483648 is out of range (-2147483648 to 2147483647)"},
      {R"({"Heros":[{"Gold":9223372036854775808}]})", "Heros[0].Gold: 9223372036854775808 is out of range"},
      {R"({"Heros":[{"Fame":-1}]})", "Heros[0].Fame: -1 is out of range (0 to 18446744073709551615)"},
      {R"({"Heros":[{"Fame":1e30}]})", "Heros[0].Fame: expected an integer, found 1e+30"},
      {R"({"Heros":[{"Speed":1e39}]})", "Heros[0].Speed: 1e+39 is out of range for a float"},
      {R"({"Heros":[{"Speed":"fast"}]})", "Heros[0].Speed: expected a number, found a string"},
      {R"({"Heros":[{"Alive":1}]})", "Heros[0].Alive: expected true or false, found 1"},
      {R"({"Heros":[{"Flags":[true,null]}]})", "Heros[0].Flags[1]: expected true or false, found null"},
      {R"({"Heros":[{"Skills":[{"Power":null}]}]})", "Heros[0].Skills[0].Power: expected an integer, found null"},
      {R"({"Heros":[{"Grid":[[],["a",3]]}]})", "Heros[0].Grid[1][1]: expected a string, found 3"},
      {R"({"Heros":[{"Signature":[]}]})", "Heros[0].Signature: expected an object, found an array"},
      {R"({"Heros":{}})", "roster.json: Heros: expected an array, found an object"},
      {R"({"Leader":{"Name":{}}})", "roster.json: Leader.Name: expected a string, found an object"},
      {R"({"Title":false})", "roster.json: Title: expected a string, found false"},
      {R"([])", "roster.json: expected an object, found an array"},
      {R"(null)", "roster.json: expected an object, found null"},
  };
  for (const auto& c : cases) {
    const std::string message = ErrorOf([&] { json::Read<Roster>(c.text, "roster.json"); });
    EXPECT_NE(message.find(c.message), std::string::npos) << c.text << "\n  gave: " << message;
  }
}

TEST(Json, MalformedTextGivesLineAndColumn) {
  // In the third case x is the 16th character, though the 22nd byte. In the last, nine characters
  // come before the first bracket at column 10. The object is level 1, so 255 brackets reach level
  // 256, and the next one, at column 10 + 255 = 265, is the first too many.
  const struct {
    std::string text;
    const char* place;
  } cases[] = {
      {"", "line 1, column 1"},
      {"{\n\t\"Title\": \"x\",\n}", "line 3, column 1"},
      {"{\"Title\":\"薪火录\" x}", "line 1, column 16"},  // Columns count characters, not bytes.
      {"{\"Title\":\"a\"} {}", "line 1, column 15"},
      {"{\"Title\":\"\xFF\"}", "line 1, column 11"},
      {"[1e400]", "1e400"},
      {"{\"Heros\":" + std::string(300, '['), "line 1, column 265: nested deeper than 256 levels"},
  };
  for (const auto& c : cases) {
    const std::string message = ErrorOf([&] { json::Read<Roster>(c.text, "roster.json"); });
    // rfind with position 0 can match only at the start, so this checks that the message begins
    // with the file name.
    EXPECT_EQ(message.rfind("roster.json: ", 0), 0u) << message;
    EXPECT_NE(message.find(c.place), std::string::npos) << c.text << "\n  gave: " << message;
    EXPECT_EQ(message.find("json.exception"), std::string::npos) << message;
  }
  // Brackets inside strings are text and do not count as nesting.
  const std::string brackets(300, '[');
  // 300 brackets are more than the nesting limit of 256, so this text would be refused if the
  // depth count looked inside strings.
  EXPECT_EQ(json::Read<Roster>(R"({"Title":")" + brackets + "\"}", "roster.json").Title, brackets);
}

// The store checks each value before keeping it with Valid's own quick pass; it must take exactly what a Reader
// takes, or a save could be refused for nothing, or kept and never read back.
TEST(Json, ValidTakesExactlyWhatAReaderTakes) {
  // Constructing the Reader is the whole test: no value is asked for, so the answer depends on the
  // text alone and not on fitting a record.
  const auto reader_takes = [](std::string_view text) {
    try {
      json::Reader reader(text, "t");
      return true;
    } catch (const IoError&) {
      return false;
    }
  };
  // Exactly 256 levels, the deepest that is taken; the refused list wraps it in one more pair of
  // brackets.
  const std::string deep = std::string(256, '[') + std::string(256, ']');
  // Many entries come in pairs around a limit. 300 nines fit in a double and 400 do not, as its
  // largest value is about 1.8e308; 1e-400 merely rounds to zero, while 1e400 is too large. A high
  // surrogate needs a low one after it, in escapes as well as in raw bytes. The entry with a zero
  // byte passes its length, since the literal would otherwise end there.
  const std::string cases[] = {
      // Taken.
      "{}",
      "[]",
      " [ 1 , -0 , 0.5 , 1e5 , -2E-3 , 1e+2 ] ",
      "\t{\"a\":{\"b\":[true,false,null]}}\r\n",
      "\"\"",
      "0",
      "-12345678901234567890123",
      "1e-400",
      "[\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u0000\\u00e9\\uD83D\\uDE00\"]",
      "\"薪火录 \xF0\x9F\x94\xA5\"",
      "\xEF\xBB\xBF{}",
      deep,
      std::string(300, '9'),
      // Refused.
      "",
      " ",
      "{",
      "[1,]",
      "{\"a\":1,}",
      "{\"a\"}",
      "{\"a\":}",
      "{1:2}",
      "[01]",
      "[1.]",
      "[.5]",
      "[-]",
      "[1e]",
      "[+1]",
      "[1e400]",
      "[-1e400]",
      "[NaN]",
      "[tru]",
      "[nul]",
      "{} {}",
      "[1] x",
      "[\"\\x\"]",
      "[\"\\u12G4\"]",
      "[\"\\uD800\"]",
      "[\"\\uDC00\"]",
      "[\"\\uD800\\u0041\"]",
      "[\"a\nb\"]",
      "[\"\x7F\xC0\x80\"]",
      "[\"\xED\xA0\x80\"]",
      "[\"\xF4\x90\x80\x80\"]",
      "[\"\xE0\x80\xAF\"]",
      "[\"\xE4\xB8\"]",
      "[\"abc",
      "[\"\\",
      "//x\n{}",
      "\xEF\xBB{}",
      "[" + deep + "]",
      std::string(400, '9'),
      std::string("[1\0]", 4),
  };
  // What counts is that the two agree on each text; the grouping above is a guide for whoever
  // reads the list.
  for (const std::string& text : cases) EXPECT_EQ(json::Valid(text), reader_takes(text)) << text;
  // Every text a Writer makes is taken at once.
  EXPECT_TRUE(json::Valid(json::Write(Roster{})));
}

TEST(Json, UnwritableValuesNameTheField) {
  Roster roster;
  // The bad values go into the second hero while the first stays writable, so the message has to
  // give the right index.
  roster.Heros.resize(2);
  roster.Heros[1].Speed = std::numeric_limits<float>::quiet_NaN();
  EXPECT_NE(ErrorOf([&] { json::Write(roster); }).find("cannot write Heros[1].Speed: the number is not finite"),
            std::string::npos);
  // Each bad value is mended before the next is set; Speed comes before Luck in Fields and would
  // otherwise be reported again.
  roster.Heros[1].Speed = 0;
  roster.Heros[1].Luck = -std::numeric_limits<double>::infinity();
  EXPECT_NE(ErrorOf([&] { json::Write(roster); }).find("Heros[1].Luck"), std::string::npos);
  roster.Heros[1].Luck = 0;
  // The bad text stands second in the second row, which gives Grid[1][1].
  roster.Heros[1].Grid = {{"ok"}, {"ok", "caf\xE9"}};
  EXPECT_NE(ErrorOf([&] { json::Write(roster); }).find("Heros[1].Grid[1][1]: the text is not valid UTF-8"),
            std::string::npos);
}

TEST(JsonIndent, LaysOutOneItemALine) {
  // An empty object or array still opens a line with the inner indent, and no space follows a
  // colon. The string cases hold commas, brackets and escaped quotes that must not start a line.
  // "\\" ends in a real closing quote, so a backslash has to be taken together with the character
  // after it, not just checked for before a quote.
  const struct {
    const char* compact;
    const char* indented;
  } cases[] = {
      {"{}", "{\n\t\n}"},
      {"[]", "[\n\t\n]"},
      {R"({"a":1,"b":[1,2],"c":{}})", "{\n\t\"a\":1,\n\t\"b\":[\n\t\t1,\n\t\t2\n\t],\n\t\"c\":{\n\t\t\n\t}\n}"},
      {R"([{"x":null}])", "[\n\t{\n\t\t\"x\":null\n\t}\n]"},
      {R"({"s":",{[}]"})", "{\n\t\"s\":\",{[}]\"\n}"},
      {R"({"s":"a\",{\\","t":"\\"})", "{\n\t\"s\":\"a\\\",{\\\\\",\n\t\"t\":\"\\\\\"\n}"},
      {R"("薪火,录")", R"("薪火,录")"},
  };
  for (const auto& c : cases) EXPECT_EQ(json::Indent(c.compact), c.indented) << c.compact;
}

TEST(JsonIndent, IndentedTextReadsBackTheSame) {
  const Roster roster = SampleRoster();
  const std::string compact = json::Write(roster);
  // Comparing compact texts covers all fields at once, and any whitespace that Indent put inside a
  // string would show up as a difference.
  EXPECT_EQ(json::Write(json::Read<Roster>(json::Indent(compact), "r")), compact);
}

}  // namespace
}  // namespace xh
