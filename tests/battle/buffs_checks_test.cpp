/*
 * Feeds hand-written JSON to the buff reader and to the folder-wide buff check, and holds both to
 * naming what is at fault. The reader works on texts in memory and stops at a bad one by throwing
 * SkillError. The folder check gathers its findings in a FaultList instead, so its fixture writes
 * a sound set of buffs and one skill to a temporary folder, and a test spoils one thing there
 * before it calls Faults().
 */
#include "battle/buffs/buff_checks.h"

#include <gtest/gtest.h>

#include <functional>

#include "battle/buffs/buff.h"
#include "platform/io/files.h"
#include "platform/io/temp_folder.h"

namespace xh {
namespace {

std::string Def(int id, const std::string& name, int type, const std::string& extra = "") {
  return "{\"Id\": " + std::to_string(id) + ", \"Name\": \"" + name + "\", \"EffectType\": " + std::to_string(type) +
         extra + "}";
}

TEST(BuffRegistry, AFileThatCannotServeStopsTheReadAndIsNamed) {
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {R"({"Property": {"Id": 4}})", "不是buff"},
      {R"({"Id": 4, "EffectType": 22})", "EffectType"},
      {R"({"Id": 4, "EffectType": 1, "BuffEnterType": 3})", "BuffEnterType"},
      {R"({"Id": 4, "EffectType": 1, "BuffTirggerTime": -1})", "BuffTirggerTime"},
      {R"({"Id": 1, "EffectType": 1})", "编号重复"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      // The good entry has Id 1 and the bad texts have Id 4, except the last, which repeats 1. A
      // clash of ids can therefore arise in that case alone, and the others must fail for their
      // own reason.
      BuffInfo::Read({{"good", "good.json", Def(1, "眩晕", 1)}, {"bad", "bad.json", c.text}}, "BuffAssets");
      ADD_FAILURE() << "read without error";
    } catch (const SkillError& e) {
      EXPECT_NE(std::string(e.what()).find("BuffAssets/bad.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

// The members are public because the lambdas in the case table reach them through a
// BuffAssetChecks&; from inside a derived test class, protected members could not be used through
// a reference to the base.
class BuffAssetChecks : public ::testing::Test {
 public:
  void SetUp() override {
    Write("stun.json", Def(1, "眩晕", 1));
    Write("god.json", Def(5, "无敌", 7));
    Write("taunt.json", Def(10, "嘲讽", 12));
    Write("silence.json", Def(2, "沉默", 2));
    Write("poison.json", Def(6, "中毒", 6));
    Write("bleed.json", Def(7, "流血", 5));
    Write("heal.json", Def(11, "回春", 11));
    Skill("[{\"Buff\": 11, \"Value\": [\"0.2\"]}, {\"Buff\": 6}]");
  }
  void Write(const std::string& file, const std::string& text) { WriteText(dir / "BuffAssets" / file, text); }
  /// A buff of this effect type (id 12) given by the skill with this parameter list.
  void Change(int type, const std::string& value) {
    // The value is pasted into the JSON array as it stands, so callers pass the quotes too:
    // "R:cskill:40,99" arrives with its quotation marks, and several parameters are parted by
    // commas.
    Write("z.json", Def(12, "变", type));
    Skill("[{\"Buff\": 12, \"Value\": [" + value + "]}]");
  }
  void Skill(const std::string& buffs) {
    WriteText(dir / "SkillAssets/s.json",
              R"({"Property": {"Id": 40, "Name": "技"}, "Effect": {"SkillBuffs": )" + buffs + "}}");
  }
  std::vector<std::string> Faults() {
    FaultList out;
    CheckBuffAssets(dir / "BuffAssets", "BuffAssets", dir / "SkillAssets", "SkillAssets", out);
    std::vector<std::string> lines;
    for (const auto& f : out.faults()) lines.push_back(f.what());
    return lines;
  }
  testing::TempFolder dir;
};

TEST_F(BuffAssetChecks, ASoundSetPasses) { EXPECT_EQ(Faults(), std::vector<std::string>{}); }

TEST_F(BuffAssetChecks, EachFaultIsNamed) {
  const struct {
    const char* what;
    std::function<void(BuffAssetChecks&)> harm;
    const char* says;
  } cases[] = {
      {"the stun missing", [](auto& t) { std::filesystem::remove(t.dir / "BuffAssets/stun.json"); }, "buff 1 没有定义"},
      {"the taunt of another type", [](auto& t) { t.Write("taunt.json", Def(10, "嘲讽", 7)); }, "效果类型应为 12"},
      {"no poison by name", [](auto& t) { t.Write("poison.json", Def(6, "毒", 6)); }, "中毒"},
      {"a file twice", [](auto& t) { t.Write("z.json", Def(5, "又无敌", 7)); }, "重复"},
      {"a skill giving an unknown buff", [](auto& t) { t.Skill("[{\"Buff\": 99}]"); }, "buff 99 没有定义"},
      {"a list the class cannot read", [](auto& t) { t.Skill("[{\"Buff\": 11, \"Value\": [\"多\"]}]"); }, "多"},
      {"a buff type of no effect",
       [](auto& t) {
         t.Write("none.json", Def(12, "空", 17));
         t.Skill("[{\"Buff\": 12}]");
       },
       "不产生效果"},
      {"a skill change granting a missing skill", [](auto& t) { t.Change(9, R"("R:cskill:40,99")"); },
       "技能 99 没有定义"},
      {"a skill change testing for a missing buff", [](auto& t) { t.Change(9, R"("T:buff:77", "R:skill:40")"); },
       "buff 77 没有定义"},
      {"a wait to do casting a missing skill", [](auto& t) { t.Change(16, R"("T:die", "R:skill:98")"); },
       "技能 98 没有定义"},
      {"a buff change adding a missing buff",
       [](auto& t) { t.Change(13, R"("T:gameobject:call_木人", "R:addbuff:99")"); }, "buff 99 没有定义"},
      {"a buff change taking away a buff that cannot come back without parameters",
       [](auto& t) { t.Change(13, R"("R:removebuff:11")"); }, "buff 11 不能没有参数"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one folder. SetUp overwrites the files of the sound set, which also restores
    // a deleted stun.json, but it does not know z.json and none.json; left in place, they would
    // add their faults to the next case.
    SetUp();
    std::filesystem::remove(dir / "BuffAssets/z.json");
    std::filesystem::remove(dir / "BuffAssets/none.json");
    c.harm(*this);
    const auto faults = Faults();
    // Exactly one fault is asked for, so a harm must not break anything else. Renaming the poison,
    // for example, keeps id 6, and the skill that gives buff 6 stays valid.
    ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "" : faults.front());
    EXPECT_NE(faults.front().find(c.says), std::string::npos) << faults.front();
  }
}

TEST_F(BuffAssetChecks, AMissingBuffFolderIsAFault) {
  std::filesystem::remove_all(dir / "BuffAssets");
  // With no buffs given, the skill cannot add faults about undefined ids to the one about the
  // folder.
  Skill("[]");
  const auto faults = Faults();
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults.front().find("没有buff文件夹"), std::string::npos) << faults.front();
}

}  // namespace
}  // namespace xh
