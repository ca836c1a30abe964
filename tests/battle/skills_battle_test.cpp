// Every skill effect and the rules of executing skills, shown in a battle built from the battle screen's layout
// with the game's own skill and buff files; a few skills of the test's own stand in where the content has no
// clean case.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/buffs/buff.h"
#include "battle/fight_fixture.h"
#include "battle/panels/battle_panels.h"
#include "battle/ports.h"
#include "core/feedback/hero_text_hud.h"
#include "core/feedback/particles.h"
#include "core/feedback/sounds.h"
#include "core/feedback/text_hud.h"
#include "core/scene_jump.h"
#include "items/knapsack.h"
#include "platform/io/resources.h"

namespace xh::testing_battle {
namespace {

// Content skills used below.
enum : int {
  kNormalAttack = 1,
  kSleep = 3,
  kUseItem = 16,        // carries the item's id as its level
  kBleedAxe = 4,        // physical, 40 % chance of bleeding
  kSword = 20,          // physical 1.5, +30 critical chance
  kLineSword = 23,      // particle, then physical
  kRainHeal = 28,       // heal 10 % and push the bar by 0.5
  kRainSound = 29,      // sound, then magic damage
  kMagic = 26,          // magic 1.3
  kDew = 39,            // heal the whole side 12 %
  kHealerPassive = 42,  // a passive without steps that gives two lasting buffs to its holder
  kMecha = 48,          // summons the mechanical fighter, at most one
  kPoisonNeedle = 52,   // magic 0.9
  kSnakeBite = 54,      // magic, poison, then the poison's periods doubled
  kAntidote = 55,       // ends the weakening buffs of the target, then heals
  kPoisonHeart = 56,    // magic 1.0, then true damage growing with the target's poison
  kDebt = 63,           // physical, then the target's bar back by 0.3
  kCollect = 66,        // costs MP and a body; true damage, the bar back by 0.5
  kDesperate = 69,      // true 1.2, the caster regains a fifth of it
  kChickFlock = 71,     // chicks over the front dozen
  kCluck = 93,          // heal 20 % of the caster's maximum
  kMonkeyHalo = 101,    // a passive halo for its side
  kGuard = 108,         // invulnerability for the caster
  kSoulHook = 112,      // magic, then a year of life
  kColdWind = 113,      // 40 to every enemy, whatever
  // The four passives from here on change the normal attack: a second pass over the targets, a
  // certain critical hit, a stun roll for each target, and 50 points more critical damage.
  kDoubleStrike = 114,
  kSureCritical = 115,
  kStunStrike = 116,
  kCriticalDamage = 117,
  kRevive = 118,  // revive, particle, heal 30 %
  kMechaUpgrade = 119,
  kBoneBurst = 120,  // true damage to every enemy, then the caster dies
};

// Skills of the test's own.
enum : int {
  // Counts up from 901 to 913. These skills are loaded into one table with the content's, so their
  // ids must stay clear of the content's ids and of 999, which a test uses as an undefined skill.
  kKillTargets = 901,
  kHpEnemyTeam,
  kHpCustom,
  kMpCustom,
  kRemoveAll,
  kRemoveTheirPoison,
  kRemoveEnemiesStrength,
  kHurtMaxAll,
  kDoublePoison,
  kLong,
  kBadStep,
  kItemCost,
  kDefaultNoCritical,
};

// Buffs of the content.
enum : int { kStun = 1, kCheer = 3, kInvulnerable = 5, kPoison = 6, kBleed = 7, kFastFeet = 9 };

// Monster kinds and items of the test.
enum : int { kGundam = 3, kGundamKai = 4, kGundamMax = 5, kChick = 11 };
enum : int { kHerb = 60, kHalfPill = 61, kThunder = 62, kTalisman = 63 };

// Builds one entry of a skill's effect list. The wait follows the step: the first step has already
// acted when ExecuteSkill returns, so a skill lasts about as long as its waits together. The value
// goes in without escaping.
std::string Step(const std::string& effect, const std::string& value, float wait = 0.3f) {
  return R"({"effectTime": )" + std::to_string(wait) + R"(, "value": ")" + value + R"(", "effect": ")" + effect + "\"}";
}

// The property text is set directly behind the closing quote of the name, so it must be empty or
// begin with a comma. Several steps must be joined with commas by the caller; an empty string
// gives a skill without steps.
Resources::Asset TestSkill(int id, const std::string& property, const std::string& steps) {
  const std::string n = std::to_string(id);
  return {n, "test_" + n + ".json",
          R"({"Property": {"Id": )" + n + R"(, "Name": "试)" + n + "\"" + property + R"(}, "Effect": {"effects": [)" +
              steps + "]}}"};
}

std::vector<Resources::Asset> Skills() {
  auto assets = Resources::LoadFolder(XINHUO_SKILL_ASSETS);
  // The hit rate of 101 takes chance out of the hit, so tests can cast these skills without
  // scripting a roll. The skills with target 3 act on the caster or find their targets through the
  // step's own value.
  const std::string enemy = R"(, "SkillTarget": 1, "HitRate": 101)", our = R"(, "SkillTarget": 0, "HitRate": 101)";
  const std::vector<Resources::Asset> own = {
      TestSkill(kKillTargets, enemy, Step("SE_Kill", "")),
      TestSkill(kHpEnemyTeam, R"(, "SkillTarget": 3)", Step("SE_Hp", "10,v,caster,enemyteam")),
      TestSkill(kHpCustom, R"(, "SkillTarget": 3)", Step("SE_Hp", "25,v,caster,custom,call_小鸡")),
      TestSkill(kMpCustom, R"(, "SkillTarget": 3)", Step("SE_Mp", "5,v,caster,custom,call_小鸡")),
      TestSkill(kRemoveAll, our, Step("SE_RemoveBuff", "target:all")),
      TestSkill(kRemoveTheirPoison, R"(, "SkillTarget": 3)", Step("SE_RemoveBuff", "myteam:single:6")),
      TestSkill(kRemoveEnemiesStrength, R"(, "SkillTarget": 3)", Step("SE_RemoveBuff", "enemyteam:plus")),
      TestSkill(kHurtMaxAll, enemy, Step("SE_HurtMaxDamage", "source:all:0:base_ad:ad:1")),
      TestSkill(kDoublePoison, enemy, Step("SE_AddBuff", "6")),
      TestSkill(kLong, R"(, "SkillTarget": 3)", Step("SE_Hp", "1,v,caster,myself", 1.5f)),
      TestSkill(kBadStep, enemy, Step("SE_Damage", "abc") + "," + Step("SE_Damage", "1")),
      TestSkill(kItemCost, R"(, "SkillTarget": 3, "Need": "Item:60")", ""),
      TestSkill(kDefaultNoCritical, enemy, Step("SE_DefaultDamage", "weight:1,violent:0")),
  };
  assets.insert(assets.end(), own.begin(), own.end());
  return assets;
}

