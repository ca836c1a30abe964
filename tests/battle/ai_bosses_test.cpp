// The bosses and the AI's choices in battles of the game's own content: each boss battle is built from the
// battle table, its fighters act by the AIs of their kinds, and the test follows their turns.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/fight_fixture.h"

namespace xh::testing_battle {
namespace {

using Cells = std::vector<int>;

// Shared ground for the boss tests: the constructor switches to the game's content before each
// test body runs. A test then opens a battle by its number, moves it on with TakeTurns or Frames,
// and reads what happened from `uses`, which grows through the battle. Taking `uses.size()` as a
// mark before a turn and passing it to UsesBy or SkillsUsedBy afterwards isolates what that turn
// added.
class Bosses : public BattleTest {
 protected:
  Bosses() { UseContent(); }

  /// A fighter of the player's side that never acts, lives through anything and is never missed: a monster's
  /// fate and race add nothing and give no dodge.
  static std::shared_ptr<HeroInfo> Bystander(int id, Cells cells) {
    // The 0 after the HP is the speed, which keeps this fighter from getting a turn. A test that
    // needs one to act raises Speed before the battle is built.
    auto h = Fighter(id, "看客" + std::to_string(id), 10'000'000, 0, std::move(cells));
    h->Fate = 9;
    h->Race = 10;
    return h;
  }
  /// A team of fighters that act, all alike.
  static std::vector<std::shared_ptr<HeroInfo>> Team(int count, int hp, int attack, int speed) {
    std::vector<std::shared_ptr<HeroInfo>> team;
    for (int i = 0; i < count; ++i) {
      // Rows are six cells wide, so the members stand in one column: four of them take cells 0, 6,
      // 12 and 18. The grid ends at cell 23, so a fifth member would not fit.
      auto h = Fighter(i + 1, "侠" + std::to_string(i + 1), hp, speed, {i * 6});
      h->AttackDamage = h->AttackPower = attack;
      team.push_back(h);
    }
    return team;
  }

  FightManager& fm() const { return *FightManager::Instance; }
  /// The first fighter of the enemy side of this kind or name.
  Hero* Enemy(const std::string& job) const {
    for (Hero* h : fm().HeroList2)
      if (h->HeroInfo->Job == job) return h;
    return nullptr;
  }
  // Finds called fighters by the name of their object, on the enemy side only. It does not look at
  // IsDie, so a fallen one is still listed until it leaves HeroList2.
  std::vector<Hero*> Summoned(const std::string& name) const {
    std::vector<Hero*> out;
    for (Hero* h : fm().HeroList2)
      if (h->object().name() == "call_" + name) out.push_back(h);
    return out;
  }
  std::vector<Use> UsesBy(const Hero* h, size_t from = 0) const {
    std::vector<Use> out;
    for (size_t i = from; i < uses.size(); ++i)
      if (uses[i].by == h) out.push_back(uses[i]);
    return out;
  }
  // Has no default for `from`: pass 0 for the whole battle so far, or a mark for what came after
  // it.
  std::vector<int> SkillsUsedBy(const Hero* h, size_t from) const {
    std::vector<int> out;
    for (const Use& u : UsesBy(h, from)) out.push_back(u.skill);
    return out;
  }
  /// Runs the battle until the fighter has begun `n` more turns (or 120 s of battle time pass); every turn
  /// begun on the way is listed in `turns`.
  void TakeTurns(const Hero* h, int n = 1) {
    // A turn that is already open when the call starts does not count; only turns opened later do.
    uint64_t seen = fm().OpenTurn();
    // 120 seconds at 60 frames each. A decided battle also ends the loop, and the check below then
    // fails if turns are still owed.
    for (int i = 0; i < 120 * 60 && n > 0 && !fm().Decided(); ++i) {
      Frame();
      const uint64_t open = fm().OpenTurn();
      // Zero means no turn is open, and an unchanged number means the same turn is still running.
      // `seen` is kept across the gaps, so each turn is listed once.
      if (open == 0 || open == seen) continue;
      seen = open;
      turns.push_back(fm().CurrHero);
      // The loop ends on the very frame that opens the last wanted turn. Effects that land later
      // need a further Frames call before they can be checked.
      if (fm().CurrHero == h) --n;
    }
    // A fatal check inside a helper leaves only the helper, so the test body goes on after this
    // failure.
    ASSERT_EQ(n, 0) << h->HeroInfo->Name << " did not get its turns; the queue holds " << fm().HeroReady.size()
                    << ", the pause is " << GlobalData::ActionPause;
  }
  // The damage is ten times a bystander's HP. It is dealt in the name of the first player fighter,
  // so HeroList must not be empty.
  void Kill(Hero* h) { fm().SetHeroGetHurt(fm().HeroList[0], h, 100'000'000); }
  // Half of the effective maximum, not of the plain MaxHp field, cut down to a whole number: 301
  // gives 150.
  static int HalfOfMax(Hero* h) { return EffectiveAttributes(h)->MaxHp / 2; }
  static bool Shows(const Hero* h, const std::string& text) {
    const auto shown = Texts(h);
    return std::find(shown.begin(), shown.end(), text) != shown.end();
  }

