/*
 * Checks the life record, a text of entries that each end in '#' and hold a kind, a date,
 * scene:spot, first:second person and an optional extra. LifeEntry writes and parses single
 * entries, AppendExperience adds one to the records of two people, and ExperienceCoverTool
 * renders, trims and inspects whole records. Entries are appended, so the newest stands last in
 * the text, while rendering puts it first. Names are looked up through the callbacks in
 * LifeRecordNames, or in the game's registry when none are passed.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/global_data.h"
#include "core/registries/people.h"
#include "world/life/life_record.h"

namespace xh {
namespace {

/// Two people, a child and two scenes, found the way the panel finds them.
class LifeRecordTest : public ::testing::Test {
 protected:
  LifeRecordTest() {
    Add(7, "林", "青");
    Add(9, "沈", "月华");
    Add(12, "林", "小满");
    // The map is read at the time of the call, so a person renamed after the setup is rendered
    // under the new name. An unknown id gives null, which the renderer has to turn into an empty
    // name.
    names.person = [this](int id) -> std::shared_ptr<NpcInfo> {
      auto it = people.find(id);
      return it == people.end() ? nullptr : it->second;
    };
    names.scene = [](int id) -> std::optional<std::string> {
      if (id == 2) return "落霞镇";
      if (id == 4) return "云栖山";
      return std::nullopt;
    };
    names.skill = [](int id) -> std::optional<std::string> {
      if (id == 31) return "流云剑法";
      return std::nullopt;
    };
  }
  void Add(int id, const char* xing, const char* ming) {
    auto p = std::make_shared<NpcInfo>();
    p->Id = id;
    p->Xing = xing;
    p->Ming = ming;
    people[id] = p;
  }
  std::string Render(std::string_view record) { return ExperienceCoverTool::ExperienceToString(record, names); }

  std::map<int, std::shared_ptr<NpcInfo>> people;
  LifeRecordNames names;
};

// Builds the expected line from its parts. The colon is the full-width one, followed by a space,
// and every line ends in a newline, so several expected lines can simply be joined.
std::string Line(std::string_view date, std::string_view scene, std::string_view body) {
  return "<color=yellow>" + std::string(date) + "</color>-<color=red>" + std::string(scene) + "</color>： " +
         std::string(body) + "\n";
}

TEST_F(LifeRecordTest, EveryKindIsWrittenAndRendered) {
  // LifeEntry::Now takes its date from here; "10:3" is stored as it stands and rendered as year
  // 10, month 3.
  GlobalData::Data.DataTime = "10:3";
  const struct {
    LifeKind kind;
    // Without a second person the entry keeps its colon, as in "7:", so the field count stays the
    // same.
    std::optional<int> second;
    // What the extra means depends on the kind: a skill id for Study, a person id for ChildBorn,
    // name:count for goods, which is shown as name*count, and plain text for Find and Loss.
    std::optional<std::string> extra;
    const char* written;
    const char* body;
  } cases[] = {
      {LifeKind::Greeting, 9, {}, "寒暄,10:3,2:4,7:9#", "林青和沈月华相谈甚欢，喜不自胜"},
      {LifeKind::Insult, 9, {}, "羞辱,10:3,2:4,7:9#", "林青和沈月华话不投机，不欢而散"},
      {LifeKind::FriendlyVisit, 9, {}, "寻亲,10:3,2:4,7:9#", "林青思念起沈月华，彻夜难眠，决定拜访"},
      {LifeKind::RevengeVisit, 9, {}, "寻仇,10:3,2:4,7:9#", "林青想起了和沈月华之间的仇恨，彻夜难眠，决定寻仇"},
      {LifeKind::Spar, 9, {}, "切磋,10:3,2:4,7:9#", "林青和沈月华比试切磋，双方各有所得"},
      {LifeKind::Idle, {}, {}, "无事,10:3,2:4,7:#", "林青摸了个鱼"},
      {LifeKind::Fall, {}, {}, "意外,10:3,2:4,7:#", "林青走路不小心摔了一跤，受了点轻伤"},
      {LifeKind::Study, {}, "31", "学习,10:3,2:4,7:,31#", "林青努力学习了流云剑法，提升了自己的实力"},
      {LifeKind::Work, {}, {}, "工作,10:3,2:4,7:#", "林青努力工作，提升了声望"},
      {LifeKind::Hunt, {}, {}, "打野,10:3,2:4,7:#", "林青外出历练，赚取了金币"},
      {LifeKind::Purchase, {}, "铁剑:2", "购买,10:3,2:4,7:,铁剑:2#", "林青花费了大量的金钱与精力，获得了铁剑*2"},
      {LifeKind::Attack, 9, {}, "袭击,10:3,2:4,7:9#", "林青袭击了沈月华"},
      {LifeKind::Marriage, 9, {}, "结婚,10:3,2:4,7:9#", "林青和沈月华结为伴侣"},
      {LifeKind::Friendship, 9, {}, "结交,10:3,2:4,7:9#", "林青和沈月华成为好友"},
      {LifeKind::Unfriend, 9, {}, "断交,10:3,2:4,7:9#", "因为种种原因，林青和沈月华割袍断义，恩断义绝"},
      {LifeKind::Enmity, 9, {}, "结仇,10:3,2:4,7:9#", "林青和沈月华结下了仇怨"},
      {LifeKind::Reconcile, 9, {}, "断仇,10:3,2:4,7:9#", "在时间的洗刷下，林青和沈月华之间的仇恨烟消云散"},
      {LifeKind::Gift, 9, "桂花糕:3", "赠送,10:3,2:4,7:9,桂花糕:3#", "林青给沈月华赠送了桂花糕*3"},
      {LifeKind::Robbery, 9, "桂花糕:3", "抢夺,10:3,2:4,7:9,桂花糕:3#", "林青抢走了沈月华的桂花糕*3"},
      {LifeKind::Help, 9, {}, "帮助,10:3,2:4,7:9#", "林青帮助沈月华治疗，减轻身上的伤势"},
      {LifeKind::Find, {}, "玉佩*1", "奇遇,10:3,2:4,7:,玉佩*1#", "林青受到上天眷顾，意外捡到玉佩*1"},
      {LifeKind::Loss, {}, "玉佩*1", "遗失,10:3,2:4,7:,玉佩*1#", "林青意外遗失了玉佩*1"},
      {LifeKind::Theft, 9, "桂花糕:3", "偷窃,10:3,2:4,7:9,桂花糕:3#", "林青偷取了沈月华的桂花糕*3"},
      {LifeKind::TheftCaught, 9, "桂花糕:3", "偷窃被发现,10:3,2:4,7:9,桂花糕:3#", "林青尝试偷窃沈月华，但是被发现了~"},
      {LifeKind::Procreation, 9, {}, "繁衍,10:3,2:4,7:9#", "林青和沈月华商量着要个孩子"},
      {LifeKind::Death, {}, {}, "死亡,10:3,2:4,7:#", "林青死了"},
      {LifeKind::Lightning, {}, {}, "被雷劈了,10:3,2:4,7:#", "林青不小心被雷劈了"},
      {LifeKind::PlayerHeals, {}, {}, "主角治疗,10:3,2:4,7:#", "在林青的帮助下，治疗了身上的伤势"},
      {LifeKind::Birth, {}, {}, "出生,10:3,2:4,7:#", "林青出生了"},
      {LifeKind::ChildBorn, 9, "12", "孩子出生,10:3,2:4,7:9,12#", "林青和沈月华的孩子出生了，取名为林小满"},
      {LifeKind::Childhood, {}, {}, "年幼,10:3,2:4,7:#", "接受八年义务教育中..."},
      {LifeKind::Pregnancy, 9, {}, "怀孕,10:3,2:4,7:9#", "林青有喜了！"},
      {LifeKind::Shaming, 9, {}, "欺辱,10:3,2:4,7:9#", "林青当众羞辱了沈月华一番"},
  };
  // A new kind without a row here stops the test, so its stored word and its sentence cannot go in
  // untested.
  ASSERT_EQ(std::size(cases), size_t(kLifeKindCount));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    NpcInfo first, second;
    // Both people get the same text, in which 7 stays the first person. The second one's record
    // therefore tells the event from the first one's side as well.
    AppendExperience(first, second, LifeEntry::Now(c.kind, 2, 4, 7, c.second, c.extra));
    EXPECT_EQ(first.Experience, c.written);
    EXPECT_EQ(second.Experience, c.written);
    EXPECT_EQ(Render(first.Experience), Line("10年3月", "落霞镇", c.body));
  }
}

TEST_F(LifeRecordTest, TheNewestEntryComesFirstAndUnknownKindsLeaveNoLine) {
  EXPECT_EQ(Render(""), "");
  EXPECT_EQ(Render("寒暄,3:5,2:4,7:9#"), Line("3年5月", "落霞镇", "林青和沈月华相谈甚欢，喜不自胜"));
  // The middle entry has a kind that the renderer does not know. It is dropped without an empty
  // line, and the entries on both sides of it still appear.
  EXPECT_EQ(Render("寒暄,3:5,2:4,7:9#闲聊,3:6,2:4,7:9#死亡,3:7,4:1,9:#"),
            Line("3年7月", "云栖山", "沈月华死了") + Line("3年5月", "落霞镇", "林青和沈月华相谈甚欢，喜不自胜"));
}

// The record stores the child's id, 12, and not the name given at birth, so a later change of name
// also changes how old entries read.
TEST_F(LifeRecordTest, AChildIsNamedAsTheRegistryNamesItNow) {
  const std::string record = "孩子出生,4:1,2:4,9:7,12#";
  people[12]->Ming = "长庚";
  EXPECT_EQ(Render(record), Line("4年1月", "落霞镇", "沈月华和林青的孩子出生了，取名为林长庚"));
}

// An entry is dropped when fields are missing or an id is not a number. It is kept, with a gap in
// the sentence, when the date is empty, an id is unknown or the extra is missing or unusable. A
// last entry without its '#' is still rendered.
TEST_F(LifeRecordTest, ADamagedRecordRendersWhatItCan) {
  const std::string good = "死亡,3:7,4:1,9:#";
  const std::string goodLine = Line("3年7月", "云栖山", "沈月华死了");
  const struct {
    const char* piece;
    const char* line;  // the rendered line of the piece, or "" for none
  } cases[] = {
      {"##", ""},
      {"寒暄#", ""},
      {"寒暄,3:5#", ""},
      {",,,#", ""},
      {"寒暄,3:5,x:4,7:9#", ""},
      {"寒暄,3:5,2:4,七:9#", ""},
      {"寒暄,3:5,2:4,7:九#", ""},
      {"寒暄,3:5,2:4,7:9", "<color=yellow>3年5月</color>-<color=red>落霞镇</color>： 林青和沈月华相谈甚欢，喜不自胜\n"},
      {"寒暄,,2,7:#", "<color=yellow>年月</color>-<color=red>落霞镇</color>： 林青和相谈甚欢，喜不自胜\n"},
      {"寒暄,3:5,99:1,70:90#", "<color=yellow>3年5月</color>-<color=red></color>： 和相谈甚欢，喜不自胜\n"},
      {"学习,3:5,2:4,7:,剑#",
       "<color=yellow>3年5月</color>-<color=red>落霞镇</color>： 林青努力学习了，提升了自己的实力\n"},
      {"学习,3:5,2:4,7:,404#",
       "<color=yellow>3年5月</color>-<color=red>落霞镇</color>： 林青努力学习了，提升了自己的实力\n"},
      {"孩子出生,3:5,2:4,7:9#",
       "<color=yellow>3年5月</color>-<color=red>落霞镇</color>： 林青和沈月华的孩子出生了，取名为\n"},
      {"赠送,3:5,2:4,7:9#", "<color=yellow>3年5月</color>-<color=red>落霞镇</color>： 林青给沈月华赠送了\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.piece);
    const std::string record = good + c.piece;
    // The sound entry comes first in the record and so last in the text; it must survive whatever
    // follows it.
    const std::string expected = std::string(c.line) + goodLine;
    EXPECT_EQ(Render(record), expected);
  }
}

TEST_F(LifeRecordTest, NamesReadAsTypedInsideTheColouredText) {
  people[9]->Ming = "<color=red>月华";
  const std::string text = Render("袭击,3:5,2:4,7:9#");
  // The scene name is wrapped in the same red tag, so the search is for the tag joined directly to
  // the person's name.
  EXPECT_EQ(text.find("<color=red>月华"), std::string::npos);
  EXPECT_NE(text.find("月华"), std::string::npos);
}

TEST_F(LifeRecordTest, TheGameFindsTheDeadToo) {
  auto list = std::make_shared<NpcInfoList>();
  // Marked dead before the registry is filled, so the lookup must not be limited to the living.
  people[7]->Die = true;
  list->NpcInfos = {people[7], people[9]};
  NpcInfoListMg::Init(list);
  const std::string text = ExperienceCoverTool::ExperienceToString("袭击,3:5,2:4,7:9#");
  // The registry outlives the test; an empty list keeps these two people out of the tests that
  // follow.
  NpcInfoListMg::Init(std::make_shared<NpcInfoList>());
  EXPECT_NE(text.find("林青袭击了沈月华"), std::string::npos) << text;
}

// Covers a missing second person, ids of 0, negative ids and a kind outside the table, which must
// all come back unchanged.
TEST(LifeEntry, ReadsBackWhatItWrites) {
  const LifeEntry entries[] = {
      {"寒暄", "3:5", 2, 4, 7, 9, {}},
      {"无事", "12:1", 0, 0, 3, {}, {}},
      {"学习", "1:1", 18, 2, 3, {}, "44"},
      {"赠送", "2:11", 5, 3, 1, 8, "桂花糕:3"},
      {"闲聊", "1:2", 1, 1, -2, -3, "未知的种类也照样保留"},
  };
  for (const LifeEntry& e : entries) {
    const std::string text = e.ToString();
    ASSERT_EQ(text.back(), '#');
    // Parse takes an entry without its closing '#', so that last character is cut off first.
    EXPECT_EQ(LifeEntry::Parse(std::string_view(text).substr(0, text.size() - 1)), e) << text;
  }
}

// A comma or '#' inside the extra would be read as a separator, so both are replaced by their
// full-width forms when written. The original characters do not come back on reading.
TEST(LifeEntry, ATextFieldCannotSplitTheRecord) {
  LifeEntry e{"奇遇", "3:5", 2, 4, 7, {}, "剑,与#书"};
  const std::string text = e.ToString();
  EXPECT_EQ(text, "奇遇,3:5,2:4,7:,剑，与＃书#");
  EXPECT_EQ(LifeEntry::ItemExtra("金,银#", 2), "金，银＃:2");
}

// A limit of 100 leaves 99 entries: the 100 entries written here lose their oldest, and a record
// of 99 comes back as it is.
TEST(ExperienceCoverTool, SplitKeepsTheNewestPieces) {
  std::string record;
  for (int i = 1; i <= 100; ++i) record += "无事,1:1,1:1," + std::to_string(i) + ":#";
  const std::string kept = ExperienceCoverTool::Split(record, 100);
  // The comma before and the colon after the 2 keep the search from matching 12 or 20, so the
  // expected text starts exactly at the second entry.
  EXPECT_EQ(kept, record.substr(record.find("无事,1:1,1:1,2:#")));
  EXPECT_EQ(kept.rfind("无事,1:1,1:1,100:#"), kept.size() - std::string("无事,1:1,1:1,100:#").size());

  const std::string ninetyNine = record.substr(record.find("无事,1:1,1:1,2:#"));
  EXPECT_EQ(ExperienceCoverTool::Split(ninetyNine, 100), ninetyNine);
  // The empty piece between two '#' uses up room under the limit but is not written back. That is
  // why b is lost here and only c and d remain.
  EXPECT_EQ(ExperienceCoverTool::Split("a#b##c#d#", 4), "c#d#");
  EXPECT_EQ(ExperienceCoverTool::Split("", 100), "");
}

TEST(ExperienceCoverTool, OnlyAVisitAsTheNewestEntryIsFollowedUp) {
  using Latest = std::optional<std::array<std::string, 2>>;
  const struct {
    const char* record;
    Latest latest;
  } cases[] = {
      {"", std::nullopt},
      {"寻亲,1:2,3:4,5:6", std::nullopt},
      {"寻仇,1:1,1:1,5:6#寻亲,1:2,3:4,5:8#", Latest{{"寻亲", "5:8"}}},
      {"寻仇,1:2,3:4,5:6#", Latest{{"寻仇", "5:6"}}},
      {"寻仇,1:1,1:1,5:6#寒暄,1:2,3:4,6:5#", std::nullopt},
      {"寻仇#", std::nullopt},
      // The newest entry is the piece before the last '#', whatever trails it or stands before it.
      {"寻亲,1:2,3:4,5:8#寒暄,1:2", Latest{{"寻亲", "5:8"}}},
      {"#寻仇,1:2,3:4,5:6#", Latest{{"寻仇", "5:6"}}},
      {"寻仇,1:2,3:4,5:6##", std::nullopt},
      {"#", std::nullopt},
  };
  // The result holds the kind and the untouched text of the two ids, such as "5:8". An older visit
  // does not count once another finished entry follows it.
  for (const auto& c : cases) EXPECT_EQ(ExperienceCoverTool::GetLatestExperience(c.record), c.latest) << c.record;
}

}  // namespace
}  // namespace xh
