// The dealings of the person card on the scene screen: their gates and the order of them, the monthly flags and
// the energy, affinity, the exchanges of items (which never make or lose a unit), the team and the marks.
#include <gtest/gtest.h>

#include <functional>

#include "core/feedback/toast.h"
#include "core/registries/heroes.h"
#include "items/knapsack.h"
#include "platform/io/random.h"
#include "story/people/npc_object_panel.h"
#include "story/scene/scene_fixture.h"
#include "world/sim/npc_manager.h"

namespace xh::testing_scene {
namespace {

constexpr int kPlayer = 1, kPerson = 3, kOther = 4;
constexpr int kLiked = 56, kSword = 41, kJade = 83, kCharm = 84;

// Every test starts with the card open on person 3, both sides at level 10, 100 energy, no
// affinity and no dealing used this month. Tests change only what their gate depends on.
class Dealings : public SceneTest {
 protected:
  // The item table, the relations and the manager are statics the panel works with, so they are
  // set up before the scene opens and the card is shown.
  Dealings() {
    ItemArray table;
    auto material = [&](int id, const char* name, int quality) {
      auto m = std::make_shared<Material>();
      m->Id = id, m->Name = name, m->ItemType = ItemType::Material, m->Quality = static_cast<Quality>(quality);
      table.materials.push_back(m);
    };
    material(kJade, "玉佩", 2);
    material(kCharm, "香囊", 0);
    auto liked = std::make_shared<Consumable>();
    liked->Id = kLiked, liked->Name = "桂花糕", liked->ItemType = ItemType::Consumable;
    liked->Quality = Quality::Delicate;
    table.consumables.push_back(liked);
    auto sword = std::make_shared<Weapon>();
    sword->Id = kSword, sword->Name = "青锋剑", sword->ItemType = ItemType::Weapon;
    sword->WeaponType = WeaponType::Sword, sword->Quality = Quality::Delicate;
    table.weapons.push_back(sword);
    Knapsack::Init(std::make_shared<ItemArray>(table));

    GiveHeroes({1, 2, 3, 4, 5}, 10);
    NpcRelativeNet::Init(std::make_shared<NpcRelativeList>());
    // State holds four numbers split by '#'. The second is shown on the card as a severe injury
    // and the fourth as a pregnancy; all zero means nothing to show.
    for (int id = 1; id <= 5; ++id) NpcInfoListMg::GetNpcInfo(id)->State = "0#0#0#0";
    // The two differ in sex because a marriage between them has to be possible.
    Player().Sex = 0;
    Person().Sex = 1;
    // Five heroes exist, but only the player is in the team, which leaves room for recruiting.
    GlobalData::Data.Heros = {kPlayer};
    GlobalData::Data.EnergyValue = 100;
    npcs = people.AddComponent<NpcManager>();
    NpcManager::Instance = npcs;
    Open();
    Show(kPerson);
  }
  // These statics outlive the fixture, while the manager belongs to the People object that dies
  // with it. Whatever stays set here would leak into the next test, including a half-used random
  // script.
  void TearDown() override {
    SceneTest::TearDown();
    NpcManager::Instance = nullptr;
    Knapsack::Init(nullptr);
    NpcRelativeNet::Init(nullptr);
    Random::ClearScript();
    GlobalData::IsViewNpcHeroPanel = GlobalData::IsShow_GiveItemPanel = false;
  }

  NpcObjectPanel& Panel() { return *NpcObjectPanel::Instance; }
  static NpcInfo& Player() { return *NpcInfoListMg::GetNpcInfo(kPlayer); }
  static NpcInfo& Person() { return *NpcInfoListMg::GetNpcInfo(kPerson); }
  static HeroInfo& Hero(int id) { return *HeroInfoListMg::GetHeroInfo(id); }
  void Show(int id) { Panel().Init(NpcInfoListMg::GetNpcInfo(id)); }

