// Every working buff acting in a real battle: the shipped buff definitions, given by skills that fighters use in
// their turns, triggered by the controller's own events and counted down by the real fixed step.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/buffs/buff_manager.h"
#include "battle/fight_fixture.h"
#include "platform/io/files.h"
#include "platform/io/resources.h"

namespace xh::testing_battle {
namespace {

// Stream output keeps numbers short: 0.5 becomes 0.5 and 2 becomes 2, where std::to_string would
// write six decimals.
std::string Num(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

/// A skill-buff entry as a skill file writes it; `more` adds members.
std::string Gives(int buff, SkillBuffTarget to, float time, int num, const std::string& more = "") {
  return "{\"Buff\": " + std::to_string(buff) + ", \"BuffTarget\": " + std::to_string(int(to)) +
         ", \"BuffTime\": " + Num(time) + ", \"BuffNum\": " + std::to_string(num) + more + "}";
}
// Starts with a comma, as do Params, kLasting and kKept, because the result is appended behind the
// last member that Gives writes. Several can be chained in this way.
std::string Modifier(AttrType attr, BuffAddType kind, float amount) {
  return ", \"BuffAddAttrType\": " + std::to_string(int(attr)) + ", \"BuffAddType\": " + std::to_string(int(kind)) +
         ", \"BuffAddValue\": " + Num(amount);
}
// The first value gets just its opening quote and later ones a comma before it, so ad:0.3 and
// ap:0.2 become a list of two strings. Values are not escaped and must not contain quotes.
std::string Params(const std::vector<std::string>& value) {
  std::string s = ", \"Value\": [";
  for (size_t i = 0; i < value.size(); ++i) s += (i ? ", \"" : "\"") + value[i] + "\"";
  return s + "]";
}
constexpr const char* kLasting = R"(, "Forever": true)";
constexpr const char* kKept = R"(, "CanClear": false)";

std::string Step(const std::string& effect, const std::string& value, float wait = 0.1f) {
  return R"({"effectTime": )" + Num(wait) + R"(, "value": ")" + value + R"(", "effect": ")" + effect + "\"}";
}
// An empty list gives an empty string, so a skill without steps or without buffs still has a valid
// empty array in its file.
std::string Joined(const std::vector<std::string>& parts) {
  std::string s;
  for (size_t i = 0; i < parts.size(); ++i) s += (i ? ", " : "") + parts[i];
  return s;
}

/// A skill file: header members after the name, effect steps and skill-buff entries.
Resources::Asset SkillFile(int id, const std::string& name, const std::string& property,
                           const std::vector<std::string>& steps, const std::vector<std::string>& buffs) {
  const std::string n = std::to_string(id);
  return {n, n + ".json",
          R"({"Property": {"Id": )" + n + R"(, "Name": ")" + name + "\"" + property + R"(}, "Effect": {"effects": [)" +
              Joined(steps) + R"(], "SkillBuffs": [)" + Joined(buffs) + "]}}"};
}
/// Never misses; aims at one enemy unless the property says otherwise.
constexpr const char* kSure = R"(, "HitRate": 101)";
// Target 3 is the caster itself, target 0 one fighter of the caster's own side. Each constant is a
// complete property text, so it replaces kSure and has to repeat the hit rate.
constexpr const char* kOnSelf = R"(, "HitRate": 101, "SkillTarget": 3)";
constexpr const char* kOnOurs = R"(, "HitRate": 101, "SkillTarget": 0)";
constexpr int kKill = 290;  // true damage past any HP

// Fixture for battles whose turns are written by the test. A test loads its skills, starts the
// fight and then calls TurnOf, which stores an action, makes the fighter ready and runs frames.
// When the battle hands that fighter its turn, Play takes the stored action and performs it.
class BuffBattle : public BattleTest {
 protected:
  BuffBattle() {
    BuffInfo::Load(Resources::LoadFolder(XINHUO_BUFF_ASSETS), "BuffAssets");
    // Both sides' turns end in Play, so TurnOf works the same for a fighter of either side.
    OnPlayerTurn = [this](Hero* h) { Play(h); };
    enemyTurn = [this](Hero* h) { Play(h); };
  }

  /// The normal attack and sleep, the test's own skills and these shipped ones.
  static void Skills(std::vector<Resources::Asset> own, const std::vector<int>& shipped = {}) {
    // The list is taken by value, so these additions stay local. The normal attack has id 1 and
    // the sleep id 3, so a test's own skills use other ids.
    own.push_back(SkillAsset(1));
    own.push_back(SkillAsset(3, R"(, "SkillTarget": 3)"));
    own.push_back(SkillFile(kKill, "斩", kSure, {Step("SE_Damage_True", "constvalue:100000")}, {}));
    for (int id : shipped) {
      char file[32];
      // Shipped files have three digits in their names: 43 is read from skill_043.json. A missing
      // file throws, so a test does not go on without the skill it is about.
      std::snprintf(file, sizeof file, "skill_%03d.json", id);
      const auto text = ReadText(std::filesystem::path(XINHUO_SKILL_ASSETS) / file);
      if (!text) throw std::runtime_error(std::string("no shipped ") + file);
      own.push_back({std::to_string(id), file, *text});
    }
    SkillInfo::Load(own, "SkillAssets");
  }
  // Casts directly, without choosing or aiming: the caller names the targets and no cells are
  // passed. An action may call it several times within one turn.
  static void Use(int skill, Hero* caster, std::vector<Hero*> targets) {
    SkillManager::Instance->ExecuteSkill(std::make_shared<SimpleSkill>(skill, 1, 0), caster, std::move(targets),
                                         nullptr);
  }

  /// A whole turn of one fighter, played by `what` (a sleep by default); returns when it has ended.
  void TurnOf(Hero* hero, std::function<void(Hero*)> what = nullptr) {
    // The action must be stored before the fighter is made ready, because the turn can be handed
    // out in the very next frame.
    actor_ = hero;
    play_ = what ? std::move(what) : [](Hero* h) { Use(3, h, {h}); };
    FightManager::Instance->Ready(hero);
    Frame();
    // Waits for two things: the action has been taken, and the pause that lasts while it runs is
    // over. The limit of 600 frames turns a hang into a failure, and the two checks below tell
    // which of the two did not happen.
    for (int i = 0; i < 600 && (play_ || GlobalData::ActionPause); ++i) Frame();
    ASSERT_FALSE(play_) << hero->HeroInfo->Name << " got no turn";
    ASSERT_FALSE(GlobalData::ActionPause) << hero->HeroInfo->Name << "'s turn did not end";
  }
  void Play(Hero* hero) {
    // A fighter whose bar fills by itself may get a turn while another is awaited; it does nothing
    // and the stored action stays for its owner.
    if (hero != actor_ || !play_) return;
    auto what = std::move(play_);
    // Cleared before the call, since a moved-from std::function has no specified content and
    // TurnOf reads an empty play_ as a turn that was handed out. It also keeps the action from
    // running twice.
    play_ = nullptr;
    what(hero);
  }