std::shared_ptr<JobList> Kinds() {
  auto jobs = std::make_shared<JobList>();
  // The cells describe a footprint: {0, 6} is two cells, one below the other. The area type must
  // be set before the cells are moved into the position, since the size is gone afterwards.
  const auto kind = [&](int id, const char* name, int hp, std::vector<int> cells) {
    auto j = std::make_shared<Job>();
    j->JobId = id;
    j->Name = name;
    j->GrowInfo->MaxHp = j->GrowInfo->CurrentHp = hp;
    j->GrowInfo->MaxMp = 10;
    j->GrowInfo->Position.AreaType = cells.size() == 1 ? HeroAreaType::x1 : HeroAreaType::x2_2;
    j->GrowInfo->Position.BlankIndex = std::move(cells);
    jobs->Jobs.push_back(j);
  };
  kind(kGundam, "高达", 1000, {0, 6});
  kind(kGundamKai, "高达-改", 2000, {0, 6});
  kind(kGundamMax, "高达-MAX", 5000, {0, 6});
  kind(kChick, "小鸡", 50, {0});
  return jobs;
}

std::shared_ptr<ItemArray> Items() {
  auto table = std::make_shared<ItemArray>();
  // An effect is a kind with an amount after the colon: hp adds that many points, hpp that share
  // of the maximum, truehurt is damage to both sides. Fleeing takes no amount.
  for (auto [id, name, effect] : {std::tuple{kHerb, "草药", "hp:30"},
                                  {kHalfPill, "半颗丹", "hpp:0.5"},
                                  {kThunder, "霹雳火", "truehurt:200"},
                                  {kTalisman, "遁符", "run"}}) {
    auto c = std::make_shared<Consumable>();
    c->Id = id;
    c->Name = name;
    c->ItemType = ItemType::Consumable;
    c->Effect = effect;
    table->consumables.push_back(c);
  }
  return table;
}

// The usual course of a test is to build the sides with Battle or Fight, script the rolls the next
// skill will draw, Cast it, and compare HP, buffs, floating texts and the log. The tables are
// refilled for each test, while the battle itself is built inside the test body.
class SkillsInBattle : public BattleTest {
 protected:
  SkillsInBattle() {
    // Set before a test builds its battle. The checks on floating texts, sounds and particles need
    // the managers this layout brings.
    extraLayout = FeedbackLayout();
    SkillInfo::Load(Skills(), "SkillAssets");
    BuffInfo::Load(Resources::LoadFolder(XINHUO_BUFF_ASSETS), "BuffAssets");
    JobInfo::Init(Kinds());
    Knapsack::Init(Items());
  }
  ~SkillsInBattle() override {
    BuffInfo::Unload();
    JobInfo::Init(std::make_shared<JobList>());
    Knapsack::Init(std::make_shared<ItemArray>());
    // Rolls that a test scripted but never drew would otherwise be handed to the next test.
    Random::ClearScript();
  }

  /// A fighter with attacks of 40 (physical) and 60 (magic) and no dodge, on one cell.
  static std::shared_ptr<HeroInfo> Striker(int id, const std::string& name, int hp, int cell,
                                           std::vector<int> skills = {}) {
    auto h = Fighter(id, name, hp, 0, {cell});
    // The expected damage is worked from these two numbers. A physical factor of 1.5 gives 60, a
    // magic factor of 1.3 gives 78, and true damage of 1.2 counts on the physical attack and gives
    // 48.
    h->AttackDamage = 40;
    h->AttackPower = 60;
    for (int s : skills) h->Skills->push_back(std::make_shared<SimpleSkill>(s, 1, 0));
    return h;
  }
  // The player's fighters get ids from 1 and the names 我0, 我1 and so on; the enemies all have id
  // 0, so tests tell them apart by name or by place in HeroList2. Fighter i stands on cell i, and
  // the log checks rely on the names.
  FightManager& Battle(int mine, int theirs, int hp = 1000) {
    std::vector<std::shared_ptr<HeroInfo>> team, enemies;
    for (int i = 0; i < mine; ++i) team.push_back(Striker(i + 1, "我" + std::to_string(i), hp, i));
    for (int i = 0; i < theirs; ++i) enemies.push_back(Striker(0, "敌" + std::to_string(i), hp, i));
    return Fight(team, enemies);
  }

  /// Executes a skill outside any turn and lets its steps run to their end.
  void Cast(int id, Hero* by, std::vector<Hero*> targets, Cells cells = nullptr, int level = 1) {
    // Because this returns only when the steps have run, cells may point to a vector local to the
    // test. For kUseItem the level carries the id of the item.
    SkillManager::Instance->ExecuteSkill(std::make_shared<SimpleSkill>(id, level, 0), by, std::move(targets), cells);
    RunSkills();
  }
  void RunSkills() {
    // Stops when no skill routine is left. The limit of 600 frames turns a skill that never ends
    // into a failed check instead of a hanging test. Buffs and bars go on during these frames too.
    for (int i = 0; i < 600 && SkillManager::Instance->RoutineCount() > 0; ++i) Frame();
  }

  /// Whether a text is on show over the fighter in that theme colour; `bomb`: the kind that bursts and rises.
  static bool Shows(Hero* h, const std::string& text, const char* colour, bool bomb = false) {
    // Critical hits use the bursting pool, other texts the flying one. Pool entries are kept for
    // reuse, so one counts only while its handle is set and it is on display.
    const auto& pool = bomb ? h->TextHud->TextHud_BombAndFlyList : h->TextHud->TextHud_FlyList;
    return std::any_of(pool.begin(), pool.end(), [&](const Handle<TextHudObj>& t) {
      return t && t->IsDisplay && t->text->text() == text && t->text->color == Theme::Get(colour);
    });
  }
  static bool ShowsAny(Hero* h, const std::string& text) {
    return Shows(h, text, "white") || Shows(h, text, "red") || Shows(h, text, "grey") || Shows(h, text, "yellow");
  }
  static bool Logged(const std::string& line) {
    // A newline is put in front of both the log and the line, so only a whole line matches,
    // including the newest at the very start. Without this, a line ending in the same words would
    // pass too.
    return ("\n" + FightMessage::Instance->messageList).find("\n" + line + "\n") != std::string::npos;
  }
  static int Hp(Hero* h) { return h->HeroInfo->CurrentHp; }
  // Null when the fighter doesn't hold the buff. A buff that has ended disappears at a tick, so
  // the pointer shouldn't be kept across frames.
  static IBuffer* BuffOf(Hero* h, int id) { return BuffManager::Instance->GetBufferFromHero(h, id); }
  /// A clearable buff of the content's definition, given as a skill would give it, with long periods.
  static std::shared_ptr<SkillBuff> Entry(int buff, int periods, bool canClear = true, bool forever = false) {
    auto e = std::make_shared<SkillBuff>();
    e->Buff = buff;
    // A period of 100 keeps a buff from running down while Cast plays its frames, so CurrNum still
    // holds the number given.
    e->BuffTime = 100;
    e->BuffNum = periods;
    e->CanClear = canClear;
    e->Forever = forever;
    return e;
  }
  static void Give(Hero* from, Hero* to, std::shared_ptr<SkillBuff> e) {
    BuffManager::Instance->SetHeroGetBuff(from, to, std::move(e), nullptr);
  }
  /// A chick called in on the side of `source`.
  static Hero* CallChick(Hero* source) {
    // The kind comes from Kinds(), which gives a chick 50 HP, so tests that hurt it raise that
    // first. Its object ends up named call_小鸡, the name that kHpCustom and kMpCustom ask for.
    HeroInfoSimple spec;
    spec.Id = -1;
    spec.Level = 1;
    spec.Name = "小鸡";
    spec.JobId = kChick;
    return FightManager::Instance->AddHeroInFighting(JobInfo::JobTranslate(spec), source, 24);
  }
};