  /// Whether the last dealing started that script; each call forgets it, so the next check sees only what follows.
  bool Started(const std::string& key) {
    // Compares addresses: the panel points at the entry of DialogueList itself. A null
    // CurrDialogue gives false, and a key that is not in the list throws from at().
    const bool started = Panel().CurrDialogue == &Panel().DialogueList.at(key);
    Panel().CurrDialogue = nullptr;
    return started;
  }
  static int Love() { return NpcRelativeNet::GetNpcRelative(kPlayer, kPerson)->relatValue; }
  // Also overwrites the relation, with none by default. SetLove(20000) alone therefore ends a
  // marriage or friendship set earlier in the test.
  static void SetLove(int value, RelationKind kind = RelationKind::none) {
    auto pair = NpcRelativeNet::GetNpcRelative(kPlayer, kPerson);
    pair->relatValue = value;
    pair->relation = kind;
  }
  // The returned entry is what the tests hand to the panel as the item of a dealing.
  static std::shared_ptr<Item> Give(int hero, int id, int num) { return Knapsack::AddItem(Hero(hero), id, num, -1); }
  /// Every unit of the item in a bag, over all its entries.
  static int Units(int hero, int id) {
    const ItemArray& bag = *Hero(hero).ItemArray;
    int n = 0;
    // Generic because the lists hold pointers to different item types. Num is added, so a stack of
    // 4 counts as 4 units.
    const auto add = [&](const auto& list) {
      for (const auto& e : list)
        if (e && e->Id == id) n += e->Num;
    };
    add(bag.Items), add(bag.consumables), add(bag.equipments), add(bag.weapons), add(bag.materials);
    return n;
  }