  // Grows over successive TakeTurns calls; clear it before a stretch whose order of turns is to be
  // examined.
  std::vector<Hero*> turns;
};

TEST_F(Bosses, TheCockKingFightsWhileFiveOfItsSideStandThenCallsItsChicksWith71) {
  ContentBattle(5, {Bystander(1, {0})});
  Hero* king = Enemy("鸡中霸王");
  ASSERT_NE(king, nullptr);
  TakeTurns(king);
  ASSERT_EQ(SkillsUsedBy(king, 0).size(), 1u);
  EXPECT_NE(SkillsUsedBy(king, 0)[0], 71) << "the king and four hens stand";
  EXPECT_TRUE(Summoned("小鸡").empty());

  std::vector<Hero*> hens;
  for (Hero* h : fm().HeroList2)
    if (h != king) hens.push_back(h);
  ASSERT_EQ(hens.size(), 4u);
  // The cells expected for the chicks further down depend on this hen being the one on cell 1.
  ASSERT_EQ(hens[0]->Position().BlankIndex, (Cells{1}));
  Kill(hens[0]);
  const size_t mark = uses.size();
  TakeTurns(king);
  const auto rally = UsesBy(king, mark);
  ASSERT_EQ(rally.size(), 1u);
  EXPECT_EQ(rally[0].skill, 71);
  // The fallen hen is still on the grid but must not be among the targets.
  EXPECT_EQ(rally[0].targets, (std::vector<Hero*>{king, hens[1], hens[2], hens[3]})) << "its living side";
  // The chicks appear some time after the skill is used, not on the frame of its use.
  Frames(0.7);
  // A chick on every free cell of the front two rows: the fallen hen still stands on cell 1, so none goes there.
  const auto chicks = Summoned("小鸡");
  Cells at;
  for (Hero* c : chicks) {
    at.push_back(c->Position().BlankIndex.at(0));
    EXPECT_FALSE(c->IsDie);
    EXPECT_EQ(c->HeroInfo->MaxHp, 40) << "a chick of level 1, at its kind's own HP";
  }
  // Sorted because only the set of cells matters here, not the order in which the chicks were
  // called.
  std::sort(at.begin(), at.end());
  // The front two rows are cells 0 to 11; taking away 1, 4, 7 and 10 leaves these eight.
  EXPECT_EQ(at, (Cells{0, 2, 3, 5, 6, 8, 9, 11}));

  // The chicks fight with the normal attack, and with thirteen standing the king fights again.
  const size_t after = uses.size();
  TakeTurns(chicks.front());
  EXPECT_EQ(SkillsUsedBy(chicks.front(), after), (std::vector<int>{1}));
  TakeTurns(king);
  ASSERT_FALSE(SkillsUsedBy(king, after).empty());
  // The king may also have acted while the chick's turn was awaited, so the last entry is the one
  // that belongs to this turn.
  EXPECT_NE(SkillsUsedBy(king, after).back(), 71);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(Bosses, TheDogHealsTheBoxerWith72OnceTheBoxerIsAtHalfItsHp) {
  ContentBattle(11, {Bystander(1, {0})});
  Hero* boxer = Enemy("拳师");
  Hero* dog = Enemy("大黄");
  ASSERT_TRUE(boxer && dog);
  TakeTurns(dog);
  // HP is written directly to hit the edge exactly: with a maximum of 100, 51 must not bring the
  // heal and 50 must.
  boxer->HeroInfo->CurrentHp = HalfOfMax(boxer) + 1;
  size_t mark = uses.size();
  TakeTurns(dog);
  ASSERT_EQ(UsesBy(dog, mark).size(), 1u);
  EXPECT_NE(UsesBy(dog, mark)[0].skill, 72) << "one HP above half";
  EXPECT_NE(SkillsUsedBy(dog, 0).front(), 72);

  boxer->HeroInfo->CurrentHp = HalfOfMax(boxer);
  mark = uses.size();
  TakeTurns(dog);
  const auto help = UsesBy(dog, mark);
  ASSERT_EQ(help.size(), 1u);
  EXPECT_EQ(help[0].skill, 72);
  EXPECT_EQ(help[0].targets, (std::vector<Hero*>{boxer}));
  Frames(0.4);
  // With a maximum of 100 this is 50 + 20 = 70. An exact value can be expected because the
  // bystander never acts and so never hurts the boxer.
  EXPECT_EQ(boxer->HeroInfo->CurrentHp, HalfOfMax(boxer) + int(EffectiveAttributes(boxer)->MaxHp * 0.2f))
      << "a fifth of its maximum back";
  EXPECT_FALSE(SkillsUsedBy(boxer, 0).empty()) << "the boxer fights with the default AI";
  EXPECT_EQ(Errors(), 0);
}

TEST_F(Bosses, TheCandidateBecomesTheMonkeyKingWithTheKingsKindOnceTheKingHasFallen) {
  ContentBattle(16, {Bystander(1, {0})});
  Hero* king = Enemy("猴王");
  Hero* heir = Enemy("猴王候补");
  ASSERT_TRUE(king && heir);
  TakeTurns(king);
  EXPECT_FALSE(SkillsUsedBy(king, 0).empty()) << "the king fights with the default AI";
  TakeTurns(heir);
  EXPECT_EQ(heir->HeroInfo->Job, "猴王候补") << "the king stands";
  // Lowered so that the check for full HP after the change proves a refill.
  heir->HeroInfo->CurrentHp = 10;

  Kill(king);
  const size_t mark = uses.size();
  TakeTurns(heir);
  const HeroInfo& now = *heir->HeroInfo;
  EXPECT_EQ(now.Job, "猴王");
  EXPECT_EQ(now.Name, "猴王");
  EXPECT_EQ(heir->Name_txt->text(), "猴王");
  EXPECT_EQ(now.MaxHp, JobInfo::FindByName("猴王")->GrowInfo->MaxHp) << "the king's kind at level 1";
  EXPECT_EQ(now.CurrentHp, EffectiveAttributes(heir)->MaxHp) << "at full HP";
  EXPECT_EQ(now.Position.BlankIndex, (Cells{4, 10})) << "the figure stays on its cells";
  std::vector<int> own;
  for (const auto& s : *now.Skills) own.push_back(s->Id);
  EXPECT_EQ(own, (std::vector<int>{100, 101}));
  // Compares pointers, not contents: a skill entry shared with the kind's table would carry
  // changes made in this battle into the table.
  EXPECT_NE(now.Skills->front(), JobInfo::FindByName("猴王")->GrowInfo->Skills->front()) << "entries of its own";
  const auto turn = SkillsUsedBy(heir, mark);
  ASSERT_EQ(turn.size(), 1u);
  EXPECT_TRUE(turn[0] == 100 || turn[0] == 1) << "the king's active skill or the normal attack: " << turn[0];

  // Now the last "猴王" of its side stands: the change is not made again.
  heir->HeroInfo->CurrentHp = 10;
  TakeTurns(heir);
  // A second change would have refilled the HP, so staying at 10 or below shows that none took
  // place.
  EXPECT_LE(heir->HeroInfo->CurrentHp, 10);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(Bosses, TheDarkMageCallsOneMissingLimbPerTurnWith77ThenUses76) {
  ContentBattle(23, {Bystander(1, {0}), Bystander(2, {2})});
  Hero* mage = Enemy("黑暗大法师");
  ASSERT_NE(mage, nullptr);
  // Copied before the first turn, to be compared with the targets of each call.
  const std::vector<Hero*> players = fm().HeroList;
  const struct {
    const char* name;
    const char* kind;
    Cells cells;
  } limbs[] = {{"左手", "魔手", {16, 17, 22, 23}},
               {"右手", "魔手", {12, 13, 18, 19}},
               {"左脚", "魔足", {4, 5, 10, 11}},
               {"右脚", "魔足", {0, 1, 6, 7}}};
  // After turn k + 1 exactly the first k + 1 limbs must stand, once each. With k = 1 both hands
  // are there and both feet are still missing.
  for (size_t k = 0; k < 4; ++k) {
    const size_t mark = uses.size();
    TakeTurns(mage);
    const auto turn = UsesBy(mage, mark);
    ASSERT_EQ(turn.size(), 1u) << k;
    EXPECT_EQ(turn[0].skill, 77) << k;
    EXPECT_EQ(turn[0].targets, players) << "all living enemies";
    for (size_t j = 0; j < 4; ++j) {
      const auto called = Summoned(limbs[j].name);
      ASSERT_EQ(called.size(), j <= k ? 1u : 0u) << limbs[j].name << " after turn " << k + 1;
      if (j > k) continue;
      EXPECT_EQ(called[0]->HeroInfo->Job, limbs[j].name);
      EXPECT_EQ(called[0]->Position().BlankIndex, limbs[j].cells);
      EXPECT_EQ(called[0]->HeroInfo->MaxHp, JobInfo::FindByName(limbs[j].kind)->GrowInfo->MaxHp);
    }
  }
  size_t mark = uses.size();
  TakeTurns(mage);
  EXPECT_EQ(SkillsUsedBy(mage, mark), (std::vector<int>{76})) << "all four stand";
  EXPECT_FALSE(SkillsUsedBy(Summoned("左手")[0], 0).empty()) << "the limbs fight";

  // A limb that falls is called again in its place.
  Kill(Summoned("右手")[0]);
  mark = uses.size();
  TakeTurns(mage);
  EXPECT_EQ(SkillsUsedBy(mage, mark), (std::vector<int>{77}));
  // Exactly one: the fallen hand has left the list and only its replacement is found.
  ASSERT_EQ(Summoned("右手").size(), 1u);
  EXPECT_FALSE(Summoned("右手")[0]->IsDie);
  EXPECT_EQ(Summoned("右手")[0]->Position().BlankIndex, (Cells{12, 13, 18, 19}));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(Bosses, TheBlackHandCallsTheFourGuardiansOnceAtHalfItsHpAndClearsTheOtherSidesSummons) {
  ContentBattle(29, {Bystander(1, {0})});
  Hero* boss = Enemy("黑手");
  ASSERT_NE(boss, nullptr);
  // A summon on the player's side, owned by the bystander, there for the boss to clear.
  Hero* pet = fm().AddHeroInFighting(Bystander(-1, {5}), fm().HeroList[0], 1);
  const int max = EffectiveAttributes(boss)->MaxHp;

  boss->HeroInfo->CurrentHp = HalfOfMax(boss) + 1;
  TakeTurns(boss);
  EXPECT_TRUE(Summoned("青龙").empty()) << "one HP above half";
  EXPECT_FALSE(Shows(boss, "四相显现"));

  boss->HeroInfo->CurrentHp = HalfOfMax(boss);
  size_t mark = uses.size();
  TakeTurns(boss);
  // Both halves are rounded down, so a maximum of 301 gives 150 + 150 = 300, one short of full.
  EXPECT_EQ(boss->HeroInfo->CurrentHp, std::min(max, HalfOfMax(boss) + max / 2)) << "healed by half its maximum";
  const struct {
    const char* name;
    int skill;
    Cells cells;
  } guardians[] = {{"青龙", 85, {16, 17, 22, 23}},
                   {"朱雀", 86, {12, 13, 18, 19}},
                   {"白虎", 87, {4, 5, 10, 11}},
                   {"玄武", 88, {0, 1, 6, 7}}};
  std::vector<Hero*> four;
  for (const auto& g : guardians) {
    const auto called = Summoned(g.name);
    ASSERT_EQ(called.size(), 1u) << g.name;
    // Kept in the order of the table, which is the calling order the queue is compared with below.
    four.push_back(called[0]);
    EXPECT_EQ(called[0]->HeroInfo->Job, g.name);
    EXPECT_EQ(called[0]->Position().BlankIndex, g.cells);
    EXPECT_EQ(called[0]->HeroInfo->MaxHp, JobInfo::FindByName("四象守卫")->GrowInfo->MaxHp);
    ASSERT_FALSE(called[0]->HeroInfo->Skills->empty());
    // The guardian's own skill is the last in its list, after those it may have from its kind.
    EXPECT_EQ(called[0]->HeroInfo->Skills->back()->Id, g.skill);
  }
  EXPECT_TRUE(Shows(boss, "四相显现"));
  EXPECT_TRUE(Shows(boss, "清除所有召唤物"));
  EXPECT_TRUE(pet->IsDie) << "the other side's summon falls";
  // The boss still takes its turn, and the four are queued to act after it, in calling order.
  EXPECT_EQ(UsesBy(boss, mark).size(), 1u);
  // Fatal on purpose: stepping back four from the end of a shorter queue would be undefined.
  ASSERT_GE(fm().HeroReady.size(), 5u);
  EXPECT_EQ(std::vector<Hero*>(fm().HeroReady.end() - 4, fm().HeroReady.end()), four);

  turns.clear();
  TakeTurns(boss);
  // Two stages: the summon was already dead during the boss's turn, but leaves the list only once
  // that turn is over.
  EXPECT_TRUE(pet->Removed) << "taken off the grid when the turn ended";
  EXPECT_TRUE(std::find(fm().HeroList.begin(), fm().HeroList.end(), pet) == fm().HeroList.end());
  for (Hero* g : four)
    EXPECT_NE(std::find(turns.begin(), turns.end(), g), turns.end()) << g->HeroInfo->Name << " acted in between";
  EXPECT_EQ(std::vector<Hero*>(fm().HeroReady.end() - 4, fm().HeroReady.end()), four) << "after each of its turns";

  // Hurt to half again, it calls nobody and heals nothing; a fallen guardian is dropped from the queue.
  Kill(four[0]);
  boss->HeroInfo->CurrentHp = HalfOfMax(boss);
  TakeTurns(boss);
  // Another heal of half the maximum would have lifted it well above this line.
  EXPECT_LE(boss->HeroInfo->CurrentHp, HalfOfMax(boss));
  EXPECT_EQ(Summoned("青龙").size(), 0u) << "the fallen one has left";
  EXPECT_EQ(Summoned("朱雀").size(), 1u);
  turns.clear();
  TakeTurns(boss);
  // The fallen guardian's pointer is only compared here, never followed, since it has already left
  // the battle.
  EXPECT_EQ(std::find(turns.begin(), turns.end(), four[0]), turns.end());
  EXPECT_NE(std::find(turns.begin(), turns.end(), four[1]), turns.end());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(Bosses, TheWorldWillCountsDownUses76OnItsTenthTurnAndFallsOnItsEleventhWinningTheBattle) {
  ContentBattle(30, {Bystander(1, {0})});
  Hero* world = Enemy("被污染的世界意志");
  ASSERT_NE(world, nullptr);
  // Walks a copy, because a kill may change the enemy list during the loop.
  for (Hero* h : std::vector<Hero*>(fm().HeroList2))
    if (h != world) Kill(h);
  ASSERT_FALSE(fm().Decided());
  for (int turn = 1; turn <= 11; ++turn) {
    const size_t mark = uses.size();
    TakeTurns(world);
    const auto used = SkillsUsedBy(world, mark);
    if (turn <= 10) {
      // The number shown is 10 minus the turn: 9 on the first turn, 0 on the tenth. The eleventh
      // shows -1 with a different text, checked after the loop.
      EXPECT_TRUE(Shows(world, "倒计时" + std::to_string(10 - turn))) << "turn " << turn;
      EXPECT_FALSE(world->IsDie) << "turn " << turn;
      EXPECT_FALSE(fm().Decided());
    }
    if (turn == 10) {
      ASSERT_EQ(used.size(), 2u);
      EXPECT_EQ(used[1], 76) << "a second skill on the tenth turn";
    } else {
      // This covers the eleventh turn too: the boss still uses one skill in the turn in which it
      // falls.
      EXPECT_EQ(used.size(), 1u) << "turn " << turn;
      EXPECT_NE(used.at(0), 76) << "turn " << turn;
    }
  }
  EXPECT_TRUE(Shows(world, "叮~-1"));
  EXPECT_TRUE(world->IsDie);
  EXPECT_TRUE(fm().Decided());
  EXPECT_TRUE(GlobalData::FightResult) << "it was the last enemy";
  EXPECT_EQ(Errors(), 0);
}

TEST_F(Bosses, SingleEnemySkillsGoToTheTauntingFighterWhileItHoldsTheTaunt) {
  // The one who blocks the way uses it at its first turn; the other two stand by.
  auto blocker = Bystander(1, {0});
  // Lifts the bystander's speed from 0, so that this one gets turns while the other two never do.
  blocker->Speed = 3000;
  blocker->Skills->push_back(std::make_shared<SimpleSkill>(89, 1, 0));
  ContentBattle(12, {blocker, Bystander(2, {2}), Bystander(3, {4})});
  Hero* taunting = fm().HeroList[0];
  int aimed = 0, others = 0;
  fm().onUseSkill.Add(
      [&](Hero* h, const BattleArgs& a) {
        // Counts only enemy skills aimed at a single opponent; group skills and the player side's
        // own are left out.
        if (fm().IsTeammate(h) || SkillManager::GetSkill(a.skill->Id)->Property.SkillTarget != SkillTarget::enemy)
          return;
        // The taunt is looked up at the moment of each use, so its running out during the battle
        // moves later uses to the other counter.
        if (!BuffManager::Instance->GetBufferFromHero(taunting, kTauntBuffId)) {
          // Adds one when the targets are anything but the taunting fighter alone.
          others += a.targets != std::vector<Hero*>{taunting};
          return;
        }
        ++aimed;
        EXPECT_EQ(a.targets, (std::vector<Hero*>{taunting})) << h->HeroInfo->Name;
      },
      &aimed);
  Frames(30);
  EXPECT_EQ(SkillsUsedBy(taunting, 0).at(0), 89);
  // A lower bound keeps the check inside the callback from passing merely because it never ran.
  EXPECT_GE(aimed, 5) << "the monkeys attacked while it taunted";
  EXPECT_GE(others, 1) << "without the taunt the others are hit too";
  EXPECT_EQ(Errors(), 0);
}

TEST_F(Bosses, AFighterSummonsWhenItsGridHasRoomAndAttacksWhenItIsFull) {
  for (const bool full : {false, true}) {
    auto maker = Bystander(1, {0});
    maker->Speed = 3000;
    maker->Skills->push_back(std::make_shared<SimpleSkill>(48, 1, 0));
    std::vector<std::shared_ptr<HeroInfo>> team{maker};
    // With the maker on cell 0, cells 1 to 23 fill the whole grid, under ids 2 to 24.
    if (full)
      for (int cell = 1; cell < 24; ++cell) team.push_back(Bystander(cell + 1, {cell}));
    ContentBattle(1, team);
    Hero* me = fm().HeroList[0];
    TakeTurns(me);
    Frames(0.7);
    Hero* mecha = nullptr;
    // Searched by hand because Summoned looks only at the enemy side, and this summon joins the
    // player's.
    for (Hero* h : fm().HeroList)
      if (h->object().name() == "call_高达") mecha = h;
    if (full) {
      EXPECT_EQ(mecha, nullptr);
      EXPECT_EQ(SkillsUsedBy(me, 0), (std::vector<int>{1})) << "the normal attack instead";
    } else {
      ASSERT_NE(mecha, nullptr);
      EXPECT_EQ(SkillsUsedBy(me, 0), (std::vector<int>{48}));
      // An upright pair is a cell and the one six further on. Cell 0 is the maker's, which rules
      // out 0 and 6, so 1 and 7 come next.
      EXPECT_EQ(mecha->Position().BlankIndex, (Cells{1, 7})) << "the lowest free upright pair";
      TakeTurns(mecha);
      EXPECT_FALSE(SkillsUsedBy(mecha, 0).empty()) << "the summon acts by its AI";
    }
    EXPECT_EQ(Errors(), 0);
    // These registries are global and outlive the battle. They are emptied because the next pass
    // uses the same ids again, and `turns` still points at fighters of the old battle.
    HeroInfoListMg::Init(std::make_shared<HeroInfoList>());
    GlobalData::Data.Heros.clear();
    turns.clear();
  }
}

TEST_F(Bosses, EveryBossBattleEndsWonByAStrongTeamAndLostByAWeakOne) {
  for (const int battle : {5, 11, 16, 23, 29, 30}) {
    for (const bool strong : {true, false}) {
      if (strong) {
        ContentBattle(battle, Team(4, 200'000, 400, 2000));
      } else {
        // A single fighter with 20 HP and an attack of 1, so the battle must end in a defeat and
        // not just run out of time.
        ContentBattle(battle, Team(1, 20, 1, 500));
      }
      // Not fatal, so one failing battle does not hide the results of the others.
      EXPECT_TRUE(RunToTheEnd(300)) << "battle " << battle << (strong ? " strong" : " weak");
      EXPECT_EQ(GlobalData::FightResult, strong) << "battle " << battle;
      EXPECT_EQ(Errors(), 0) << "battle " << battle;
      HeroInfoListMg::Init(std::make_shared<HeroInfoList>());
      GlobalData::Data.Heros.clear();
    }
  }
}

}  // namespace
}  // namespace xh::testing_battle