// ---- Damage -------------------------------------------------------------------------------------------------

TEST_F(SkillsInBattle, DirectDamageLandsShowsItsColourLogsItsKindAndHealsTheCaster) {
  // With 5000 HP the foe outlives all the hits, which add up to 330, so no case strikes a corpse.
  FightManager& fm = Battle(1, 1, 5000);
  Hero* me = fm.HeroList[0];
  Hero* foe = fm.HeroList2[0];
  const auto a = EffectiveAttributes(me);
  ASSERT_EQ(a->AttackDamage, 40);
  ASSERT_EQ(a->AttackPower, 60);
  const struct {
    int skill;
    std::vector<int> rolls;  // the hit, then the critical roll
    int dealt;
    const char* colour;
    bool bomb;
    const char* kind;
  } cases[] = {
      {kSword, {0, 99}, 60, "white", false, "点物理伤害"},
      {kSword, {0, 29}, 90, "red", true, "点物理伤害"},  // +30 critical chance; 150 % of 60
      {kMagic, {0, 99}, 78, "cyan", false, "点魔法伤害"},
      {kPoisonNeedle, {0, 99}, 54, "cyan", false, "点魔法伤害"},
      {kDesperate, {0, 99}, 48, "yellow", false, "点真实伤害"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skill);
    // Reset for each case, so a heal shows as a plain difference: the desperate strike deals 48
    // and gives back 48 / 5 = 9, cut to a whole number, leaving 109.
    me->HeroInfo->CurrentHp = 100;
    const int before = Hp(foe);
    // The first roll of 0 hits. For the critical roll 99 fails and 29 succeeds, thanks to the
    // sword's 30 points, which turns 1.5 × 40 = 60 into 90.
    Random::Script(c.rolls);
    Cast(c.skill, me, {foe});
    EXPECT_EQ(before - Hp(foe), c.dealt);
    EXPECT_TRUE(Shows(foe, std::to_string(c.dealt), c.colour, c.bomb));
    EXPECT_TRUE(Logged("敌0受到了" + std::to_string(c.dealt) + c.kind));
    EXPECT_EQ(Hp(me), c.skill == kDesperate ? 100 + 48 / 5 : 100) << "only a skill with a heal entry heals";
  }
  EXPECT_EQ(Errors(), 0);
}