  static BuffManager& Buffs() { return *BuffManager::Instance; }
  // Null when the fighter does not hold the buff. A buff that has ended is still found until a
  // step removes it, so tests read IsOver as well.
  static IBuffer* Held(Hero* h, int id) { return Buffs().GetBufferFromHero(h, id); }
  // Matches a part of the text, so a short fragment such as 受到 covers the bleed and the poison
  // lines alike.
  static bool Logged(const std::string& line) { return BattleLogText().find(line) != std::string::npos; }
  static int Hp(Hero* h) { return h->HeroInfo->CurrentHp; }

 private:
  Hero* actor_ = nullptr;
  // Empty when no action is waiting to be performed.
  std::function<void(Hero*)> play_;
};

TEST_F(BuffBattle, AStunStandsTheBarStillUntilItsPeriodEndsEvenWhenGivenForEver) {
  Skills({SkillFile(200, "击晕", kSure, {}, {Gives(kStunBuffId, SkillBuffTarget::enemy, 2, 0, kLasting)})});
  FightManager& fm = Fight({Fighter(1, "我", 100, 0, {0})}, {Fighter(0, "敌", 100, 1000, {0})});
  Hero* me = fm.HeroList[0];
  Hero* foe = fm.HeroList2[0];
  // Lets the enemy's bar rise first, so that standing still can be told from a bar that never
  // moved. Our fighter has speed 0 and acts just when TurnOf makes it ready.
  Frames(0.5);
  TurnOf(me, [&](Hero* h) { Use(200, h, {foe}); });
  EXPECT_TRUE(foe->IsStop);
  EXPECT_TRUE(Shows(foe, "眩晕了"));
  EXPECT_TRUE(Logged("敌眩晕了"));
  const float stood = foe->ActionValue();
  EXPECT_GT(stood, 0.1f);
  Frames(1.0);
  EXPECT_FLOAT_EQ(foe->ActionValue(), stood);
  Frames(0.7);
  EXPECT_FALSE(foe->IsStop);
  EXPECT_TRUE(Shows(foe, "不晕了"));
  EXPECT_TRUE(Logged("敌不晕了"));
  EXPECT_GT(foe->ActionValue(), stood + 0.02f) << "the bar fills again";
  EXPECT_EQ(Held(foe, kStunBuffId), nullptr);
  EXPECT_EQ(Errors(), 0);
}

// Ending a buff and removing it are two steps. The removing skill marks the silence as over, but
// the entry stays with its holder while the turn runs, and the silence still counts until a step
// outside a turn clears it.
TEST_F(BuffBattle, ASilenceIsKnownByItsNameUntilTheStepAfterItIsEnded) {
  Skills({SkillFile(201, "噤声", kSure, {}, {Gives(2, SkillBuffTarget::enemy, 10, 1)}),
          SkillFile(202, "解禁", kSure, {Step("SE_RemoveBuff", "target:single:2")}, {})});
  FightManager& fm = Fight({Fighter(1, "我", 100, 0, {0})}, {Fighter(0, "敌", 100, 0, {0})});
  Hero* me = fm.HeroList[0];
  Hero* foe = fm.HeroList2[0];
  TurnOf(me, [&](Hero* h) { Use(201, h, {foe}); });
  EXPECT_TRUE(Silenced(foe));
  EXPECT_FALSE(Silenced(me));
  EXPECT_TRUE(Shows(foe, "沉默"));
  bool duringTheTurn = false;
  TurnOf(me, [&](Hero* h) {
    Use(202, h, {foe});
    // Silenced is asked first; it being true means the buff is still held, so the pointer behind
    // it can be read.
    duringTheTurn = Silenced(foe) && Held(foe, 2)->IsOver;
  });
  EXPECT_TRUE(duringTheTurn) << "an ended silence holds until the next unpaused step";
  Frames(0.05);
  EXPECT_FALSE(Silenced(foe));
  EXPECT_TRUE(Shows(foe, "沉默解除"));
}

TEST_F(BuffBattle, AnAttributeChangeAndASlowActThroughTheEffectiveAttributesWhileTheyLast) {
  Skills({SkillFile(
              203, "振奋", kOnSelf, {},
              {Gives(3, SkillBuffTarget::myself, 1, 2, Modifier(AttrType::AttackDamage, BuffAddType::percent, 0.5f))}),
          SkillFile(204, "缠绕", kSure, {},
                    {Gives(8, SkillBuffTarget::enemy, 1, 3, Modifier(AttrType::Speed, BuffAddType::percent, -0.5f))})});
  auto mine = Fighter(1, "我", 100, 0, {0});
  mine->AttackDamage = 100;
  FightManager& fm = Fight({mine}, {Fighter(0, "敌", 100, 1000, {0})});
  Hero* me = fm.HeroList[0];
  Hero* foe = fm.HeroList2[0];
  // Measures how far the bar rises in half a second. The free value is taken before the slow, and
  // later values are compared with it as a ratio, so the length of the bar does not matter.
  const auto filled = [&] {
    const float before = foe->ActionValue();
    Frames(0.5);
    return foe->ActionValue() - before;
  };
  // One cell: 5 % faster, which the slow's -50 % joins before it applies.
  EXPECT_EQ(EffectiveAttributes(foe)->Speed, 1050);
  const float free = filled();
  TurnOf(me, [&](Hero* h) {
    Use(203, h, {h});
    Use(204, h, {foe});
  });
  EXPECT_EQ(EffectiveAttributes(me)->AttackDamage, 150);
  // The percentages add up first: 5 - 50 = -45 %, so 1000 becomes 550. Applied one after the other
  // they would give 525, outside the tolerance of 1.
  EXPECT_NEAR(EffectiveAttributes(foe)->Speed, 550, 1);
  EXPECT_NEAR(filled() / free, 550.0 / 1050, 0.06) << "the bar reads the slowed speed";
  // Longer than the two and three periods of one second that the buffs were given, so both have
  // run out and the base values must be back exactly.
  Frames(3);
  EXPECT_EQ(Held(me, 3), nullptr);
  EXPECT_EQ(Held(foe, 8), nullptr);
  EXPECT_EQ(EffectiveAttributes(me)->AttackDamage, 100);
  EXPECT_EQ(EffectiveAttributes(foe)->Speed, 1050);
  EXPECT_NEAR(filled() / free, 1, 0.06);
}

TEST_F(BuffBattle, ABleedTakesFivePercentOfTheMaximumAtEachActionOfItsHolderAndNothingFromTheInvulnerable) {
  Skills({SkillFile(205, "放血", kSure, {}, {Gives(7, SkillBuffTarget::enemy, 30, 1)}),
          SkillFile(206, "金身", kSure, {}, {Gives(kGodBuffId, SkillBuffTarget::enemy, 30, 1)})});
  FightManager& fm = Fight({Fighter(1, "我", 1000, 0, {0})}, {Fighter(0, "敌", 1000, 0, {0})});
  Hero* me = fm.HeroList[0];
  Hero* foe = fm.HeroList2[0];
  const auto attack = [&](Hero* target) { return [target](Hero* h) { Use(1, h, {target}); }; };
  TurnOf(me, [&](Hero* h) { Use(205, h, {foe}); });
  EXPECT_TRUE(Shows(foe, "流血了"));
  EXPECT_TRUE(Logged("敌流血了"));
  TurnOf(me, attack(foe));
  EXPECT_EQ(Hp(foe), 1000) << "another fighter's action does not bleed the holder";
  // The bleed is counted from the maximum, not from what is left: 5 % of 1000 is 50 both times,
  // where 5 % of the remaining 950 would be less.
  for (const int left : {950, 900}) {
    TurnOf(foe, attack(me));
    EXPECT_EQ(Hp(foe), left);
  }
  EXPECT_TRUE(Shows(foe, "流血:50"));
  EXPECT_TRUE(Logged("敌受到流血伤害50"));
  // The bleed is still on the holder when the invulnerability is added, so the holder's next
  // action triggers it and it has to be refused: HP stays at 900.
  TurnOf(me, [&](Hero* h) { Use(206, h, {foe}); });
  TurnOf(foe, attack(me));
  EXPECT_EQ(Hp(foe), 900);
  EXPECT_TRUE(Shows(foe, "无效"));
}

// The damage follows the stacks still held. With 200 attack power a stack is worth 20, so three,
// two and one stacks take 60, 40 and 20. A resistance of 25 leaves 100/125, or 80 %, of each: 48,
// 32 and 16.
TEST_F(BuffBattle, APoisonOfThreeStacksHurtsSixtyFortyAndTwentyThroughTheHoldersMagicResistance) {
  Skills(
      {SkillFile(207, "毒雾", R"(, "HitRate": 101, "SkillTarget": 6)", {}, {Gives(6, SkillBuffTarget::enemy, 1, 3)})});
  auto mine = Fighter(1, "我", 100, 0, {0});
  mine->AttackPower = 200;
  auto hard = Fighter(0, "乙", 1000, 0, {2});
  hard->PowerDamage_Resist = 25;
  FightManager& fm = Fight({mine}, {Fighter(0, "甲", 1000, 0, {0}), hard});
  Hero* me = fm.HeroList[0];
  Hero* plain = fm.HeroList2[0];
  Hero* resisting = fm.HeroList2[1];
  TurnOf(me, [&](Hero* h) { Use(207, h, fm.HeroList2); });
  EXPECT_TRUE(Logged("甲中毒了"));
  std::vector<int> plainHits, resistingHits;
  int plainHp = Hp(plain), resistingHp = Hp(resisting);
  // Records the loss frame by frame until neither fighter holds the poison, so the lists show the
  // single hits and their order and not just the sum. The limit ends the loop if the poison should
  // stay.
  for (int i = 0; i < 300 && (Held(plain, 6) || Held(resisting, 6)); ++i) {
    Frame();
    if (Hp(plain) != plainHp) plainHits.push_back(plainHp - Hp(plain));
    if (Hp(resisting) != resistingHp) resistingHits.push_back(resistingHp - Hp(resisting));
    plainHp = Hp(plain);
    resistingHp = Hp(resisting);
  }
  EXPECT_EQ(plainHits, (std::vector<int>{60, 40, 20}));
  EXPECT_EQ(resistingHits, (std::vector<int>{48, 32, 16})) << "100/125 of each";
  EXPECT_TRUE(Logged("甲受到毒伤60"));
  EXPECT_TRUE(Logged("乙受到毒伤16"));
  EXPECT_TRUE(Logged("甲中毒结束"));
}

TEST_F(BuffBattle, TheInvulnerableTakeNoHitBleedOrPoisonUntilTheirBuffEnds) {
  Skills({SkillFile(205, "放血", kSure, {}, {Gives(7, SkillBuffTarget::enemy, 30, 1)}),
          SkillFile(207, "毒针", kSure, {}, {Gives(6, SkillBuffTarget::enemy, 1, 2)}),
          SkillFile(206, "金身", kSure, {}, {Gives(kGodBuffId, SkillBuffTarget::enemy, 4, 0)}),
          SkillFile(208, "重击", kSure, {Step("SE_Damage", "1")}, {})});
  auto mine = Fighter(1, "我", 1000, 0, {0});
  mine->AttackDamage = 100;
  mine->AttackPower = 100;
  FightManager& fm = Fight({mine}, {Fighter(0, "敌", 1000, 0, {0})});
  Hero* me = fm.HeroList[0];
  Hero* foe = fm.HeroList2[0];
  // Invulnerability goes first, so the bleed and the poison land on a fighter who is already
  // protected. They are still accepted as buffs; it is their damage that fails.
  TurnOf(me, [&](Hero* h) {
    Use(206, h, {foe});
    Use(205, h, {foe});
    Use(207, h, {foe});
  });
  TurnOf(me, [&](Hero* h) { Use(208, h, {foe}); });
  EXPECT_TRUE(Shows(foe, "无效"));
  TurnOf(foe, [&](Hero* h) { Use(1, h, {me}); });
  Frames(2);
  EXPECT_EQ(Held(foe, 6), nullptr) << "the poison ran out on the invulnerable";
  EXPECT_EQ(Hp(foe), 1000);
  // No damage line of a bleed or a poison was written, not even one with an amount of zero.
  EXPECT_FALSE(Logged("受到"));
  Frames(1.5);
  ASSERT_EQ(Held(foe, kGodBuffId), nullptr);
  // The same hit after the protection has ended takes its full 100, which shows that the earlier
  // one was stopped by the buff and not by weak numbers.
  TurnOf(me, [&](Hero* h) { Use(208, h, {foe}); });
  EXPECT_EQ(Hp(foe), 900);
}

TEST_F(BuffBattle, ASkillChangeSwapsSkillsWhileASummonStandsAndTakesTheSwapBackWhenItGoes) {
  // The first parameter is the condition, a summon named 木人 standing; the second is the effect,
  // swapping skill 5 for skill 6 while the condition holds.
  Skills({SkillFile(209, "机变", kOnSelf, {},
                    {Gives(12, SkillBuffTarget::myself, 1, 1,
                           std::string(kLasting) + Params({"T:gameobject:call_木人", "R:cskill:5,6"}))}),
          SkillFile(5, "旧招", kSure, {}, {}), SkillFile(6, "新招", kSure, {}, {})});
  auto mine = Fighter(1, "我", 100, 0, {0});
  // The old skill is learned with a cooldown of 3, so the check for 0 below shows that the new
  // skill does not take it over.
  mine->Skills->push_back(std::make_shared<SimpleSkill>(5, 1, 3));
  FightManager& fm = Fight({mine}, {Fighter(0, "敌", 100, 0, {0})});
  Hero* me = fm.HeroList[0];
  SkillManager& skills = *SkillManager::Instance;
  const auto knows = [&](int id) { return skills.HeroHaveSkillOrNot(me, id); };
  TurnOf(me, [&](Hero* h) { Use(209, h, {h}); });
  TurnOf(me);
  EXPECT_TRUE(knows(5) && !knows(6)) << "no summon yet";
  Hero* dummy = fm.AddHeroInFighting(Fighter(0, "木人", 100, 0, {5}), me, 1);
  // The condition is looked at around the holder's actions, so a further turn passes after the
  // summon appears, and again after it is removed, before the skills are compared.
  TurnOf(me);
  EXPECT_TRUE(knows(6) && !knows(5));
  for (const auto& s : *me->HeroInfo->Skills) {
    if (s->Id == 6) {
      EXPECT_EQ(s->CD, 0);
    }
  }
  fm.RemoveHeroInFighting(dummy);
  TurnOf(me);
  EXPECT_TRUE(knows(5) && !knows(6)) << "the summon gone, the old skill is back";
}

TEST_F(BuffBattle, ABuffChangeKeepsATauntOnItsHolderWhileNoSummonStandsAndTakesItWithIt) {
  // The reverse condition of the skill change: the effect holds while no 木人 stands. Unlike there,
  // one frame without any action is enough to apply it.
  Skills({SkillFile(210, "金刚怒目", kOnSelf, {},
                    {Gives(13, SkillBuffTarget::myself, 1, 2, Params({"T:nogameobject:call_木人", "R:addbuff:10"}))})});
  FightManager& fm = Fight({Fighter(1, "我", 100, 0, {0})}, {Fighter(0, "敌", 100, 0, {0})});
  Hero* me = fm.HeroList[0];
  TurnOf(me, [&](Hero* h) { Use(210, h, {h}); });
  Frame();
  ASSERT_NE(Held(me, kTauntBuffId), nullptr);
  // The taunt has no end of its own. It depends entirely on the buff change that gave it, which
  // must take it back.
  EXPECT_TRUE(Held(me, kTauntBuffId)->Forever);
  Hero* dummy = fm.AddHeroInFighting(Fighter(0, "木人", 100, 0, {5}), me, 1);
  // Three seconds are more than the two periods of one second the buff was given. The count still
  // being 2 afterwards shows that its time stands still while the condition fails.
  Frames(3);
  EXPECT_EQ(Held(me, kTauntBuffId), nullptr) << "a summon stands: the taunt is taken back";
  ASSERT_NE(Held(me, 13), nullptr) << "and the buff change does not count down";
  EXPECT_EQ(Held(me, 13)->CurrNum, 2);
  fm.RemoveHeroInFighting(dummy);
  Frame();
  EXPECT_NE(Held(me, kTauntBuffId), nullptr);
  // With the summon gone the countdown runs again, and 2.5 seconds cover both periods.
  Frames(2.5);
  EXPECT_EQ(Held(me, 13), nullptr);
  EXPECT_EQ(Held(me, kTauntBuffId), nullptr) << "its end takes the taunt along";
}

TEST_F(BuffBattle, HpAndMpBuffsRestoreAShareOfTheMaximaAtEachActionOfTheHolder) {
  Skills(
      {SkillFile(211, "调息", kOnSelf, {},
                 {Gives(14, SkillBuffTarget::myself, 30, 1, Modifier(AttrType::None, BuffAddType::percent, 0.1f)),
                  Gives(15, SkillBuffTarget::myself, 30, 1, Modifier(AttrType::None, BuffAddType::percent, 0.2f))})});
  FightManager& fm = Fight({Fighter(1, "我", 1000, 0, {0})}, {Fighter(0, "敌", 100, 0, {0})});
  Hero* me = fm.HeroList[0];
  Hero* foe = fm.HeroList2[0];
  // Both values start well below their maxima, so no restoring is cut off by a cap.
  me->HeroInfo->CurrentHp = 500;
  me->HeroInfo->CurrentMp = 10;
  TurnOf(me, [&](Hero* h) { Use(211, h, {h}); });
  EXPECT_EQ(Hp(me), 500) << "the buffs come after the action that gives them";
  for (const int hp : {600, 700}) {
    TurnOf(me, [&](Hero* h) { Use(1, h, {foe}); });
    EXPECT_EQ(Hp(me), hp);
  }
  // Two actions raised the MP from 10 to 30, that is 10 each time, a fifth of a maximum of 50. HP
  // rises by a tenth of 1000 in the same two actions.
  EXPECT_EQ(me->HeroInfo->CurrentMp, 30);
  TurnOf(foe, [&](Hero* h) { Use(1, h, {me}); });
  EXPECT_EQ(Hp(me), 700) << "another fighter's action restores nothing";
}

TEST_F(BuffBattle, AWaitToDoCastsItsSkillOnceInTheFirstStepAfterItsHoldersFall) {
  // The shipped needle: its holder, once down, is raised by the giver with the revival skill.
  Skills({SkillFile(205, "放血", kSure, {}, {Gives(7, SkillBuffTarget::enemy, 30, 1)})}, {43, 118});
  auto doctor = Fighter(1, "医", 100, 0, {0});
  doctor->AttackPower = 10;
  FightManager& fm = Fight({doctor, Fighter(2, "伤", 1000, 0, {2})}, {Fighter(0, "敌", 100, 0, {0})});
  Hero* healer = fm.HeroList[0];
  Hero* hurt = fm.HeroList[1];
  Hero* foe = fm.HeroList2[0];
  int revivals = 0;
  // Counts just those uses of skill 118 that come from the healer and aim at the fallen fighter
  // alone, so a cast by somebody else or at other targets would not pass for the revival.
  fm.onUseSkill.Set(&revivals, [&](Hero* caster, const BattleArgs& ps) {
    if (ps.skill->Id == 118 && caster == healer && ps.targets == std::vector<Hero*>{hurt}) ++revivals;
  });
  TurnOf(healer, [&](Hero* h) {
    Use(43, h, {hurt});
    // The bleed on the enemy serves as a probe for actions: a cast made between turns must not
    // count as an action of the enemy and bleed it again.
    Use(205, h, {foe});
  });
  Frames(2);
  ASSERT_NE(Held(hurt, 16), nullptr) << "it waits without counting down";
  bool heldInTheTurn = false;
  // Sampled inside the killing turn: the holder is down and the waiting buff still there, but the
  // cast has to wait until the turn is over.
  TurnOf(foe, [&](Hero* h) {
    Use(kKill, h, {hurt});
    heldInTheTurn = hurt->IsDie && Held(hurt, 16) && revivals == 0;
  });
  EXPECT_TRUE(heldInTheTurn) << "nothing is cast while the turn runs";
  Frames(1);
  EXPECT_EQ(revivals, 1);
  EXPECT_FALSE(hurt->IsDie);
  // The revival first sets 1 HP, then heals 30 % of 1000, together 301.
  EXPECT_EQ(Hp(hurt), 301) << "1 HP from the revival, then 30 % of the maximum";
  EXPECT_EQ(Held(hurt, 16), nullptr);
  // The enemy has 100 maximum HP, so one bleed takes 5 and leaves 95. A second trigger would have
  // left 90.
  EXPECT_EQ(Hp(foe), 95) << "the killer bled in its own turn, not again at a cast between turns";
  Frames(2);
  EXPECT_EQ(revivals, 1);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(BuffBattle, TheWarMachinesMarkNeverCountsDownAndGoesWithItsHoldersFall) {
  Skills({SkillFile(223, "机关心法", kOnSelf, {}, {Gives(11, SkillBuffTarget::myself, 1, 1)})});
  // The second fighter keeps one of ours standing after the holder falls, so the step that clears
  // the mark is still a step of a running battle.
  FightManager& fm =
      Fight({Fighter(1, "我", 100, 0, {0}), Fighter(2, "友", 100, 0, {2})}, {Fighter(0, "敌", 100, 0, {0})});
  Hero* me = fm.HeroList[0];
  TurnOf(me, [&](Hero* h) { Use(223, h, {h}); });
  Frames(5);
  ASSERT_NE(Held(me, 11), nullptr) << "five periods of one second and still held";
  EXPECT_EQ(Held(me, 11)->CurrNum, 1);
  TurnOf(fm.HeroList2[0], [&](Hero* h) { Use(kKill, h, {me}); });
  Frames(0.05);
  EXPECT_EQ(Held(me, 11), nullptr);
}

// The two buffs work on different amounts. A heal of 100 is raised by half for the holder, 500 +
// 150 = 650, while the share is half of the original 100, so the others get 50. The one at 980
// stops at its maximum of 1000; the fallen and the enemy get nothing.
TEST_F(BuffBattle, AHealUpRaisesTheHealsOfItsHolderAndASharedHealPassesOnHalfOfWhatWasAsked) {
  Skills({SkillFile(212, "妙手", kOnSelf, {},
                    {Gives(17, SkillBuffTarget::myself, 1, 2, Params({"0.5"})),
                     Gives(19, SkillBuffTarget::myself, 30, 1, Params({"0.5"}))}),
          SkillFile(213, "疗伤", kOnOurs, {Step("SE_Hp", "100,v,caster,target")}, {})});
  FightManager& fm = Fight({Fighter(1, "主", 1000, 0, {0}), Fighter(2, "甲", 1000, 0, {2}),
                            Fighter(3, "乙", 1000, 0, {4}), Fighter(4, "丙", 1000, 0, {12})},
                           {Fighter(0, "敌", 1000, 0, {0})});
  Hero* holder = fm.HeroList[0];
  Hero* hurt = fm.HeroList[1];
  Hero* nearlyFull = fm.HeroList[2];
  Hero* down = fm.HeroList[3];
  Hero* foe = fm.HeroList2[0];
  for (Hero* h : {holder, hurt, foe}) h->HeroInfo->CurrentHp = 500;
  nearlyFull->HeroInfo->CurrentHp = 980;
  TurnOf(holder, [&](Hero* h) { Use(212, h, {h}); });
  EXPECT_FLOAT_EQ(holder->weightSet.HealWeight, 1.5f);
  TurnOf(foe, [&](Hero* h) { Use(kKill, h, {down}); });
  // Read after the fall, as the value that the shared heal must leave unchanged.
  const int downHp = Hp(down);
  TurnOf(hurt, [&](Hero* h) { Use(213, h, {holder}); });
  EXPECT_EQ(Hp(holder), 650);
  EXPECT_EQ(Hp(hurt), 550) << "half of the 100 asked for, not of the 150 given";
  EXPECT_EQ(Hp(nearlyFull), 1000);
  EXPECT_EQ(Hp(down), downHp);
  EXPECT_EQ(Hp(foe), 500);
  EXPECT_TRUE(Shows(hurt, "50"));
  Frames(2.5);
  EXPECT_FLOAT_EQ(holder->weightSet.HealWeight, 1.0f) << "the heal up has ended";
  // With the heal up gone the holder gets the plain 100, 650 to 750, while the share is still 50,
  // 550 to 600. The share therefore does not depend on the raise.
  TurnOf(hurt, [&](Hero* h) { Use(213, h, {holder}); });
  EXPECT_EQ(Hp(holder), 750);
  EXPECT_EQ(Hp(hurt), 600);
}

TEST_F(BuffBattle, ASharedHealReachesTheOtherSummonsThatShareTheHoldersRecordId) {
  // In an entry, the target enemy means whoever the skill is aimed at. Together with kOnOurs the
  // buff lands on a fighter of our own side.
  Skills({SkillFile(212, "同心", kOnOurs, {}, {Gives(19, SkillBuffTarget::enemy, 30, 1, Params({"0.5"}))}),
          SkillFile(213, "疗伤", kOnOurs, {Step("SE_Hp", "100,v,caster,target")}, {})});
  FightManager& fm = Fight({Fighter(1, "我", 1000, 0, {0})}, {Fighter(0, "敌", 1000, 0, {0})});
  Hero* me = fm.HeroList[0];
  // Summoned records carry no id of their own.
  Hero* wood = fm.AddHeroInFighting(Fighter(-1, "木人", 1000, 0, {2}), me, 1);
  Hero* stone = fm.AddHeroInFighting(Fighter(-1, "石人", 1000, 0, {4}), me, 1);
  wood->HeroInfo->CurrentHp = stone->HeroInfo->CurrentHp = 500;
  TurnOf(me, [&](Hero* h) { Use(212, h, {wood}); });
  TurnOf(me, [&](Hero* h) { Use(213, h, {wood}); });
  EXPECT_EQ(Hp(wood), 600);
  EXPECT_EQ(Hp(stone), 550);
}

TEST_F(BuffBattle, ATauntDrawsEveryOneTargetPickOfTheEnemysAi) {
  Skills({SkillFile(214, "挡路", kOnSelf, {}, {Gives(kTauntBuffId, SkillBuffTarget::myself, 20, 1)})});
  // Hands the enemy's turns to its own AI in place of the test's action, since the AI's choice of
  // target is what is examined here.
  scriptEnemies = false;
  FightManager& fm =
      Fight({Fighter(1, "甲", 10000, 0, {0}), Fighter(2, "乙", 10000, 0, {2}), Fighter(3, "丙", 10000, 0, {4})},
            {Fighter(0, "敌", 100, 0, {0})});
  Hero* taunter = fm.HeroList[1];
  Hero* foe = fm.HeroList2[0];
  std::vector<Hero*> picked;
  // Collects the targets of what the enemy uses, in order, so every turn with a skill on one
  // target adds one entry.
  fm.onUseSkill.Set(&picked, [&](Hero* caster, const BattleArgs& ps) {
    if (caster == foe) picked.insert(picked.end(), ps.targets.begin(), ps.targets.end());
  });
  // Does the work of TurnOf for a fighter played by the AI: it is made ready, then frames run
  // until nobody is waiting for a turn and no action is in progress.
  const auto enemyTurns = [&](int n) {
    picked.clear();
    for (int i = 0; i < n; ++i) {
      fm.Ready(foe);
      for (int f = 0; f < 120 && (!fm.HeroReady.empty() || GlobalData::ActionPause); ++f) Frame();
    }
  };
  TurnOf(taunter, [&](Hero* h) { Use(214, h, {h}); });
  enemyTurns(12);
  EXPECT_EQ(picked, std::vector<Hero*>(12, taunter));
  Buffs().RemoveHeroBuffBaseBuffId(taunter, kTauntBuffId);
  enemyTurns(12);
  ASSERT_EQ(picked.size(), 12u);
  // The pick is random, so just this is required: not all twelve on the same fighter. Were the
  // three equally likely, that would happen once in 3^12, or 531441, runs.
  EXPECT_NE(std::count(picked.begin(), picked.end(), taunter), 12) << "without the taunt the pick spreads";
}

/// The recast's skill: it costs MP, and its one step notes the caster's MP and the cells it was given.
struct Cast {
  // The caster's MP at the moment the step runs, after the costs paid so far.
  int mp;
  std::vector<int> cells;
};
// The registered effect has no access to the test's locals, so it writes through this pointer. It
// must point to a live list whenever a T_NoteCast step runs, and the test clears it before its
// list goes out of scope.
std::vector<Cast>* g_casts = nullptr;
class NoteCast : public ISkillEffect {
 public:
  // Cells may be null, which is the case for casts made through Use; the record then has an empty
  // cell list.
  void SkillEffect(const std::string&, SkillMsg& msg, Cells pots) const override {
    Cast c{msg.From->HeroInfo->CurrentMp, {}};
    if (pots)
      for (const BlankObj& b : *pots) c.cells.push_back(b.index);
    g_casts->push_back(c);
  }
  void Check(std::string_view) const override {}
};

TEST_F(BuffBattle, ARecastRepeatsTheSkillOnTheSameTargetsAndCellsInThirtyOfAHundredAndOneRolls) {
  std::vector<Cast> casts;
  g_casts = &casts;
  // Registered before the skill that names it is loaded.
  RegisterSkillEffect("T_NoteCast", std::make_unique<NoteCast>());
  Skills({SkillFile(215, "连施", kOnSelf, {},
                    {Gives(18, SkillBuffTarget::myself, 1, 1, std::string(kLasting) + Params({"30"}))}),
          SkillFile(38, "百草回春", R"(, "HitRate": 101, "SkillTarget": 0, "Need": "Mp:10")",
                    {Step("T_NoteCast", "", 0.2f)}, {})});
  auto mine = Fighter(1, "医", 100, 0, {0});
  FightManager& fm = Fight({mine, Fighter(2, "伤", 100, 0, {2})}, {Fighter(0, "敌", 100, 0, {0})});
  Hero* healer = fm.HeroList[0];
  Hero* hurt = fm.HeroList[1];
  std::vector<BattleArgs> uses;
  fm.onUseSkill.Set(&uses, [&](Hero* caster, const BattleArgs& ps) {
    if (caster == healer && ps.skill->Id == 38) uses.push_back(ps);
  });
  TurnOf(healer, [&](Hero* h) { Use(215, h, {h}); });

  // Aimed by a tap on the wounded's cell, in a turn of the player's; the roll is scripted to recast.
  healer->HeroInfo->CurrentMp = 50;
  // Goes the player's way instead of Use: the turn offers the skill and the tap below supplies the
  // target. That gives the cast real cells, which the recast has to repeat.
  OnPlayerTurn = [&](Hero*) { fm.TryExecuteSkill(std::make_shared<SimpleSkill>(38, 1, 0)); };
  fm.Ready(healer);
  Frame();
  Random::Script({0});
  // Scripted draws leave this counter as it is, so an equal value later means that nothing was
  // rolled beyond the script. A recast that rolled for itself would raise it.
  const uint32_t draws = Random::Draws();
  TapAt(CellCentre(*fm.MyTeam, 2));
  ASSERT_EQ(uses.size(), 2u);
  EXPECT_EQ(uses[1].targets, (std::vector<Hero*>{hurt}));
  EXPECT_EQ(uses[1].targets, uses[0].targets);
  EXPECT_EQ(uses[1].skill, uses[0].skill);
  ASSERT_EQ(casts.size(), 2u);
  // Both casts are paid at once, 50 - 10 - 10 = 30, while the noting step waits 0.2 seconds. That
  // is why both records show 30 and none shows 40.
  EXPECT_EQ(casts[0].mp, 30) << "the recast's routine starts first, after both costs";
  EXPECT_EQ(casts[1].mp, 30);
  EXPECT_EQ(casts[0].cells, (std::vector<int>{2}));
  EXPECT_EQ(casts[1].cells, casts[0].cells);
  EXPECT_EQ(Random::Draws(), draws) << "the recast's own use rolls no second time";
  for (int i = 0; i < 120 && GlobalData::ActionPause; ++i) Frame();
  EXPECT_FALSE(GlobalData::ActionPause) << "the turn ends with both executions";

  // Tries each value from 0 to 100, 101 in all. MP is refilled before each use, so the cost cannot
  // hold a recast back, and two recorded uses mean that the roll led to one. With the parameter
  // 30, exactly 30 values do.
  int recasts = 0;
  for (int roll = 0; roll <= 100; ++roll) {
    uses.clear();
    healer->HeroInfo->CurrentMp = 50;
    Random::Script({roll});
    Use(38, healer, {hurt});
    recasts += uses.size() == 2;
  }
  EXPECT_EQ(recasts, 30);
  EXPECT_EQ(Random::Draws(), draws);

  // The roll would allow the recast, but 15 MP pay for one cast and leave 5, less than the 10
  // needed for a second.
  uses.clear();
  healer->HeroInfo->CurrentMp = 15;
  Random::Script({0});
  Use(38, healer, {hurt});
  EXPECT_EQ(uses.size(), 1u) << "no recast that the caster cannot pay";
  EXPECT_EQ(healer->HeroInfo->CurrentMp, 5);
  g_casts = nullptr;
}

TEST_F(BuffBattle, ResistancesWeighThePhysicalAndMagicHitsTheHolderTakes) {
  Skills({SkillFile(216, "铁布衫", kSure, {}, {Gives(20, SkillBuffTarget::enemy, 2, 1, Params({"ad:0.3", "ap:0.2"}))}),
          SkillFile(217, "利滚利", kSure, {}, {Gives(22, SkillBuffTarget::enemy, 2, 1, Params({"ad:-0.2"}))}),
          SkillFile(218, "劈", kSure, {Step("SE_Damage", "1")}, {}),
          SkillFile(219, "咒", kSure, {Step("SE_Damage_Power", "1")}, {})});
  auto mine = Fighter(1, "我", 100, 0, {0});
  mine->AttackDamage = 100;
  mine->AttackPower = 100;
  FightManager& fm = Fight(
      {mine}, {Fighter(0, "甲", 10000, 0, {0}), Fighter(0, "乙", 10000, 0, {2}), Fighter(0, "丙", 10000, 0, {4})});
  Hero* me = fm.HeroList[0];
  // The first column is the id of the skill that gives the buff, not a buff id. A value of 0.3
  // takes 30 % off, so 100 becomes 70; a negative one adds, so -0.2 makes 120. A kind that is not
  // named stays at 100.
  const struct {
    int buff;  // 0: none
    int physical, magic;
  } cases[] = {{0, 100, 100}, {216, 70, 80}, {217, 120, 100}};
  // Measures one hit as the HP lost over a whole turn. The targets have 10000 HP, so no hit is cut
  // short by a fall.
  const auto taken = [&](Hero* target, int skill) {
    const int before = Hp(target);
    TurnOf(me, [&](Hero* h) { Use(skill, h, {target}); });
    return before - Hp(target);
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    Hero* target = fm.HeroList2[i];
    SCOPED_TRACE(target->HeroInfo->Name);
    if (cases[i].buff) TurnOf(me, [&](Hero* h) { Use(cases[i].buff, h, {target}); });
    EXPECT_EQ(taken(target, 218), cases[i].physical);
    EXPECT_EQ(taken(target, 219), cases[i].magic);
  }
  // The buffs last one period of two seconds. When they end, the weights must return to exactly 0,
  // for the positive and the negative value alike.
  Frames(2.5);
  for (Hero* h : fm.HeroList2) {
    EXPECT_EQ(h->weightSet.BeDamageReduceWeight, 0) << h->HeroInfo->Name;
    EXPECT_EQ(h->weightSet.BePowerDamageReduceWeight, 0) << h->HeroInfo->Name;
  }
}

TEST_F(BuffBattle, EachKillOfTheHolderPushesItsBarUpToJustShortOfFull) {
  Skills({SkillFile(220, "杀红了眼", kOnSelf, {},
                    {Gives(21, SkillBuffTarget::myself, 30, 1, Params({"actionvalue:0.5"}))})});
  FightManager& fm =
      Fight({Fighter(1, "我", 100, 0, {0})}, {Fighter(0, "甲", 100, 0, {0}), Fighter(0, "乙", 100, 0, {2}),
                                              Fighter(0, "丙", 100, 0, {4}), Fighter(0, "丁", 100, 0, {12})});
  Hero* me = fm.HeroList[0];
  TurnOf(me, [&](Hero* h) { Use(220, h, {h}); });
  EXPECT_FLOAT_EQ(me->ActionValue(), 0);
  TurnOf(me, [&](Hero* h) { Use(kKill, h, {fm.HeroList2[0]}); });
  EXPECT_FLOAT_EQ(me->ActionValue(), 0.5f);
  // Two kills in one use would add 0.5 + 0.5 and fill the bar. It is held at 0.99, so kills alone
  // do not make the holder ready at once.
  TurnOf(me, [&](Hero* h) { Use(kKill, h, {fm.HeroList2[1], fm.HeroList2[2]}); });
  EXPECT_FLOAT_EQ(me->ActionValue(), 0.99f);
}

// The two buffs differ in one setting. The bleed may be cleared and ends with the fall; the heal
// up is given with kKept and runs its three periods of one second to the end.
TEST_F(BuffBattle, AFallEndsTheClearableBuffsAtTheNextUnpausedStepAndTheOthersCountOn) {
  Skills({SkillFile(205, "放血", kSure, {}, {Gives(7, SkillBuffTarget::enemy, 30, 1)}),
          SkillFile(212, "妙手", kOnOurs, {},
                    {Gives(17, SkillBuffTarget::enemy, 1, 3, std::string(kKept) + Params({"0.5"}))})});
  FightManager& fm =
      Fight({Fighter(1, "我", 100, 0, {0}), Fighter(2, "伤", 100, 0, {2})}, {Fighter(0, "敌", 100, 0, {0})});
  Hero* me = fm.HeroList[0];
  Hero* hurt = fm.HeroList[1];
  Hero* foe = fm.HeroList2[0];
  TurnOf(foe, [&](Hero* h) { Use(205, h, {hurt}); });
  TurnOf(me, [&](Hero* h) { Use(212, h, {hurt}); });
  bool endedInTheTurn = false;
  TurnOf(foe, [&](Hero* h) {
    Use(kKill, h, {hurt});
    // The end is marked in the turn itself, but the closing line is not logged yet: the exit runs
    // when a later step removes the buff.
    endedInTheTurn = Held(hurt, 7) && Held(hurt, 7)->IsOver && !Logged("伤血不流了");
  });
  EXPECT_TRUE(endedInTheTurn) << "ended by the fall, still held while the turn runs";
  Frames(0.05);
  EXPECT_EQ(Held(hurt, 7), nullptr);
  EXPECT_TRUE(Logged("伤血不流了"));
  ASSERT_NE(Held(hurt, 17), nullptr) << "a buff that cannot be cleared stays";
  Frames(3.5);
  EXPECT_EQ(Held(hurt, 17), nullptr) << "and counts down on the fallen";
  // The weight is back at 1, so the kept buff left through its normal exit although its holder is
  // down.
  EXPECT_FLOAT_EQ(hurt->weightSet.HealWeight, 1.0f);
}

TEST_F(BuffBattle, APoisonEndedByItsHoldersFallHurtsTheBodyNoMoreThoughItsPeriodRanOutInTheTurn) {
  Skills({SkillFile(207, "毒针", kSure, {}, {Gives(6, SkillBuffTarget::enemy, 1, 3)})});
  auto mine = Fighter(1, "我", 100, 0, {0});
  mine->AttackPower = 100;
  FightManager& fm = Fight({mine}, {Fighter(0, "甲", 1000, 0, {0}), Fighter(0, "乙", 1000, 0, {2})});
  Hero* me = fm.HeroList[0];
  Hero* victim = fm.HeroList2[0];
  int kills = 0;
  // Counts falls of the poisoned fighter alone. A poison that still struck the body could report a
  // second kill.
  fm.OnKill.Set(&kills, [&](Hero*, Hero* target, const BattleArgs&) { kills += target == victim; });
  TurnOf(me, [&](Hero* h) { Use(207, h, {victim}); });
  TurnOf(me, [&](Hero* h) { Use(kKill, h, {victim}); });
  ASSERT_TRUE(victim->IsDie);
  Frames(1);
  EXPECT_EQ(Held(victim, 6), nullptr);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(Logged("甲受到毒伤"));
  const std::string log = BattleLogText();
  // First and last position being equal means that the line does not appear twice.
  EXPECT_EQ(log.find("甲被击倒了"), log.rfind("甲被击倒了")) << "one fall";
}

TEST_F(BuffBattle, ASummonTakenOutOfTheBattleDropsItsBuffsAndModifiersWithoutTheirExits) {
  Skills({SkillFile(221, "加持", kOnOurs, {},
                    {Gives(3, SkillBuffTarget::enemy, 30, 1, Modifier(AttrType::AttackDamage, BuffAddType::value, 5)),
                     Gives(kStunBuffId, SkillBuffTarget::enemy, 30, 1)})});
  FightManager& fm = Fight({Fighter(1, "我", 100, 0, {0})}, {Fighter(0, "敌", 100, 0, {0})});
  Hero* me = fm.HeroList[0];
  Hero* foe = fm.HeroList2[0];
  Hero* dummy = fm.AddHeroInFighting(Fighter(0, "木人", 100, 0, {5}), me, 1);
  TurnOf(me, [&](Hero* h) { Use(221, h, {dummy}); });
  ASSERT_TRUE(BuffHelper::Instance->Attr_Addition.contains(dummy));
  ASSERT_TRUE(dummy->IsStop);
  bool stillThere = false;
  // The fall and the removal are separate: within the turn the summon is down but still part of
  // the battle, and once TurnOf returns it has been taken out.
  TurnOf(foe, [&](Hero* h) {
    Use(kKill, h, {dummy});
    stillThere = !dummy->Removed;
  });
  EXPECT_TRUE(stillThere) << "a fallen summon leaves at the end of the turn";
  EXPECT_TRUE(dummy->Removed);
  BuffManager& bm = Buffs();
  // Buffs are filed under their holder in one map per trigger besides the main one. A key left in
  // any of these would keep a removed fighter in play for that event.
  for (const auto* map : {&bm.HeroToBuff, &bm.alltime, &bm.begin, &bm.attack, &bm.beAttack, &bm.action, &bm.onUseSkill,
                          &bm.beHeal, &bm.kill})
    EXPECT_FALSE(map->contains(dummy));
  EXPECT_FALSE(BuffHelper::Instance->Attr_Addition.contains(dummy));
  EXPECT_FALSE(BuffHelper::Instance->Attr_Multiplication.contains(dummy));
  // The exit of a stun sets this flag back, as when it runs out normally. It still being set shows
  // that the buffs were dropped, not ended.
  EXPECT_TRUE(dummy->IsStop) << "no exit ran";
  // A further second of steps without an error shows that nothing still works on the removed
  // summon.
  Frames(1);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(BuffBattle, ARevivalGivesBackTheHalosOfThePassiveSkills) {
  // Skill type 0 makes it passive: the halo is there from the start of the fight without a cast,
  // and it raises the ally's 100 by 20 % to 120 but not the enemy's.
  Skills({SkillFile(
             222, "猴王威仪", R"(, "SkillType": 0, "SkillTarget": 3)", {},
             {Gives(3, SkillBuffTarget::halo_workForMyteam, 1, 1,
                    std::string(kLasting) + kKept + Modifier(AttrType::AttackDamage, BuffAddType::percent, 0.2f))})},
         {118});
  auto king = Fighter(1, "王", 1000, 0, {0});
  king->Skills->push_back(std::make_shared<SimpleSkill>(222, 1, 0));
  auto ally = Fighter(2, "甲", 1000, 0, {2});
  ally->AttackDamage = 100;
  auto foe = Fighter(0, "敌", 1000, 0, {0});
  foe->AttackDamage = 100;
  FightManager& fm = Fight({king, ally}, {foe});
  Hero* k = fm.HeroList[0];
  Hero* a = fm.HeroList[1];
  Hero* e = fm.HeroList2[0];
  EXPECT_EQ(EffectiveAttributes(a)->AttackDamage, 120);
  EXPECT_EQ(EffectiveAttributes(e)->AttackDamage, 100);
  TurnOf(e, [&](Hero* h) { Use(kKill, h, {k}); });
  EXPECT_EQ(EffectiveAttributes(a)->AttackDamage, 100) << "the fall took the halo";
  TurnOf(a, [&](Hero* h) { Use(118, h, {k}); });
  ASSERT_FALSE(k->IsDie);
  // Exactly one halo: the revival gives it again once, without an old copy beside it that would
  // raise the ally further.
  EXPECT_EQ(Buffs().GetAllHalos().size(), 1u);
  EXPECT_EQ(EffectiveAttributes(a)->AttackDamage, 120);
}

}  // namespace
}  // namespace xh::testing_battle
