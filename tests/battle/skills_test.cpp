/*
 * Checks how skill definitions get from JSON files into the static registry, how a cost text is
 * parsed, and whether the shipped skills agree with their own descriptions. Most registry tests
 * feed small made-up files, either from a temporary folder or as in-memory assets. Reading yields
 * a table of its own, while loading puts one into the registry, and the tests depend on that
 * difference. The cost and label tests need no registry at all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "battle/skills/skill_info.h"
#include "battle/skills/skill_need.h"
#include "core/global_data.h"
#include "platform/io/files.h"
#include "platform/io/resources.h"
#include "platform/io/temp_folder.h"

namespace xh {
namespace {

// `property` follows the name directly, so it must be empty or begin with a comma. The single step
// is fixed, and one test checks its values after loading.
std::string SkillText(int id, const std::string& property = "") {
  return R"({"Property": {"Id": )" + std::to_string(id) + R"(, "Name": "技)" + std::to_string(id) + "\"" + property +
         R"(}, "Effect": {"effects": [{"effectTime": 0.3, "value": "1.5", "effect": "SE_Damage"}]}})";
}

// The registry and the resource root outlive a test, so the registry is emptied on both ends:
// before, to force a fresh read, and after, to leave nothing behind. The root is reset while `dir`
// still exists.
class SkillRegistry : public ::testing::Test {
 protected:
  void SetUp() override { SkillInfo::Unload(); }
  void TearDown() override {
    SkillInfo::Unload();
    Resources::SetRoot({});
  }
  testing::TempFolder dir;
};

TEST_F(SkillRegistry, LoadsTheFolderOnFirstUseAndAnswersByIdOrNothing) {
  Resources::SetRoot(dir.path());
  WriteText(dir / GlobalData::SkillPath / "a.json", SkillText(3, R"(, "Need": "Mp:20#Body", "SkillType": 0)"));
  WriteText(dir / GlobalData::SkillPath / "b.json", SkillText(1));
  // No load was asked for; this first lookup reads the folder, so both files and the root had to
  // be in place by now.
  const auto sleep = SkillInfo::GetSkillById(3);
  ASSERT_NE(sleep, nullptr);
  EXPECT_EQ(sleep->Property.Name, "技3");
  EXPECT_EQ(sleep->Property.Need, "Mp:20#Body");
  EXPECT_EQ(sleep->Property.SkillType, SkillType::passive);
  ASSERT_EQ(sleep->Effect.effects.size(), 1u);
  EXPECT_EQ(sleep->Effect.effects[0].effect, "SE_Damage");
  EXPECT_FLOAT_EQ(sleep->Effect.effects[0].effectTime, 0.3f);
  // Keys keep the order of reading: a.json with id 3 comes before b.json with id 1, so they are
  // not sorted by id.
  EXPECT_EQ(SkillInfo::IdToSkill().Keys(), (std::vector<int>{3, 1})) << "in the order of the file names";
  EXPECT_EQ(SkillInfo::GetSkillById(2), nullptr);
  EXPECT_EQ(SkillInfo::NameOf(1), "技1");
  EXPECT_EQ(SkillInfo::NameOf(2), std::nullopt);

  // Written after the first lookup, so the file stays unnoticed.
  WriteText(dir / GlobalData::SkillPath / "c.json", SkillText(2));
  EXPECT_EQ(SkillInfo::GetSkillById(2), nullptr) << "the folder is read once";
}

TEST_F(SkillRegistry, AFileThatCannotServeStopsTheLoadAndIsNamed) {
  // `says` is a piece of text that the error must contain besides the file's path. The cases cover
  // a wrong shape, broken JSON, values outside an enum, an unreadable cost and a repeated id.
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {R"({"Id": 4, "Name": "无头"})", "不是技能"},
      {R"([1, 2])", "object"},
      {R"({"Property": {"Id": 4,)", "技能/bad.json"},
      {R"({"Property": {"Id": 4, "SkillTarget": 7}})", "SkillTarget"},
      {R"({"Property": {"Id": 4, "AreaType": -1}})", "AreaType"},
      {R"({"Property": {"Id": 4}, "Effect": {"SkillBuffs": [{"BuffTarget": 6}]}})", "BuffTarget"},
      {R"({"Property": {"Id": 4, "Need": "Mp:many"}})", "Mp:many"},
      {R"({"Property": {"Id": 4, "Need": "Item"}})", "Item"},
      {R"({"Property": {"Id": 1}})", "编号重复"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The good file comes first and has id 1, which is what makes the last case a duplicate.
    const std::vector<Resources::Asset> assets = {{"good", "good.json", SkillText(1)}, {"bad", "bad.json", c.text}};
    try {
      SkillInfo::Read(assets, "技能");
      // Reached when nothing was thrown. An exception of another type passes the handler below and
      // fails the test as well.
      ADD_FAILURE() << "read without error";
    } catch (const SkillError& e) {
      EXPECT_NE(std::string(e.what()).find("技能/bad.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  SkillInfo::Load({{"good", "good.json", SkillText(1)}}, "技能");
  // The new table must be read completely before it replaces the old one; otherwise the failure
  // here would cost skill 1.
  EXPECT_THROW(SkillInfo::Load({{"bad", "bad.json", "{"}}, "技能"), SkillError);
  EXPECT_NE(SkillInfo::GetSkillById(1), nullptr) << "a failed load keeps what was there";
}

TEST(SkillNeed, ReadsWritesAndDescribesTheCost) {
  const auto itemName = [](int id) { return id == 54 ? std::string("金疮药") : std::string("?"); };
  // Parsing and writing give the same text back, also for an unknown kind: `Gold:3` is kept when
  // written but left out of the description. An empty text and "0" both have no cost to pay, but
  // stay distinct. Descriptions are joined without a separator.
  const struct {
    const char *text, *written, *described;
  } cases[] = {
      {"", "", ""},
      {"0", "0", "无消耗"},
      {"Mp:20", "Mp:20", "20点法力值"},
      {"Mp:20#Body", "Mp:20#Body", "20点法力值敌方尸体"},
      {"Item:54#Mp:5", "Item:54#Mp:5", "金疮药5点法力值"},
      {"Gold:3#Body", "Gold:3#Body", "敌方尸体"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const SkillNeed need = SkillNeed::Parse(c.text, "test");
    EXPECT_EQ(need.ToString(), c.written);
    EXPECT_EQ(need.Describe(itemName), c.described);
  }
  const SkillNeed mixed = SkillNeed::Parse("Mp:10#Item:54#Body", "test");
  ASSERT_EQ(mixed.Entries.size(), 3u);
  EXPECT_EQ(mixed.Entries[0].kind, SkillNeed::Kind::Mp);
  EXPECT_EQ(mixed.Entries[0].amount, 10);
  EXPECT_EQ(mixed.Entries[1].kind, SkillNeed::Kind::Item);
  // For an item the amount is its id, not a number of pieces.
  EXPECT_EQ(mixed.Entries[1].amount, 54);
  EXPECT_EQ(mixed.Entries[2].kind, SkillNeed::Kind::Body);
  // In order: no number, a negative one, trailing letters, and one too large for a 32-bit int.
  for (const char* bad : {"Mp:", "Mp:-3", "Item:5x", "Mp:99999999999"})
    EXPECT_THROW(SkillNeed::Parse(bad, "t"), SkillError) << bad;
}

TEST(SkillLabels, EveryMemberHasItsWordAndTheSummonShapesNone) {
  EXPECT_EQ(SkillTypeLabel(SkillType::active), "主动");
  EXPECT_EQ(SkillTypeLabel(SkillType::passive), "被动");
  // The position in the array is the enum's numeric value, so a reordered enum fails here. In
  // `areas`, values 4 to 7 are the shapes without a word.
  const char* targets[] = {"我方", "敌方", "敌我", "自己", "全场", "我方全场", "敌方全场"};
  for (int i = 0; i <= kSkillTargetMax; ++i) EXPECT_EQ(SkillTargetLabel(SkillTarget(i)), targets[i]);
  const char* areas[] = {"点", "面", "线形", "十字", "-", "-", "-", "-"};
  for (int i = 0; i <= kAreaTypeMax; ++i) EXPECT_EQ(AreaTypeLabel(AreaType(i)), areas[i]);
}

TEST(SkillContent, TheShippedDefinitionsReadAndStateTheirOwnNumbers) {
  const auto skills = SkillInfo::Read(Resources::LoadFolder(XINHUO_SKILL_ASSETS), "SkillAssets");
  for (int id : {1, 3, 16}) EXPECT_TRUE(skills.Contains(id)) << id;
  // A damage or heal step's weight is what the effect text says, as a percent: a heal's first field, a damage
  // step's bare number or its "weight" entry (1 when it has none; a fixed amount has no weight).
  const auto weightOf = [](const EffectObj& step) -> std::optional<std::string> {
    if (step.effect == "SE_Hp" || step.effect == "SE_Mp") return step.value.substr(0, step.value.find(','));
    // rfind with position 0 tests for a prefix, so every effect whose name starts with SE_Damage
    // counts. Effects of other kinds have no weight to compare.
    if (step.effect.rfind("SE_Damage", 0) != 0 && step.effect != "SE_DefaultDamage") return std::nullopt;
    if (step.value.find_first_of(",:") == std::string::npos) return step.value;
    if (step.value.find("constvalue:") != std::string::npos) return std::nullopt;
    const size_t at = step.value.find("weight:");
    if (at == std::string::npos) return "1";
    const size_t from = at + 7;
    // 7 is the length of `weight:`. From `weight:1.2,x:3` this takes `1.2`. Without a following
    // comma, find gives npos and substr stops at the end of the text.
    return step.value.substr(from, step.value.find(',', from) - from);
  };
  skills.ForEach([&](int id, const std::shared_ptr<Skill>& skill) {
    for (const EffectObj& step : skill->Effect.effects) {
      const auto weight = weightOf(step);
      if (!weight) continue;
      // Adding 0.5 before the cast rounds to the nearest whole percent: 1.5 becomes 150.5, then
      // 150, so the description must contain `150%`.
      const std::string percent = std::to_string(static_cast<int>(std::stof(*weight) * 100 + 0.5f)) + "%";
      EXPECT_NE(skill->Property.Explain.find(percent), std::string::npos)
          << "skill " << id << ": " << skill->Property.Explain << " lacks " << percent;
    }
    // A cost that cannot be parsed throws here and fails the test. Item amounts are ids, so the
    // check below looks at Mp entries alone.
    const SkillNeed need = SkillNeed::Parse(skill->Property.Need, "skill");
    for (const auto& e : need.Entries) {
      if (e.kind == SkillNeed::Kind::Mp) {
        EXPECT_GT(e.amount, 0) << id;
      }
    }
  });
}

}  // namespace
}  // namespace xh