TEST_F(SkillsInBattle, ACorpseTakesNothingAndInvulnerabilityTurnsHitsAwayButNotAFixedAmount) {
  FightManager& fm = Battle(1, 3, 500);
  Hero* me = fm.HeroList[0];
  Hero* dead = fm.HeroList2[0];
  Hero* guarded = fm.HeroList2[1];
  Hero* open = fm.HeroList2[2];
  // Damage equal to the full HP kills before any skill is cast, so the sword below finds a corpse.
  fm.SetHeroGetHurt(me, dead, 500);
  ASSERT_TRUE(dead->IsDie);
  // The guard works on its caster, so the target list stays empty.
  Cast(kGuard, guarded, {});
  ASSERT_NE(BuffOf(guarded, kInvulnerable), nullptr);

  Cast(kSword, me, {dead, guarded});
  EXPECT_EQ(Hp(dead), 0);
  EXPECT_TRUE(Shows(dead, "_鞭尸_", "red"));
  EXPECT_TRUE(Logged("打在敌0的尸体上,发出沉闷的响声"));
  EXPECT_EQ(Hp(guarded), 500);
  EXPECT_TRUE(Shows(guarded, "无效", "yellow"));
  // Must come before the cold wind, which does hurt 敌1 and writes such a line.
  EXPECT_EQ(FightMessage::Instance->messageList.find("敌1受到了"), std::string::npos);

  Cast(kColdWind, me, {dead, guarded, open});
  EXPECT_EQ(Hp(guarded), 460) << "exactly 40, through the invulnerability";
  EXPECT_EQ(Hp(open), 460);
  EXPECT_EQ(Hp(dead), 0);
  EXPECT_TRUE(Shows(guarded, "40", "yellow"));
  EXPECT_TRUE(Logged("敌1受到了40点真实伤害"));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(SkillsInBattle, TheNormalAttackFollowsTheCastersFourPassives) {
  Fight({Striker(1, "必", 1000, 0, {kSureCritical}), Striker(2, "致", 1000, 1, {kSureCritical, kCriticalDamage}),
         Striker(3, "连", 1000, 2, {kDoubleStrike}), Striker(4, "震", 1000, 3, {kStunStrike})},
        {Striker(0, "甲", 40, 0), Striker(0, "乙", 1000, 1), Striker(0, "丙", 1000, 2)});
  FightManager& fm = *FightManager::Instance;
  Hero* sure = fm.HeroList[0];
  Hero* deadly = fm.HeroList[1];
  Hero* twice = fm.HeroList[2];
  Hero* stunner = fm.HeroList[3];
  Hero* weak = fm.HeroList2[0];
  Hero* b = fm.HeroList2[1];
  Hero* c = fm.HeroList2[2];

  // No roll is scripted, because the passive makes the critical hit certain and these fighters
  // don't dodge.
  Cast(kNormalAttack, sure, {b});
  EXPECT_EQ(1000 - Hp(b), 60) << "a certain critical hit: 150 % of 40";
  EXPECT_TRUE(Shows(b, "60", "red", true));
  Cast(kDefaultNoCritical, sure, {c});
  EXPECT_EQ(1000 - Hp(c), 40) << "the list's own critical chance replaces the passive's";
  // HP is set back before each new strike on the same fighter, so every expected value counts from
  // 1000.
  b->HeroInfo->CurrentHp = 1000;
  Cast(kNormalAttack, deadly, {b});
  EXPECT_EQ(1000 - Hp(b), 80) << "critical damage 150 + 50 %";

  b->HeroInfo->CurrentHp = 1000;
  // 甲 has 40 HP and falls to the first blow of 40, while 乙 takes two blows of 40. The double
  // strike is rolled once for the whole attack, after the hits on both targets.
  Random::Script({0, 0, 50});  // both hit, then the double strike
  Cast(kNormalAttack, twice, {weak, b});
  EXPECT_TRUE(weak->IsDie);
  EXPECT_EQ(1000 - Hp(b), 80) << "struck in both passes";
  EXPECT_TRUE(Shows(weak, "_鞭尸_", "red")) << "the second pass finds a corpse";
  EXPECT_EQ(Hp(weak), 0);

  // The third and fourth rolls stand on either side of the limit: 20 still stuns, 21 doesn't.
  Random::Script({0, 0, 20, 21});  // both hit, then one stun roll each
  Cast(kNormalAttack, stunner, {b, c});
  EXPECT_NE(BuffOf(b, kStun), nullptr);
  EXPECT_TRUE(b->IsStop);
  EXPECT_EQ(BuffOf(c, kStun), nullptr);
  // Slightly more than the two seconds, so the tick that ends the stun has certainly run.
  Frames(2.1);
  EXPECT_FALSE(b->IsStop) << "two seconds of stun";
  EXPECT_EQ(Errors(), 0);
}

TEST_F(SkillsInBattle, GrowingDamageCountsThePoisonOfTheTargetOrTheBuffsOfTheCaster) {
  FightManager& fm = Battle(1, 2, 5000);
  Hero* me = fm.HeroList[0];
  Hero* poisoned = fm.HeroList2[0];
  Hero* clean = fm.HeroList2[1];
  Give(me, poisoned, Entry(kPoison, 3));
  ASSERT_EQ(BuffOf(poisoned, kPoison)->CurrNum, 3);

  // The second hit grows with the periods left on the target, not with the number of buffs. Three
  // periods at half of 60 make 90, while the unpoisoned target takes the 60 alone.
  Cast(kPoisonHeart, me, {poisoned, clean});
  EXPECT_EQ(5000 - Hp(poisoned), 60 + 90) << "magic 60, then 3 × (0.5 × 60) true";
  EXPECT_TRUE(Logged("敌0受到了90点真实伤害"));
  EXPECT_EQ(5000 - Hp(clean), 60) << "no poison: no second hit";

  // Counted on the caster: only clearable buffs that end.
  const int before = Hp(clean);
  Cast(kHurtMaxAll, me, {clean});
  EXPECT_EQ(Hp(clean), before) << "no buffs: nothing, and nothing shown";
  Give(me, me, Entry(kCheer, 1));
  Give(me, me, Entry(kFastFeet, 1));
  // Of the four buffs given to the caster, this one never ends and the poison after it can't be
  // cleared, so neither counts. Two are left, and 2 × 40 = 80.
  Give(me, me, Entry(kBleed, 1, true, true));
  Give(me, me, Entry(kPoison, 1, false));
  Cast(kHurtMaxAll, me, {clean});
  EXPECT_EQ(before - Hp(clean), 80);
  EXPECT_TRUE(Shows(clean, "80", "white"));
  EXPECT_EQ(Errors(), 0);
}

// ---- HP, MP and action bars ---------------------------------------------------------------------------------

TEST_F(SkillsInBattle, HpAndMpChangesReachTheirScopes) {
  FightManager& fm = Battle(3, 2, 1000);
  Hero* me = fm.HeroList[0];
  Hero* mate = fm.HeroList[1];
  Hero* down = fm.HeroList[2];
  Hero* foe = fm.HeroList2[0];
  Hero* foe2 = fm.HeroList2[1];
  // Makes the caster's maximum differ from the target's, so that a heal taken from the wrong one
  // of the two would show.
  mate->HeroInfo->MaxHp = 2000;  // the battle copy's own maximum
  fm.SetHeroGetHurt(foe, down, 1000);
  // All the living start far below their maximum, so no heal below is cut off by it. The values
  // then carry on from one cast to the next, and the order of the casts matters.
  for (Hero* h : {me, mate, foe, foe2}) h->HeroInfo->CurrentHp = 100;
  me->HeroInfo->CurrentMp = 0;

  Cast(kSleep, me, {});
  EXPECT_EQ(Hp(me), 150) << "5 % of its own 1000";
  EXPECT_EQ(me->HeroInfo->CurrentMp, 5) << "10 % of its own 50";

  Cast(kCluck, mate, {me});
  // 150 from the cast before plus 400. Taken from the target's own 1000, it would have been 350.
  EXPECT_EQ(Hp(me), 550) << "20 % of the caster's 2000";

  Cast(kHpEnemyTeam, me, {});
  EXPECT_EQ(Hp(foe), 110);
  EXPECT_EQ(Hp(foe2), 110);
  Cast(kHpEnemyTeam, foe, {});
  EXPECT_EQ(Hp(me), 560) << "cast by an enemy it reaches the player's side";
  EXPECT_EQ(Hp(mate), 110);
  EXPECT_EQ(Hp(down), 0);

  // Last: the dew also binds the side's heals together.
  Cast(kDew, me, {});
  // 560 + 120: each fighter is healed by its own maximum, unlike the cluck above, which goes by
  // the caster's.
  EXPECT_EQ(Hp(me), 680);
  EXPECT_EQ(Hp(mate), 350) << "12 % of its own 2000";
  EXPECT_EQ(Hp(down), 0) << "only the living of the side";
  EXPECT_EQ(Hp(foe), 110);

  // A named fighter: the HP change looks among the caster's neighbours on its grid, the MP change everywhere.
  Hero* chick = CallChick(foe);
  chick->HeroInfo->CurrentHp = 10;
  chick->HeroInfo->CurrentMp = 0;
  // The chick stands on the enemy's grid, so the HP change cast by the player's fighter misses it
  // and leaves 10. Cast by the foe, the same skill finds it and makes 35.
  Cast(kHpCustom, me, {});
  EXPECT_EQ(Hp(chick), 10);
  Cast(kMpCustom, me, {});
  EXPECT_EQ(chick->HeroInfo->CurrentMp, 5);
  Cast(kHpCustom, foe, {});
  EXPECT_EQ(Hp(chick), 35);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(SkillsInBattle, ActionBarsArePushedUpToJustShortOfATurnAndBackToEmpty) {
  FightManager& fm = Battle(2, 2, 5000);
  Hero* me = fm.HeroList[0];
  Hero* mate = fm.HeroList[1];
  Hero* foe = fm.HeroList2[0];
  Hero* foe2 = fm.HeroList2[1];
  // 0.7 + 0.5 would pass a full bar. The push stops at 0.99, so the turn itself is still reached
  // by the bar's own filling.
  mate->SetActionValue(0.7f);
  Cast(kRainHeal, me, {mate});
  EXPECT_FLOAT_EQ(mate->ActionValue(), 0.99f);
  EXPECT_TRUE(fm.HeroReady.empty()) << "a push never queues a turn";

  foe->SetActionValue(0.5f);
  foe2->SetActionValue(0.1f);
  Cast(kDebt, me, {foe, foe2});
  // 0.5 - 0.3 in floats is only near 0.2, hence the tolerance. The second bar would go to -0.2 and
  // is held at exactly 0.
  EXPECT_NEAR(foe->ActionValue(), 0.2f, 1e-6);
  EXPECT_EQ(foe2->ActionValue(), 0) << "never below empty";
  EXPECT_EQ(Errors(), 0);
}

TEST_F(SkillsInBattle, ASoulHookAgesAPersonAndPassesOverAMonster) {
  FightManager& fm = Battle(1, 1, 5000);
  Hero* me = fm.HeroList[0];
  Hero* foe = fm.HeroList2[0];
  auto person = std::make_shared<NpcInfo>();
  // Sharing the fighter's id is what makes it a person here. The chick is made with id -1 and has
  // no entry, so the step finds no age to raise and moves on.
  person->Id = me->HeroInfo->Id;
  person->Age = 30;
  NpcInfoListMg::AddNpcinfo(person);
  Hero* chick = CallChick(me);
  // A chick's 50 HP would not survive the magic damage that comes with the hook.
  chick->HeroInfo->MaxHp = chick->HeroInfo->CurrentHp = 5000;

  Cast(kSoulHook, foe, {me, chick});
  EXPECT_EQ(person->Age, 31);
  EXPECT_TRUE(Shows(me, "寿命减少1", "grey"));
  EXPECT_FALSE(Shows(chick, "寿命减少1", "grey"));
  EXPECT_LT(Hp(chick), 5000) << "the hook's damage still lands";
  EXPECT_EQ(Errors(), 0);
}

// ---- Buffs ----------------------------------------------------------------------------------------------------

TEST_F(SkillsInBattle, DoublingABuffDoublesItsPeriodsLeft) {
  FightManager& fm = Battle(1, 3, 5000);
  Hero* me = fm.HeroList[0];
  Hero* held = fm.HeroList2[0];
  Hero* none = fm.HeroList2[1];
  Hero* bitten = fm.HeroList2[2];
  Give(me, held, Entry(kPoison, 3));
  Cast(kDoublePoison, me, {held, none});
  EXPECT_EQ(BuffOf(held, kPoison)->CurrNum, 6);
  // The step that doubles does not give the buff to someone who lacks it, although it is an add
  // step naming the same buff.
  EXPECT_EQ(BuffOf(none, kPoison), nullptr);

  // The snake's bite gives one period after its first step, and its second step doubles it.
  Random::Script({0, 99});
  Cast(kSnakeBite, me, {bitten});
  ASSERT_NE(BuffOf(bitten, kPoison), nullptr);
  EXPECT_EQ(BuffOf(bitten, kPoison)->CurrNum, 2);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(SkillsInBattle, EndingBuffsMarksOnlyClearableOnesThatEndAndTheyGoAtTheNextTick) {
  FightManager& fm = Battle(2, 1, 5000);
  Hero* me = fm.HeroList[0];
  Hero* mate = fm.HeroList[1];
  Hero* foe = fm.HeroList2[0];
  // The four buffs cover the four cases: the poison weakens and can be cleared, the cheer
  // strengthens, the bleeding lasts for ever, and the stun is marked as not clearable.
  Give(foe, mate, Entry(kPoison, 3));
  Give(foe, mate, Entry(kCheer, 3));
  Give(foe, mate, Entry(kBleed, 3, true, true));
  Give(foe, mate, Entry(kStun, 3, false));

  // Executed directly, because Cast would run frames and the marked buff would be gone before it
  // could be seen. RunSkills further down lets the rest of the skill finish before the next one.
  SkillManager::Instance->ExecuteSkill(std::make_shared<SimpleSkill>(kAntidote, 1, 0), me, {mate}, nullptr);
  ASSERT_NE(BuffOf(mate, kPoison), nullptr) << "marked, still held until the next tick";
  EXPECT_TRUE(BuffOf(mate, kPoison)->IsOver);
  EXPECT_FALSE(BuffOf(mate, kCheer)->IsOver) << "it strengthens: not a weakening buff";
  Frames(0.05);
  EXPECT_EQ(BuffOf(mate, kPoison), nullptr);
  EXPECT_NE(BuffOf(mate, kBleed), nullptr) << "for ever";
  EXPECT_NE(BuffOf(mate, kStun), nullptr) << "not clearable";
  RunSkills();

  // With all in place of a kind, the strengthening buff goes as well. Lasting and protected buffs
  // still stay.
  Cast(kRemoveAll, me, {mate});
  EXPECT_EQ(BuffOf(mate, kCheer), nullptr);
  EXPECT_NE(BuffOf(mate, kBleed), nullptr);
  EXPECT_NE(BuffOf(mate, kStun), nullptr);

  // "myteam" is the player's side whoever casts it.
  Give(foe, me, Entry(kPoison, 3));
  Give(me, foe, Entry(kPoison, 3));
  // The caster is an enemy and the target list is empty: the side comes from the step's value
  // alone, and the poison on the caster itself is left.
  Cast(kRemoveTheirPoison, foe, {});
  EXPECT_EQ(BuffOf(me, kPoison), nullptr);
  EXPECT_NE(BuffOf(foe, kPoison), nullptr);
  // "enemyteam" is the enemy's side; "plus" takes the strengthening buffs only.
  Give(me, foe, Entry(kCheer, 3));
  Give(me, me, Entry(kCheer, 3));
  Cast(kRemoveEnemiesStrength, me, {});
  EXPECT_EQ(BuffOf(foe, kCheer), nullptr);
  EXPECT_NE(BuffOf(foe, kPoison), nullptr);
  EXPECT_NE(BuffOf(me, kCheer), nullptr);
  EXPECT_EQ(Errors(), 0);
}

// ---- Kill, revive, items ------------------------------------------------------------------------------------

TEST_F(SkillsInBattle, KillingStrikesEveryTargetOrTheCasterAndRevivingLeavesOneHp) {
  FightManager& fm = Battle(2, 3, 500);
  Hero* me = fm.HeroList[0];
  Hero* mate = fm.HeroList[1];
  Hero* bones = fm.HeroList2[0];
  Hero* foe = fm.HeroList2[1];
  Hero* dead = fm.HeroList2[2];
  fm.SetHeroGetHurt(me, dead, 500);
  int kills = 0;
  // Counts the two targets of the next cast, one alive and one already dead; the death set up
  // above happened before the listener was added.
  fm.OnKill.Add([&](Hero*, Hero*, const BattleArgs&) { ++kills; });

  Cast(kKillTargets, me, {foe, dead});
  EXPECT_TRUE(foe->IsDie);
  EXPECT_EQ(Hp(dead), -9999999) << "the dead are struck too";
  EXPECT_EQ(kills, 2);

  // With the other two enemies down, the caster is the last one standing, so its own death at the
  // end of the skill decides the battle.
  Cast(kBoneBurst, bones, {me, mate});
  EXPECT_TRUE(bones->IsDie);
  EXPECT_EQ(Hp(me), 500 - 32) << "true 0.8 × 40 first";
  EXPECT_TRUE(fm.Decided()) << "the last enemy fell by its own hand";

  // Put down by hand, with HP at 0 and the death flag both set. The skill is then executed without
  // running frames, so the single HP given by the first step can be seen before the heal arrives.
  mate->HeroInfo->CurrentHp = 0;
  mate->SetDie(true);
  SkillManager::Instance->ExecuteSkill(std::make_shared<SimpleSkill>(kRevive, 1, 0), me, {mate, me}, nullptr);
  EXPECT_FALSE(mate->IsDie);
  EXPECT_EQ(Hp(mate), 1);
  EXPECT_EQ(mate->HeroInfo->CurrentMp, 0);
  // The second target is alive and can't be revived. This is told by a global text instead of one
  // over the fighter.
  const auto& global = TextHud::Instance->mText_FlyAndBomb->mList;
  EXPECT_TRUE(std::any_of(global.begin(), global.end(), [](const auto& e) { return e.label->text() == "目标还没挂"; }));
  RunSkills();
  // 30 % of 500 is 150. The living target stood at 468, and its heal stops at the maximum of 500.
  EXPECT_EQ(Hp(mate), 1 + 150) << "then the skill's heal of 30 %";
  EXPECT_EQ(Hp(me), 500);
  EXPECT_EQ(Errors(), 0);
}

// Items belong to the first character of the party, not to the fighters, so the tests count the
// stock on that character's record.
class ItemsInBattle : public SkillsInBattle {
 protected:
  FightManager& Begin() {
    FightManager& fm = Battle(2, 2, 1000);
    player = HeroInfoListMg::GetHeroInfo(GlobalData::Data.Heros.front());
    // Two of each, so a single use leaves one and a double payment would show as 0.
    for (int id : {kHerb, kHalfPill, kThunder, kTalisman}) Knapsack::AddItem(*player, id, 2, 0);
    return fm;
  }
  // Returns 0 both for a stack that is missing and for one that is empty, so callers needn't know
  // whether a used-up stack is taken out.
  int Count(int id) const {
    for (const auto& c : player->ItemArray->consumables)
      if (c->Id == id) return c->Num;
    return 0;
  }
  void Use(Hero* by, Hero* on, int item) { Cast(kUseItem, by, {on}, nullptr, item); }
  std::shared_ptr<HeroInfo> player;
};

TEST_F(ItemsInBattle, AnyMemberOfTheTeamUsesAndPaysFromTheSharedBag) {
  FightManager& fm = Begin();
  Hero* me = fm.HeroList[0];
  Hero* mate = fm.HeroList[1];
  Hero* foe = fm.HeroList2[0];
  // An odd maximum shows the cut to a whole number: half of 301 is 150.5, so 150 is added to the 1
  // HP.
  me->HeroInfo->MaxHp = 301;
  me->HeroInfo->CurrentHp = 1;
  Use(mate, me, kHalfPill);
  EXPECT_EQ(Hp(me), 151) << "half of 301, truncated";
  EXPECT_EQ(Count(kHalfPill), 1);
  Use(mate, me, kHerb);
  EXPECT_EQ(Hp(me), 181);

  // The cost of this skill is item 60, the herb. One of the two was used just above, so the check
  // passes, the cast takes the last one, and the same check then fails.
  const SimpleSkill cost(kItemCost, 1, 0);
  EXPECT_TRUE(SkillManager::Instance->SatSkillNeed(mate, cost));
  Cast(kItemCost, mate, {});
  EXPECT_EQ(Count(kHerb), 0) << "one for the use, one for the cost";
  EXPECT_FALSE(SkillManager::Instance->SatSkillNeed(mate, cost));
  EXPECT_TRUE(SkillManager::Instance->SatSkillNeed(foe, cost)) << "enemies pay no items";
  EXPECT_EQ(Errors(), 0);
}

TEST_F(ItemsInBattle, FireHurtsBothSidesPlayersFirstAndFallingTogetherIsAWin) {
  FightManager& fm = Begin();
  for (auto* side : {&fm.HeroList, &fm.HeroList2})
    for (Hero* h : *side) h->HeroInfo->CurrentHp = 150;
  // The target list names one fighter only, yet the effect reaches both sides. At 150 HP all four
  // fall to the 200.
  Use(fm.HeroList[1], fm.HeroList[0], kThunder);
  for (auto* side : {&fm.HeroList, &fm.HeroList2})
    for (Hero* h : *side) EXPECT_TRUE(h->IsDie) << h->HeroInfo->Name;
  EXPECT_TRUE(GlobalData::FightResult);
  // The newest line stands first, so a smaller position means a later hit. The three comparisons
  // chain into the order 我0, 我1, 敌0, 敌1; the player's side is down first, and the result is still
  // a win.
  const std::string& log = FightMessage::Instance->messageList;  // newest first
  EXPECT_LT(log.find("敌1受到了200点真实伤害"), log.find("敌0受到了200点真实伤害"));
  EXPECT_LT(log.find("敌0受到了200点真实伤害"), log.find("我1受到了200点真实伤害"));
  EXPECT_LT(log.find("我1受到了200点真实伤害"), log.find("我0受到了200点真实伤害"));
  EXPECT_EQ(Count(kThunder), 1);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(ItemsInBattle, FleeingLosesAndLeavesWithNoDuelOrSpotToSettle) {
  FightManager& fm = Begin();
  int over = 0;
  // The callback checks the duel, the spot and the result at the moment it is called, so all three
  // have to be settled before it. It holds references to locals and is static, which is why it is
  // cleared before the test returns.
  BattlePorts::BattleOver = [&] {
    ++over;
    EXPECT_EQ(GlobalData::Battle_Npc, nullptr);
    EXPECT_EQ(GlobalData::SceneBattle, nullptr);
    EXPECT_FALSE(GlobalData::FightResult);
  };
  GlobalData::Battle_Npc = std::make_shared<NpcInfo>();
  GlobalData::SceneBattle = std::make_shared<SceneBattle>();
  // No frame is run: the jump, the callback and the payment all happen within this call.
  SkillManager::Instance->ExecuteSkill(std::make_shared<SimpleSkill>(kUseItem, kTalisman, 0), fm.HeroList[0],
                                       {fm.HeroList[0]}, nullptr);
  EXPECT_EQ(over, 1);
  EXPECT_EQ(SceneJump::Instance().CurrScene, "w1");
  EXPECT_EQ(Count(kTalisman), 1);
  BattlePorts::BattleOver = nullptr;
  GlobalData::SceneBattle = nullptr;
  EXPECT_EQ(Errors(), 0);
}

// ---- Summons, sounds, particles ----------------------------------------------------------------------------

TEST_F(SkillsInBattle, TheMechaStandsOnThePickedCellsReplacesItsEarlierSelfAndUpgradesTwice) {
  auto inventor = Striker(1, "墨", 1000, 0);
  inventor->Level = 2;
  FightManager& fm = Fight({inventor}, {Striker(0, "敌", 1000, 0)});
  Hero* me = fm.HeroList[0];
  // Looks through the standing fighters by the object's name, which stays the same through the
  // upgrades while the job and the fighter's name change.
  const auto mechas = [&] {
    std::vector<Hero*> out;
    for (Hero* h : fm.MyTeam->StandingHeroes())
      if (h->object().name() == "call_高达") out.push_back(h);
    return out;
  };
  // The kind's footprint is two cells, one below the other, so the picked pair is six apart. The
  // vector has to outlive the cast, which gets only its address.
  const std::vector<BlankObj> first{BlankObj({}, 2), BlankObj({}, 8)};
  Cast(kMecha, me, {me}, &first);
  ASSERT_EQ(mechas().size(), 1u);
  Hero* mecha = mechas()[0];
  EXPECT_EQ(mecha->HeroInfo->Position.BlankIndex, (std::vector<int>{2, 8}));
  EXPECT_EQ(mecha->HeroInfo->Job, "高达");
  EXPECT_EQ(mecha->HeroInfo->Level, 2) << "at the caster's level";
  EXPECT_TRUE(fm.IsTeammate(mecha));

  const std::vector<BlankObj> second{BlankObj({}, 4), BlankObj({}, 10)};
  Cast(kMecha, me, {me}, &second);
  ASSERT_EQ(mechas().size(), 1u) << "at most one: the earlier one leaves";
  // Checked through the old pointer, before it is set to the replacement.
  EXPECT_TRUE(mecha->Removed);
  mecha = mechas()[0];
  EXPECT_EQ(mecha->HeroInfo->Position.BlankIndex, (std::vector<int>{4, 10}));

  // Starting from 10, the first upgrade adds 1500 and the second 2000. The third finds no higher
  // form and changes neither the job nor the HP.
  mecha->HeroInfo->CurrentHp = 10;
  const struct {
    const char* job;
    int hp;
  } steps[] = {{"高达-改", 1510}, {"高达-MAX", 3510}, {"高达-MAX", 3510}};
  for (const auto& s : steps) {
    Cast(kMechaUpgrade, me, {me});
    EXPECT_EQ(mecha->HeroInfo->Job, s.job);
    EXPECT_EQ(mecha->HeroInfo->Name, s.job);
    EXPECT_EQ(Hp(mecha), s.hp) << "its HP kept, then healed";
    EXPECT_EQ(mecha->object().name(), "call_高达");
  }
  EXPECT_EQ(mecha->HeroInfo->Position.BlankIndex, (std::vector<int>{4, 10})) << "it stays where it stood";
  EXPECT_EQ(Errors(), 0);
}

TEST_F(SkillsInBattle, TheCockKingsFlockTakesTheFreeCellsOfTheFrontDozen) {
  // The king stands behind; of its hens, the one on cell 3 has fallen and still lies there.
  auto king = Fighter(0, "鸡王", 1000, 0, {14, 15, 20, 21});
  FightManager& fm = Fight({Striker(1, "我", 1000, 0)}, {king, Striker(0, "母鸡", 1000, 0), Striker(0, "母鸡", 1000, 7),
                                                         Striker(0, "母鸡", 1000, 3)});
  // The king's four cells 14, 15, 20 and 21 lie outside the front dozen, cells 0 to 11. The hens
  // take 0, 7 and 3, so nine cells are free.
  Hero* caster = fm.HeroList2[0];
  // Index 3 is the last hen, the one on cell 3. It remains in the list as a body, and a body still
  // blocks its cell.
  fm.SetHeroGetHurt(fm.HeroList[0], fm.HeroList2[3], 1000);
  Cast(kChickFlock, caster, fm.GetLivingHerosFromMyTeam(caster));
  std::vector<int> cells;
  for (Hero* h : fm.HeroList2)
    if (h->object().name() == "call_小鸡") cells.push_back(h->HeroInfo->Position.BlankIndex.at(0));
  // Sorted, because the test fixes which cells are filled, not the order in which the chicks
  // arrive.
  std::sort(cells.begin(), cells.end());
  EXPECT_EQ(cells, (std::vector<int>{1, 2, 4, 5, 6, 8, 9, 10, 11})) << "none on the fallen hen";
  EXPECT_EQ(Errors(), 0);
}

TEST_F(SkillsInBattle, SoundsPlayOncePerStepAndParticlesShowOverEachTarget) {
  FightManager& fm = Battle(1, 2, 5000);
  Hero* me = fm.HeroList[0];
  Cast(kRainSound, me, {fm.HeroList2[0]});
  // Comparing the whole list of played sounds checks both which clip it was and that it sounded
  // once.
  EXPECT_EQ(backend.sound().played, std::vector<int>{AudioManager::Instance->clips[0]});

  Cast(kLineSword, me, {fm.HeroList2[0], fm.HeroList2[1]});
  std::vector<Vec2> at;
  // The manager's list can hold empty handles, so these are passed over before counting.
  for (const auto& p : ParticleManager::Instance->Particles)
    if (p) at.push_back(p->object().WorldPosition());
  ASSERT_EQ(at.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(at[i].x, fm.HeroList2[i]->ScreenPosition().x, 0.01);
    EXPECT_NEAR(at[i].y, fm.HeroList2[i]->ScreenPosition().y, 0.01);
  }
  EXPECT_EQ(Errors(), 0);
}

// ---- Executions and turns -----------------------------------------------------------------------------------

TEST_F(SkillsInBattle, ANestedSkillNeitherEndsNorHoldsTheTurnItRunsIn) {
  FightManager& fm = Battle(1, 1, 5000);
  Hero* me = fm.HeroList[0];
  Hero* foe = fm.HeroList2[0];
  SkillManager& sm = *SkillManager::Instance;
  // The turn's lambda reads both variables when a turn opens, so setting them anew below changes
  // the second turn without a new handler.
  int main = kSword, nested = kLong;
  enemyTurn = [&](Hero* h) {
    sm.ExecuteSkill(std::make_shared<SimpleSkill>(main, 1, 0), h, {me}, nullptr);
    sm.ExecuteSimpleSkill_In(h, {me}, nested);
  };

  // A long nested skill: the turn ends with its own skill, the nested one still running.
  fm.Ready(foe);
  Frame();
  ASSERT_TRUE(GlobalData::ActionPause);
  // The sword's turn has to end within one second, while the nested skill waits 1.5 s. The limit
  // of 3 s in the loop makes a turn that never ends fail the next check instead of hanging.
  const double began = now;
  while (GlobalData::ActionPause && now - began < 3) Frame();
  EXPECT_LT(now - began, 1.0);
  EXPECT_TRUE(fm.HeroReady.empty());
  EXPECT_GT(sm.RoutineCount(), 0u) << "the nested skill goes on";
  RunSkills();

  // A short nested skill: its end does not end the turn.
  main = kLong;
  nested = kSword;
  fm.Ready(foe);
  Frame();
  // After one second the nested sword is over and the turn's own skill, with its wait of 1.5 s, is
  // not. If the nested end closed the turn, the pause would already be gone.
  Frames(1.0);
  EXPECT_TRUE(GlobalData::ActionPause) << "the turn's own skill still runs";
  RunSkills();
  EXPECT_FALSE(GlobalData::ActionPause);
  EXPECT_TRUE(fm.HeroReady.empty());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(SkillsInBattle, ATurnStillEndsForAnUndefinedSkillAFailingStepAndAPassiveWithoutSteps) {
  FightManager& fm = Battle(1, 1, 5000);
  Hero* me = fm.HeroList[0];
  Hero* foe = fm.HeroList2[0];
  SkillManager& sm = *SkillManager::Instance;
  // An undefined skill and a passive without steps have nothing to wait for, so their turn closes
  // in the frame that opened it. The failing skill has two steps of 0.3 s, so its turn must be
  // over by 0.6 s, with one error reported.
  const struct {
    int skill;
    bool endsInside;  // the turn is over in the frame that opened it
    double seconds;   // else over after this long
    int errors;
  } cases[] = {{999, true, 0, 0}, {kBadStep, false, 0.6, 1}, {kHealerPassive, true, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skill);
    const int before = Errors();
    enemyTurn = [&](Hero* h) { sm.ExecuteSkill(std::make_shared<SimpleSkill>(c.skill, 1, 0), h, {me}, nullptr); };
    fm.Ready(foe);
    Frame();
    EXPECT_EQ(fm.OpenTurn() == 0, c.endsInside);
    // The extra 0.05 s gives a few frames of room at the end of the expected time.
    Frames(c.seconds + 0.05);
    EXPECT_FALSE(GlobalData::ActionPause);
    EXPECT_TRUE(fm.HeroReady.empty());
    EXPECT_EQ(Errors() - before, c.errors);
    RunSkills();
  }
  EXPECT_EQ(Hp(me), 5000) << "the failing step ended the steps after it";
  // Buffs 17 and 18 come from the passive cast in the last case and are checked after the loop,
  // when RunSkills has let it finish.
  EXPECT_NE(BuffOf(foe, 17), nullptr) << "the passive still gives its buffs after the turn has ended";
  EXPECT_NE(BuffOf(foe, 18), nullptr);
}

TEST_F(SkillsInBattle, ATurnEndsWhenAListenerOfTheSkillEventsFails) {
  FightManager& fm = Battle(1, 1, 5000);
  Hero* me = fm.HeroList[0];
  // The exception must be caught on the way: it is counted as one error, doesn't break the frame,
  // and the turn still closes.
  fm.onUseSkill.Add([](Hero*, const BattleArgs&) { throw std::runtime_error("坏掉的监听"); });
  enemyTurn = [&](Hero* h) {
    SkillManager::Instance->ExecuteSkill(std::make_shared<SimpleSkill>(kSword, 1, 0), h, {me}, nullptr);
  };
  fm.Ready(fm.HeroList2[0]);
  Frames(1);
  EXPECT_EQ(Errors(), 1);
  EXPECT_FALSE(GlobalData::ActionPause);
  EXPECT_TRUE(fm.HeroReady.empty());
}

TEST_F(SkillsInBattle, ABuffWithAChanceIsGivenOnARollUpToItsRate) {
  FightManager& fm = Battle(1, 2, 5000);
  Hero* me = fm.HeroList[0];
  Random::Script({0, 99, 40});  // hit, no critical hit, the chance roll
  Cast(kBleedAxe, me, {fm.HeroList2[0]});
  EXPECT_NE(BuffOf(fm.HeroList2[0], kBleed), nullptr);
  // One above the rate of 40 gives nothing, while the roll of exactly 40 above still gave the
  // bleeding. The limit itself belongs to the chance.
  Random::Script({0, 99, 41});
  Cast(kBleedAxe, me, {fm.HeroList2[1]});
  EXPECT_EQ(BuffOf(fm.HeroList2[1], kBleed), nullptr);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(SkillsInBattle, AHaloIsRaisedOncePerUseAndGivenToNobody) {
  FightManager& fm = Battle(2, 1, 5000);
  Hero* me = fm.HeroList[0];
  // The count is compared with its value before the casts. A second use by the same fighter adds
  // another halo and doesn't replace the first.
  const size_t before = BuffManager::Instance->GetAllHalos().size();
  Cast(kMonkeyHalo, me, {});
  EXPECT_EQ(BuffManager::Instance->GetAllHalos().size(), before + 1);
  Cast(kMonkeyHalo, me, {});
  EXPECT_EQ(BuffManager::Instance->GetAllHalos().size(), before + 2);
  EXPECT_EQ(BuffOf(me, kCheer), nullptr);
  EXPECT_EQ(BuffOf(fm.HeroList[1], kCheer), nullptr);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(SkillsInBattle, ABodyCostTakesOnlyTheFirstBodyOutOfTheBattle) {
  FightManager& fm = Battle(1, 3, 500);
  Hero* me = fm.HeroList[0];
  Hero* first = fm.HeroList2[0];
  Hero* second = fm.HeroList2[1];
  Hero* alive = fm.HeroList2[2];
  // The two bodies fall in the order of the list, and the cost takes the one standing first in it.
  fm.SetHeroGetHurt(me, first, 500);
  fm.SetHeroGetHurt(me, second, 500);
  const SimpleSkill collect(kCollect, 1, 0);
  ASSERT_TRUE(SkillManager::Instance->SatSkillNeed(me, collect));
  Cast(kCollect, me, {alive});
  EXPECT_TRUE(first->Removed);
  EXPECT_FALSE(second->Removed);
  // The body leaves the enemy's list altogether, so the indexes behind it move up; the pointers
  // taken earlier are used from here.
  EXPECT_EQ(fm.HeroList2, (std::vector<Hero*>{second, alive}));
  EXPECT_EQ(me->HeroInfo->CurrentMp, 20);
  // Refilled from 20, as one use costs 30. With the MP out of the question, the checks below
  // depend on the bodies alone.
  me->HeroInfo->CurrentMp = 50;
  EXPECT_TRUE(SkillManager::Instance->SatSkillNeed(me, collect));
  Cast(kCollect, me, {alive});
  EXPECT_TRUE(second->Removed);
  me->HeroInfo->CurrentMp = 50;
  EXPECT_FALSE(SkillManager::Instance->SatSkillNeed(me, collect)) << "no body left";
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace xh::testing_battle
