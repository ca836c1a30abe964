/*
 * Tests BrokenRule(), which looks over the registered people, heroes and bags and describes a
 * broken rule, or gives an empty text when all hold. World registers a small consistent state, and
 * each case damages one thing in it and expects a telling part of the description. The check reads
 * static registries, so a World has to be built before it is called.
 */
#include "playtest/invariants.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/people.h"

namespace xh::playtest {
namespace {

// The id and index together identify a piece, written as 20 #1. The name is the same for all
// pieces and tells none apart.
std::shared_ptr<Equipment> Piece(int id, int index) {
  auto p = std::make_shared<Equipment>();
  p->Id = id;
  p->Index = index;
  p->Name = "布头巾";
  p->ItemType = ItemType::Equipment;
  return p;
}

/// The player (1) with member 2 in the team, and 3 outside it: each with a bag of its own; the player's holds
/// piece 20 #1, which member 2 wears, and a food stack; 3's holds 21 #2, which 3 wears.
struct World {
  // These point at the very records in the registries, so a change made through them is what
  // BrokenRule() sees.
  std::shared_ptr<HeroInfo> player, member, outsider;
  std::shared_ptr<NpcInfo> poor;
  World() {
    auto people = std::make_shared<NpcInfoList>();
    auto heroes = std::make_shared<HeroInfoList>();
    for (int id : {1, 2, 3}) {
      auto npc = std::make_shared<NpcInfo>();
      npc->Id = id;
      npc->Gold = 10;
      people->NpcInfos.push_back(npc);
      auto hero = std::make_shared<HeroInfo>();
      hero->Id = id;
      hero->Name = "人" + std::to_string(id);
      heroes->HeroinfoList.push_back(hero);
    }
    poor = people->NpcInfos[2];
    player = heroes->HeroinfoList[0];
    member = heroes->HeroinfoList[1];
    outsider = heroes->HeroinfoList[2];
    player->ItemArray->equipments.push_back(Piece(20, 1));
    auto food = std::make_shared<Consumable>();
    food->Id = 1;
    food->Num = 3;
    player->ItemArray->consumables.push_back(food);
    // A worn item is a record of its own that repeats the piece's id and index, here 20 and 1. The
    // piece itself stays in a bag: the player's for team members, the wearer's own for others.
    member->Equipment->emplace_back(20, 1, 1, "");
    outsider->ItemArray->equipments.push_back(Piece(21, 2));
    outsider->Equipment->emplace_back(21, 2, 1, "");
    NpcInfoListMg::Init(people);
    HeroInfoListMg::Init(heroes);
    GlobalData::Data = {};
    // The team is set after the reset of Data, which would otherwise wipe it.
    GlobalData::Data.Heros = {1, 2};
  }
};

// The untouched world must pass; otherwise a complaint in the cases below could come from the
// setup and not from the damage.
TEST(MonkeyRules, HoldForAWorldThatKeepsThem) {
  World w;
  EXPECT_EQ(BrokenRule(), "");
}

// The case of the member who left changes no item at all. Taking 2 out of the team changes whose
// bag is consulted, from the player's to their own, and the worn 20 #1 is not in that one.
TEST(MonkeyRules, NameEachBrokenRule) {
  const struct {
    const char* rule;
    std::function<void(World&)> breakIt;
    const char* says;
  } cases[] = {
      {"negative gold", [](World& w) { w.poor->Gold = -1; }, "金钱为负"},
      {"negative stars", [](World&) { GlobalData::Data.Star = -5; }, "Data.Star 为负"},
      {"a piece in two bags", [](World& w) { w.outsider->ItemArray->equipments.push_back(Piece(20, 1)); },
       "同时在 英雄 1（人1） 和 英雄 3（人3）"},
      {"two records of one piece in a bag", [](World& w) { w.player->ItemArray->equipments.push_back(Piece(20, 1)); },
       "背包里有两件 20:布头巾 #1"},
      {"one stack in two bags",
       [](World& w) { w.outsider->ItemArray->consumables.push_back(w.player->ItemArray->consumables[0]); }, "同时在"},
      {"a bag shared", [](World& w) { w.outsider->ItemArray = w.player->ItemArray; }, "共用一个背包"},
      {"a member wears what the player's bag lacks", [](World& w) { w.player->ItemArray->equipments.clear(); },
       "英雄 2（人2） 穿戴的 20 #1 不在英雄 1（人1） 的背包里"},
      {"a member wears from its own bag",
       [](World& w) {
         // The member holds and wears 22 #3, which would do for an outsider. For a team member the
         // player's bag counts, so the rule is broken.
         w.member->ItemArray->equipments.push_back(Piece(22, 3));
         w.member->Weapon->emplace_back(22, 3, 1, "");
       },
       "穿戴的 22 #3 不在英雄 1"},
      {"someone outside the team wears what its bag lacks", [](World& w) { w.outsider->ItemArray->equipments.clear(); },
       "英雄 3（人3） 穿戴的 21 #2 不在自己的背包里"},
      {"a member who left keeps wearing the team's piece", [](World&) { GlobalData::Data.Heros = {1}; },
       "英雄 2（人2） 穿戴的 20 #1 不在自己的背包里"},
  };
  for (const auto& c : cases) {
    // A new world for each case replaces the registries and the global data, so the damage of one
    // case does not reach the next.
    World w;
    c.breakIt(w);
    EXPECT_NE(BrokenRule().find(c.says), std::string::npos) << c.rule << ": " << BrokenRule();
  }
}

}  // namespace
}  // namespace xh::playtest