  // Owns the manager component; npcs is only a plain pointer to it.
  Object people{"People"};
  NpcManager* npcs = nullptr;
};

// At 7 every dealing gets the answer for the young. At 15 talk, spar, gift, ask and steal get past
// it, while attack, befriend, marry and recruit still do not.
TEST_F(Dealings, YoungPeopleAnswerByTheirAge) {
  // Called inside the ask and steal cases, so each of them works on an entry that was just put
  // into the person's bag.
  const auto jade = [] { return Give(kPerson, kJade, 5); };
  const struct {
    const char* name;
    std::function<void(NpcObjectPanel&)> act;
    bool youngAt15, youngAt7;
  } cases[] = {
      {"talk", [](NpcObjectPanel& p) { p.OnClick_Talk(); }, false, true},
      {"spar", [](NpcObjectPanel& p) { p.OnClick_match(); }, false, true},
      {"gift", [](NpcObjectPanel& p) { p.OnClick_gift(); }, false, true},
      {"ask", [&](NpcObjectPanel& p) { p.OnClick_get(jade()); }, false, true},
      {"steal", [&](NpcObjectPanel& p) { p.OnClick_steal(jade()); }, false, true},
      {"attack", [](NpcObjectPanel& p) { p.OnClick_attack(); }, true, true},
      {"befriend", [](NpcObjectPanel& p) { p.OnClick_friend(); }, true, true},
      {"marry", [](NpcObjectPanel& p) { p.OnClick_marry(); }, true, true},
      {"recruit", [](NpcObjectPanel& p) { p.OnClick_Play(); }, true, true},
  };
  for (const auto& c : cases)
    for (const auto& [age, young] : {std::pair{15, c.youngAt15}, std::pair{7, c.youngAt7}}) {
      // A dealing passes once a month per person. Without this the round at 7 could be refused for
      // that reason instead of for the age.
      GlobalData::Data.ActionSets.clear();
      Person().Age = age;
      // Theft is caught when the roll is at most its chance, so a 100 lets the steal case run
      // through uncaught.
      Random::Script({100});
      c.act(Panel());
      EXPECT_EQ(Started("年幼"), young) << c.name << " at " << age;
      // Cases that draw nothing leave the 100 unused, so it is dropped before the next round.
      Random::ClearScript();
    }
  EXPECT_EQ(Errors(), 0) << Engine::LastError();
}

// Whose youth it is decides the answer: the person's gives the script for the young, the player's
// gives a plain refusal.
TEST_F(Dealings, MarriageAndProcreationAreForAdultsOnly) {
  // Full affinity and an existing marriage leave only the age as a reason to refuse. The age is
  // also checked before the marriage: at 17 the answer is the one for the young, not the one for
  // already being married.
  SetLove(20000, RelationKind::couple);
  Person().Age = 17;
  Panel().OnClick_marry();
  EXPECT_TRUE(Started("年幼"));
  Panel().OnClick_PPP();
  EXPECT_TRUE(Started("年幼"));

  Person().Age = 30;
  Player().Age = 17;
  // This call drops the couple relation too, so the proposal below is a new one.
  SetLove(20000);
  Panel().OnClick_marry();
  EXPECT_TRUE(Started("拒绝结婚"));
  EXPECT_EQ(NpcRelativeNet::GetNpcRelative(kPlayer, kPerson)->relation, RelationKind::none);
  SetLove(20000, RelationKind::couple);
  Panel().OnClick_PPP();
  EXPECT_TRUE(Started("拒绝切磋"));
  // The refusals wrote no pregnancy into the fourth number.
  EXPECT_EQ(Person().State, "0#0#0#0");

  // 18 is old enough. The refusals above did not use up the month, because the first try here is
  // accepted and only the second is turned down.
  Player().Age = 18;
  Panel().OnClick_PPP();
  EXPECT_TRUE(Started("同意PPP"));
  Panel().OnClick_PPP();
  EXPECT_TRUE(Started("拒绝切磋")) << "once a month";
}

TEST_F(Dealings, TalkIsOncePerPersonAndMonth) {
  // The player has walked on; the player character's record still holds where it was made.
  GlobalData::Data.sceneId = 10, GlobalData::Data.scenePotId = 8;
  Player().sceneId = 1, Player().scenePotId = 1;
  Panel().OnClick_Talk();
  EXPECT_TRUE(Started("亲近"));
  EXPECT_EQ(Love(), 500);
  EXPECT_EQ(GlobalData::Data.EnergyValue, 90);
  // An entry is the person's id, then '#', then seven flags with one place per dealing. Talk is
  // the first place and the spar the second, so both together read 1100000.
  EXPECT_EQ(GlobalData::Data.ActionSets, std::vector<std::string>{"3#1000000"});
  EXPECT_NE(Player().Experience.find("寒暄"), std::string::npos);
  EXPECT_NE(Person().Experience.find("寒暄"), std::string::npos);
  // The place in the life entry is the current scene and spot from GlobalData, 10:8, and not the
  // 1:1 of the character's own record.
  EXPECT_NE(Player().Experience.find(",10:8,"), std::string::npos) << Player().Experience;
  // The label follows the new affinity without another Show.
  EXPECT_EQ(Panel().Love->text(), "500");

  // The refused second talk costs no energy and gives no affinity.
  Panel().OnClick_Talk();
  EXPECT_TRUE(Started("拒绝切磋"));
  EXPECT_EQ(GlobalData::Data.EnergyValue, 90);
  EXPECT_EQ(Love(), 500);

  // Another dealing joins the person's entry; another person gets an entry of their own.
  Panel().OnClick_match();
  EXPECT_TRUE(Started("同意切磋"));
  Show(kOther);
  Panel().OnClick_Talk();
  EXPECT_EQ(GlobalData::Data.ActionSets, (std::vector<std::string>{"3#1100000", "4#1000000"}));

  GlobalData::Data.ActionSets.clear();  // the month turns
  Show(kPerson);
  Panel().OnClick_Talk();
  EXPECT_TRUE(Started("亲近"));
}

// Both refusals are free: 100 energy falls to 80 through the attack alone, which also takes
// affinity from 0 to -2000.
TEST_F(Dealings, EnemiesAreNotTalkedToButCanBeAttacked) {
  SetLove(0, RelationKind::enemy);
  Panel().OnClick_Talk();
  EXPECT_TRUE(Started("敌对"));
  Panel().OnClick_match();
  EXPECT_TRUE(Started("敌对"));
  Panel().OnClick_attack();
  EXPECT_TRUE(Started("同意袭击"));
  EXPECT_EQ(Love(), -2000);
  EXPECT_EQ(GlobalData::Data.EnergyValue, 80);
  // An attack too is possible only once a month.
  Panel().OnClick_attack();
  EXPECT_TRUE(Started("拒绝袭击"));
}

// Talk costs 10. At 9 the check stops it before anything is touched: no script, no flag, no
// affinity and no partial payment. At exactly 10 it goes through and leaves 0.
TEST_F(Dealings, ADealingNeedsItsWholeEnergy) {
  GlobalData::Data.EnergyValue = 9;
  Panel().OnClick_Talk();
  EXPECT_TRUE(Toasted("精力值不足"));
  EXPECT_EQ(Panel().CurrDialogue, nullptr);
  EXPECT_EQ(GlobalData::Data.EnergyValue, 9);
  EXPECT_TRUE(GlobalData::Data.ActionSets.empty());
  EXPECT_EQ(Love(), 0);

  GlobalData::Data.EnergyValue = 10;
  Panel().OnClick_Talk();
  EXPECT_TRUE(Started("亲近"));
  EXPECT_EQ(GlobalData::Data.EnergyValue, 0);
  // The energy label of the scene screen has to follow the payment as well.
  EXPECT_EQ(Scene().EnergyValue->text(), "0");
}

// Cake and sword have the same quality, worth 1000 affinity. The cake gives 2000 because this
// person likes it, the sword the plain 1000.
TEST_F(Dealings, AGiftPleasesByItsQuality) {
  const auto cake = Give(kPlayer, kLiked, 2);
  GlobalData::IsShow_GiveItemPanel = true;
  Panel().OnClick_Give(cake);
  EXPECT_TRUE(Started("赠送"));
  EXPECT_EQ(Love(), 2000) << "a liked gift counts twice";
  EXPECT_EQ(Units(kPlayer, kLiked), 1);
  EXPECT_EQ(Units(kPerson, kLiked), 0) << "eaten, not kept";
  // Giving also clears the flag of the item popup.
  EXPECT_FALSE(GlobalData::IsShow_GiveItemPanel);
  // Choosing the item used up the month's gift, so the button that begins a gift is refused as
  // well.
  Panel().OnClick_gift();
  EXPECT_TRUE(Started("拒绝切磋"));

  GlobalData::Data.ActionSets.clear();
  SetLove(0);
  const auto sword = Give(kPlayer, kSword, 1);
  Panel().OnClick_Give(sword);
  EXPECT_EQ(Love(), 1000);
  EXPECT_EQ(Units(kPlayer, kSword), 0);
  ASSERT_EQ(Hero(kPerson).ItemArray->weapons.size(), 1u);
  // The weapon keeps its Index when it changes hands, so it is the same sword and not a new one of
  // its kind.
  EXPECT_EQ(Hero(kPerson).ItemArray->weapons[0]->Index, std::static_pointer_cast<Weapon>(sword)->Index);
  // Two gifts at 10 each; the refused one between them was free.
  EXPECT_EQ(GlobalData::Data.EnergyValue, 80);
}

TEST_F(Dealings, AskingNeedsAffinityAboveTheItemsWorth) {
  const auto jade = Give(kPerson, kJade, 3);  // quality 2: worth 3000
  // Affinity has to be above the worth, so an equal 3000 is refused. With 3001 the worth is paid
  // out of the affinity, which leaves 3001 - 3000 = 1.
  SetLove(3000);
  Panel().OnClick_get(jade);
  EXPECT_TRUE(Started("拒绝索取"));
  EXPECT_EQ(GlobalData::Data.EnergyValue, 90) << "a refusal still costs the energy";
  EXPECT_EQ(Units(kPlayer, kJade), 0);

  SetLove(3001);
  // No flags were cleared in between: the refusal cost energy but did not use up the month's
  // request.
  Panel().OnClick_get(jade);
  EXPECT_TRUE(Started("同意索取"));
  EXPECT_EQ(Love(), 1);
  EXPECT_EQ(Units(kPlayer, kJade), 1);
  EXPECT_EQ(Units(kPerson, kJade), 2);

  // High affinity makes sure that only the month can be the reason for this refusal.
  SetLove(20000);
  Panel().OnClick_get(jade);
  EXPECT_TRUE(Started("拒绝索取")) << "once a month";
}

TEST_F(Dealings, TheftIsCaughtWhenTheRollIsAtMostItsChance) {
  // lowerLevel means that the player, at level 10, is below the person's 11. The first three rows
  // differ only in the relation, which turns the chance of 40 for a stranger into 60 for an enemy
  // and 10 for a friend.
  const struct {
    int face;
    bool lowerLevel;
    int item;
    RelationKind kind;
    int chance;
  } cases[] = {
      {5, true, kCharm, RelationKind::none, 40},     {5, true, kCharm, RelationKind::enemy, 60},
      {5, true, kCharm, RelationKind::friend_, 10},  {3, false, kJade, RelationKind::none, 60},
      {10, false, kCharm, RelationKind::parent, 10}, {5, false, kJade, RelationKind::couple, 20},
  };
  for (const auto& c : cases)
    for (const bool caught : {true, false}) {
      // Flags and energy are reset each round, because a second theft in the same month would be
      // refused before any roll.
      GlobalData::Data.ActionSets.clear();
      GlobalData::Data.EnergyValue = 100;
      Player().FaceValue = c.face;
      Hero(kPerson).Level = c.lowerLevel ? 11 : 10;
      SetLove(0, c.kind);
      const auto item = Give(kPerson, c.item, 1);
      // The player keeps what earlier rounds stole, so the check needs the count from just before
      // the theft.
      const int before = Units(kPlayer, c.item);
      // The two rolls sit on both sides of the limit: for a chance of 40, a roll of 40 is caught
      // and 41 gets away.
      Random::Script({caught ? c.chance : c.chance + 1});
      Panel().OnClick_steal(item);
      EXPECT_TRUE(Started(caught ? "偷窃失败" : "偷窃成功")) << c.chance << (caught ? " caught" : " not caught");
      // Being caught costs 1000 affinity; an unnoticed theft costs none.
      EXPECT_EQ(Love(), caught ? -1000 : 0);
      EXPECT_EQ(Units(kPlayer, c.item), before + (caught ? 0 : 1));
      EXPECT_EQ(GlobalData::Data.EnergyValue, 90);
    }
  // The flags of the last round still stand, so this theft is refused even though the item is
  // there.
  Panel().OnClick_steal(Give(kPerson, kCharm, 1));
  EXPECT_TRUE(Started("拒绝偷窃"));
}

// The gates are tried one at a time with the others satisfied. Too low a level or a full team
// gives a toast, while too little affinity or being a member already gives the refusal script.
TEST_F(Dealings, RecruitingNeedsLevelAffinityAndRoom) {
  Hero(kPerson).Level = 11;
  SetLove(20000);
  Panel().OnClick_Play();
  EXPECT_TRUE(Toasted("等级低于对方"));
  EXPECT_EQ(Panel().CurrDialogue, nullptr);

  // An equal level is enough; only a person of a higher level declines.
  Hero(kPerson).Level = 10;
  SetLove(7999);
  Panel().OnClick_Play();
  EXPECT_TRUE(Started("拒绝入队"));

  // 8000 is the lowest affinity that is accepted, one above the refused 7999.
  SetLove(8000);
  // A weapon is put on first to show that joining empties the person's weapon slot.
  ItemSimpleInfo worn;
  worn.id = kSword, worn.index = 7;
  Hero(kPerson).Weapon->push_back(worn);
  Panel().OnClick_Play();
  EXPECT_TRUE(Started("同意入队"));
  EXPECT_EQ(GlobalData::Data.Heros, (std::vector<int>{kPlayer, kPerson}));
  EXPECT_TRUE(Hero(kPerson).Weapon->empty());
  // The new member stands in the line-up at once, on cells nobody else holds.
  EXPECT_TRUE(Hero(kPerson).InTeam);
  ASSERT_FALSE(Hero(kPerson).Position.BlankIndex.empty());
  for (int cell : Hero(kPerson).Position.BlankIndex)
    EXPECT_EQ(std::ranges::count(Hero(kPlayer).Position.BlankIndex, cell), 0) << cell;
  Panel().OnClick_Play();
  EXPECT_TRUE(Started("拒绝入队"));

  // Six members fill the team. The person is left out of the list, so the toast is about room and
  // not about being a member already.
  GlobalData::Data.Heros = {kPlayer, 2, 5, 90, 91, 92};
  Panel().OnClick_Play();
  EXPECT_TRUE(Toasted("已达到最大入队人数！"));
}

// Membership and the line-up have separate limits. With the player on the only place of the
// line-up, the person still joins the team but stays out of formation, and a toast says so.
TEST_F(Dealings, AMemberWithoutRoomInTheLineUpWaitsBesideIt) {
  const int most = GlobalData::MaxTeamNum;
  GlobalData::MaxTeamNum = 1;
  Hero(kPlayer).InTeam = true;
  Hero(kPerson).Level = 10;
  SetLove(8000);
  Panel().OnClick_Play();
  // The limit is a static, so it is put back right after the click and before the checks.
  GlobalData::MaxTeamNum = most;
  EXPECT_TRUE(Started("同意入队"));
  EXPECT_FALSE(Hero(kPerson).InTeam);
  EXPECT_TRUE(Toasted(Hero(kPerson).Name + "在阵外候着：去“队伍”里编排站位"));
}

// A living spouse blocks the marriage whatever the affinity, and the refusal leaves the friendship
// as it was. Once the spouse is marked dead, the same request succeeds.
TEST_F(Dealings, OnlyTheWidowedAreFreeToMarry) {
  SetLove(20000, RelationKind::friend_);
  NpcRelativeNet::SetRelation(kPerson, kOther, RelationKind::couple);
  Panel().OnClick_marry();
  EXPECT_TRUE(Started("拒绝结婚"));
  EXPECT_EQ(NpcRelativeNet::GetNpcRelative(kPlayer, kPerson)->relation, RelationKind::friend_);

  NpcInfoListMg::GetNpcInfo(kOther)->Die = true;
  Panel().OnClick_marry();
  EXPECT_TRUE(Started("同意结婚"));
  EXPECT_EQ(NpcRelativeNet::GetNpcRelative(kPlayer, kPerson)->relation, RelationKind::couple);
  // The button appears for a couple and is hidden again below when the card shows someone else.
  EXPECT_TRUE(Panel().PPPBtn->shown());
  Panel().OnClick_marry();
  EXPECT_TRUE(Started("已结婚"));

  Show(2);  // same sex as the player character
  // Raised so that low affinity cannot be the reason for the refusal.
  NpcRelativeNet::GetNpcRelative(kPlayer, 2)->relatValue = 20000;
  Panel().OnClick_marry();
  EXPECT_TRUE(Started("拒绝结婚"));
  EXPECT_FALSE(Panel().PPPBtn->shown());
}

TEST_F(Dealings, AtMostTenPeopleAreMarked) {
  // The dead can be marked too.
  Person().Die = true;
  Panel().OnClick_Sign();
  EXPECT_TRUE(Toasted("标记成功！"));
  Panel().OnClick_Sign();
  EXPECT_TRUE(Toasted("已经标记过！"));
  // Ten other ids fill the list. The next mark has to be turned down without pushing out an old
  // one.
  GlobalData::Data.SignNpcs = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
  Show(kOther);
  Panel().OnClick_Sign();
  EXPECT_TRUE(Toasted("最多可以标记10个人！"));
  EXPECT_EQ(GlobalData::Data.SignNpcs.size(), 10u);
}

// Takes one step after another on the same two bags and compares the sum over both before and
// after. The liked cake is left out because it is eaten and would lower the sum.
TEST_F(Dealings, ExchangesMoveUnitsAndNeverMakeOrLoseThem) {
  SetLove(20000);
  const auto sum = [&](int id) { return Units(kPlayer, id) + Units(kPerson, id); };
  const auto mine = Give(kPlayer, kCharm, 2);
  const auto theirs = Give(kPerson, kJade, 4);
  const auto sword = Give(kPerson, kSword, 1);
  // playerGains is the change in the player's bag: -1 for a gift, 1 for something received, 0
  // where nothing may happen.
  const struct {
    const char* name;
    std::function<void()> act;
    int item, playerGains;
  } steps[] = {
      {"give", [&] { Panel().OnClick_Give(mine); }, kCharm, -1},
      {"ask", [&] { Panel().OnClick_get(theirs); }, kJade, 1},
      {"steal", [&] { Random::Script({100}), Panel().OnClick_steal(sword); }, kSword, 1},
      {"steal the gone sword", [&] { GlobalData::Data.ActionSets.clear(), Panel().OnClick_steal(sword); }, kSword, 0},
  };
  for (const auto& s : steps) {
    const int total = sum(s.item), had = Units(kPlayer, s.item), energy = GlobalData::Data.EnergyValue;
    s.act();
    EXPECT_EQ(sum(s.item), total) << s.name;
    EXPECT_EQ(Units(kPlayer, s.item), had + s.playerGains) << s.name;
    // The last step clears the month's flags, so only the missing sword can stop the theft, and
    // that has to happen before any energy is taken.
    if (s.playerGains == 0) {
      EXPECT_EQ(GlobalData::Data.EnergyValue, energy) << s.name << " costs nothing";
    }
  }

  // The dead give up a whole stack at once, and nothing twice.
  Person().Die = true;
  // The request above moved one jade, so the person still has 3 of the 4. The first call takes all
  // 3; the second works on an entry that has already left the bag.
  const int jade = sum(kJade);
  Panel().OnClick_getAfterDie(theirs);
  EXPECT_EQ(Units(kPerson, kJade), 0);
  EXPECT_EQ(sum(kJade), jade);
  Panel().OnClick_getAfterDie(theirs);
  EXPECT_EQ(sum(kJade), jade);
  EXPECT_EQ(Errors(), 0) << Engine::LastError();
}

TEST_F(Dealings, AGiftOfAnEntryThatLeftTheBagDoesNothing) {
  const auto last = Give(kPlayer, kCharm, 1);
  Panel().OnClick_Give(last);
  ASSERT_TRUE(Started("赠送"));
  // Without this the month's limit would refuse the second gift and the check for the missing
  // entry would not be reached.
  GlobalData::Data.ActionSets.clear();
  const int love = Love(), energy = GlobalData::Data.EnergyValue;
  Panel().OnClick_Give(last);  // the popup still shows the used-up entry
  EXPECT_EQ(Panel().CurrDialogue, nullptr);
  EXPECT_EQ(Love(), love);
  EXPECT_EQ(GlobalData::Data.EnergyValue, energy);
  // This unit came from the first gift; the second must not add another.
  EXPECT_EQ(Units(kPerson, kCharm), 1);
  EXPECT_TRUE(GlobalData::Data.ActionSets.empty());
}

TEST_F(Dealings, TheCardShowsAgeAffinityAndCondition) {
  Person().Age = 15;
  // Only numbers above zero are shown: the 2 in second place as the injury, the 5 in fourth place
  // as the pregnancy.
  Person().State = "0#2#0#5";
  SetLove(5500);
  Show(kPerson);
  EXPECT_EQ(Panel().Age->text(), "15(80)-未成年");
  EXPECT_EQ(Panel().Love->text(), "5500");
  EXPECT_EQ(Panel().State->PlainText(), "重伤:2 孕:5 ");
  EXPECT_EQ(Panel().Level->text(), "10");
  // Death replaces the conditions on the card, although State still holds the 2 and the 5.
  Person().Die = true;
  Show(kPerson);
  EXPECT_EQ(Panel().State->PlainText(), "死");
}

}  // namespace
}  // namespace xh::testing_scene
