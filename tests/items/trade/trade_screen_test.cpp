// The shop, the wishing well and the donations as a player meets them: the quick start's character on the game's
// own screens with the shipped stores, opened by the story steps' hooks and played by taps.
#include <algorithm>
#include <optional>

#include "core/global_data.h"
#include "core/registries/tables.h"
#include "core/startup/save_slot.h"
#include "items/knapsack.h"
#include "items/trade/contribute_panel.h"
#include "items/trade/lottery.h"
#include "items/trade/store.h"
#include "items/trade/store_panel.h"
#include "platform/io/json.h"
#include "platform/io/random.h"
#include "platform/io/save_store.h"
#include "platform/widgets/scroll_view.h"
#include "story/engine/story_manager.h"
#include "story/ports.h"
#include "ui/ui_fixture.h"

namespace xh::testing_ui {
namespace {

/// How many of an item the bag holds: the counts of its stacks and its pieces added up.
int Held(const HeroInfo& hero, int id) {
  int n = 0;
  const ItemArray& bag = *hero.ItemArray;
  auto add = [&](const auto& list) {
    for (const auto& e : list)
      if (e && e->Id == id) n += e->Num;
  };
  add(bag.Items), add(bag.consumables), add(bag.equipments), add(bag.weapons), add(bag.materials);
  return n;
}

/// The first ware of a store with at least two in stock (a piece of equipment when `gear`), or none.
std::optional<size_t> WareInStock(const StoreInfo& store, bool gear) {
  for (size_t i = 0; i < store.Items.size(); ++i) {
    const auto item = Knapsack::GetItemById(store.Items[i]);
    if (store.ItemsCurrNum[i] >= 2 && item && (!gear || item->ItemType == ItemType::Equipment)) return i;
  }
  return std::nullopt;
}

class TradeTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Open("Main");
  }
  StorePanel& Shop() { return *StoryManager::Instance->StorePanel; }
  /// The row of a store position, scrolled into view as a finger would drag it.
  Object* Row(size_t position) {
    Object* row = Shop().BuyBox->FindDeep(std::to_string(position));
    if (row) Shop().BuyBox->GetComponent<ScrollView>()->ScrollIntoView(*row);
    return row;
  }
  void More(size_t position, int times = 1) {
    for (int i = 0; i < times; ++i) TapIn(Row(position), "More");
  }
  void NextMonth() {
    Tap("NextMonthBtn");
    Frame(90);
  }
  int64_t& Gold() { return PlayerNpc()->Gold; }
};

// Each currency pays for its basket, the bag gains the goods (each piece of gear a piece of its own), the stock goes
// down, and the stock is back at the month change that ends the store's countdown.
TEST_F(TradeTest, EachCurrencyBuysAndTheStockComesBackWithTheMonths) {
  const struct {
    int store;
    CurrencyType currency;
    bool gear;  // the ware bought is a piece of equipment
  } cases[] = {{2, CurrencyType::gold, true}, {6, CurrencyType::star, false}, {11, CurrencyType::contribute, false}};
  int gear = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.store);
    const auto store = Store::GetStore(c.store);
    ASSERT_TRUE(store);
    ASSERT_EQ(store->CurrencyType, c.currency);
    const auto ware = WareInStock(*store, c.gear);
    ASSERT_TRUE(ware) << "a ware with two in stock";
    const size_t position = *ware;
    const int item = store->Items.at(position), price = store->ItemsPrice.at(position);
    const int stock = store->ItemsCurrNum.at(position);
    if (c.gear) gear = item;
    Gold() = 100000;
    GlobalData::Data.Star = 100;
    GlobalData::SetContribute(store->Weight, 10000);
    const int64_t balance[] = {Gold(), GlobalData::Data.Star, GlobalData::GetContribute(store->Weight)};
    const int held = Held(*PlayerHero(), item);

    StoryPorts::OpenStore(c.store);
    ASSERT_TRUE(Shown("StoreView"));
    More(position, 2);
    EXPECT_EQ(Shop().Need->text(), std::to_string(2 * price));
    Tap("Buy");
    EXPECT_FALSE(Shown("StoreView"));
    EXPECT_EQ(Toasts().back(), "购买成功");
    const int64_t now[] = {Gold(), GlobalData::Data.Star, GlobalData::GetContribute(store->Weight)};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(now[k], balance[k] - (k == int(c.currency) ? 2 * price : 0)) << k;
    EXPECT_EQ(Held(*PlayerHero(), item), held + 2);
    EXPECT_EQ(store->ItemsCurrNum[position], stock - 2);
    EXPECT_EQ(store->Time, store->RefreshTime);

    StoryPorts::OpenStore(c.store);
    EXPECT_EQ(Shop().RefreshTime->text(), "距离下次刷新剩余" + std::to_string(store->RefreshTime) + "月");
    Tap("StoreClose");
    for (int month = 1; month < store->RefreshTime; ++month) NextMonth();
    EXPECT_EQ(store->ItemsCurrNum[position], stock - 2);
    NextMonth();
    EXPECT_EQ(store->ItemsCurrNum[position], stock);
    EXPECT_EQ(store->Time, -1);
  }
  const auto hero = PlayerHero();
  const auto pieces = std::count_if(hero->ItemArray->equipments.begin(), hero->ItemArray->equipments.end(),
                                    [&](const auto& e) { return e->Id == gear; });
  EXPECT_EQ(pieces, 2) << "two pieces bought are two instances";
}

// Too little of the currency takes nothing and gives nothing, and the window stays open with its basket.
TEST_F(TradeTest, ARefusedPaymentLeavesMoneyBagAndStock) {
  const struct {
    int store;
    std::function<void()> impoverish;
  } cases[] = {
      {1, [this] { Gold() = 10; }},
      {6, [] { GlobalData::Data.Star = 10; }},
      {11, [] { GlobalData::SetContribute(1, -GlobalData::GetContribute(1)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.store);
    c.impoverish();
    const auto store = Store::GetStore(c.store);
    const int64_t balance[] = {Gold(), GlobalData::Data.Star, GlobalData::GetContribute(1)};
    const std::string bag = json::Write(*PlayerHero()->ItemArray);
    const auto stock = store->ItemsCurrNum;
    const size_t toasts = Toasts().size();

    StoryPorts::OpenStore(c.store);
    More(0);
    Tap("Buy");
    EXPECT_TRUE(Shown("StoreView"));
    EXPECT_EQ(Shop().Need->text(), std::to_string(store->ItemsPrice[0])) << "the basket stays";
    const int64_t now[] = {Gold(), GlobalData::Data.Star, GlobalData::GetContribute(1)};
    EXPECT_TRUE(std::equal(std::begin(now), std::end(now), std::begin(balance)));
    EXPECT_EQ(json::Write(*PlayerHero()->ItemArray), bag);
    EXPECT_EQ(store->ItemsCurrNum, stock);
    EXPECT_EQ(store->Time, -1);
    EXPECT_EQ(Toasts().size(), toasts);
    Tap("StoreClose");
    EXPECT_FALSE(Shown("StoreView"));
  }
}

// The village store's owner opens the shop through the story; the count stops at the stock, and below none it
// wraps to the whole stock.
TEST_F(TradeTest, TheVillageStoreOpensFromItsStoryAndCountsStayWithinTheStock) {
  StoryManager::RunOnScreen("杂货铺买卖");
  Tap("DialogTap");
  ASSERT_TRUE(Shown("StoreView"));
  const auto store = Store::GetStore(1);
  EXPECT_EQ(Shop().Gold_Txt->text(), "金币");
  EXPECT_EQ(Shop().Gold->text(), std::to_string(Gold()));
  const size_t single =
      std::find(store->ItemsCurrNum.begin(), store->ItemsCurrNum.end(), 1) - store->ItemsCurrNum.begin();
  ASSERT_LT(single, store->Items.size());
  More(single, 3);
  EXPECT_EQ(Row(single)->FindDeep("GoodCount")->GetComponent<Text>()->text(), "1");
  TapIn(Row(0), "Less");
  EXPECT_EQ(Row(0)->FindDeep("GoodCount")->GetComponent<Text>()->text(), std::to_string(store->ItemsCurrNum[0]));
  EXPECT_EQ(Shop().Total(), int64_t(store->ItemsCurrNum[0]) * store->ItemsPrice[0] + store->ItemsPrice[single]);
  Tap("StoreClose");
  EXPECT_FALSE(Shown("StoreView"));
  EXPECT_EQ(Shop().BuyBox->GetComponent<ScrollView>()->content->ChildCount(), 0u);
}

// Once a month for each sect; the character's own sect adds half again; short of gold, nothing changes.
TEST_F(TradeTest, DonationsOncePerSectAMonthWithTheOwnSectsBonus) {
  PlayerNpc()->Fate = 1;
  Gold() = 20000;
  StoryPorts::OpenContribute(1);
  ASSERT_TRUE(Shown("ContributeView"));
  EXPECT_EQ(ContributePanel::Instance->TwoBtn->object().Child(0)->GetComponent<Text>()->text(), "捐献5000金");
  Tap("GiveTwo");
  EXPECT_EQ(Gold(), 15000);
  EXPECT_EQ(GlobalData::GetContribute(1), 3000);
  const auto toasts = Toasts();
  ASSERT_GE(toasts.size(), 2u);
  EXPECT_EQ(toasts[toasts.size() - 2], "捐献成功");
  EXPECT_EQ(toasts.back(), "职业额外增加1000");
  EXPECT_EQ(ContributePanel::Instance->Get_Contribute->text(), "3000");
  Tap("GiveOne");
  EXPECT_EQ(Toasts().back(), "每月只能捐献一次");
  EXPECT_EQ(Gold(), 15000);
  EXPECT_EQ(GlobalData::GetContribute(1), 3000);
  Tap("ContributeLeave");
  EXPECT_FALSE(Shown("ContributeView"));

  StoryPorts::OpenContribute(2);
  Tap("GiveThree");
  EXPECT_EQ(Gold(), 5000);
  EXPECT_EQ(GlobalData::GetContribute(2), 4000) << "no bonus for another sect";
  Tap("ContributeLeave");

  StoryPorts::OpenContribute(3);
  Tap("GiveThree");
  EXPECT_EQ(Toasts().back(), "你的钱不够");
  EXPECT_EQ(Gold(), 5000);
  EXPECT_EQ(GlobalData::GetContribute(3), 0);
  Tap("GiveTwo");
  EXPECT_EQ(GlobalData::GetContribute(3), 2000) << "a refusal for want of gold leaves the month's donation open";
  Tap("ContributeLeave");

  NextMonth();
  Gold() = 10000;
  StoryPorts::OpenContribute(1);
  Tap("GiveOne");
  EXPECT_EQ(GlobalData::GetContribute(1), 4500);
  Tap("ContributeLeave");
}

// The shape-shifters' shop of 万妖集 sells a book for every race a person can have; one bought and read turns the
// reader into that race, ears and all.
TEST_F(TradeTest, ARaceBookBoughtAndReadChangesTheReadersRace) {
  const auto store = Store::GetStore(7);
  ASSERT_TRUE(store);
  for (int id : store->Items) {
    const auto book = Knapsack::GetItemById(id);
    ASSERT_TRUE(book) << id;
    EXPECT_EQ(book->Name, "改变种族-" + RaceInfo::GetRace(id - GlobalData::RaceItemOffset)->Name);
  }
  constexpr int kBeastEared = 4;  // a crossbreed whose base race is not the reader's
  const int book = GlobalData::RaceItemOffset + kBeastEared;
  const size_t position = std::find(store->Items.begin(), store->Items.end(), book) - store->Items.begin();
  ASSERT_LT(position, store->Items.size());
  ASSERT_NE(PlayerNpc()->Race, kBeastEared);
  Gold() = store->ItemsPrice[position];

  StoryPorts::OpenStore(7);
  More(position);
  Tap("Buy");
  EXPECT_EQ(Gold(), 0);
  ASSERT_EQ(Held(*PlayerHero(), book), 1);
  Knapsack::HeroAUseItemForHeroB(*PlayerHero(), *PlayerHero(), book);
  EXPECT_EQ(Held(*PlayerHero(), book), 0);
  EXPECT_EQ(PlayerNpc()->Race, kBeastEared);
  EXPECT_EQ(PlayerHero()->Race, kBeastEared);
  ASSERT_EQ(RaceInfo::GetRace(kBeastEared)->BaseRaceId, 1);
  EXPECT_EQ(PlayerNpc()->Faces.at(4), 1) << "the first ear sign of the spirit beasts";
}

// A roll walks the tiers: the first tier's last point, the second's first, the fourth's last, and the stars past it.
TEST_F(TradeTest, TheWishingWellGrantsThePrizeOfTheRoll) {
  const struct {
    std::vector<int> rolls;
    int item;  // or the stars
    const char* shows;
  } cases[] = {{{15, 0}, 96, "平安玉佩"},
               {{16, 0}, 107, "锦鲤香囊"},
               {{60, 2}, 98, "麒麟肩甲"},
               {{61}, LotteryMg::kStarsPrize, "10个星星"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shows);
    const int held = c.item < 0 ? 0 : Held(*PlayerHero(), c.item);
    const int64_t stars = GlobalData::Data.Star;
    Random::Script(c.rolls);
    StoryPorts::OpenLottery();
    ASSERT_TRUE(Shown("LotteryView"));
    EXPECT_EQ(LotteryRoll::Instance->content->text(), c.shows);
    if (c.item < 0) {
      EXPECT_EQ(GlobalData::Data.Star, stars + 10);
    } else {
      EXPECT_EQ(Held(*PlayerHero(), c.item), held + 1);
      EXPECT_EQ(GlobalData::Data.Star, stars);
    }
    Tap("LotteryOk");
    EXPECT_FALSE(Shown("LotteryView"));
  }
}

// The well in 长乐城 takes a wish coin for a draw, and without one it only says where coins come from.
TEST_F(TradeTest, TheWellInTheCityTakesACoinForADraw) {
  GlobalData::Data.sceneId = 10;
  StoryManager::Instance->LoadSceneStory(10);
  const auto hero = PlayerHero();
  ASSERT_EQ(Held(*hero, 97), 0);
  StoryManager::RunOnScreen("许愿");
  for (int i = 0; i < 4 && Shown("DialogTap"); ++i) Tap("DialogTap");
  EXPECT_FALSE(Shown("LotteryView"));

  Knapsack::AddItem(*hero, 97, 1, -1);
  Random::Script({61});
  StoryManager::RunOnScreen("许愿");
  Tap("DialogTap");
  EXPECT_TRUE(Shown("LotteryView"));
  EXPECT_EQ(Held(*hero, 97), 0);
  Tap("LotteryOk");
}

// The quiet draw saves the whole game: a slot saved earlier keeps none of its old records beside the new ones, so
// the gold spent since then is not back on loading while the prize stays in the bag.
TEST_F(TradeTest, TheQuietDrawSavesEveryRecordOfTheSlotTogether) {
  const std::string n = GlobalData::SaveIndex;
  SavedSlot::Write(GlobalData::Saves(), n);
  Gold() -= 100;
  GlobalData::Data.DataTime = "7:3";
  const int64_t stars = GlobalData::Data.Star;
  Random::Script({61});
  LotteryMg::s();

  const auto read = [&](const std::string& key) {
    const auto text = GlobalData::Saves().Get(key + n);
    if (!text) throw std::runtime_error(key + n + " 没有存下");
    return *text;
  };
  EXPECT_EQ(json::Read<Data>(read("MyData"), "MyData").Star, stars + 10);
  EXPECT_EQ(json::Read<std::string>(read("PlayerData"), "PlayerData"), "7:3");
  const auto people = json::Read<NpcInfoList>(read("MyNpcs"), "MyNpcs");
  const auto player = std::ranges::find_if(people.NpcInfos, [&](const auto& p) { return p->Id == PlayerNpc()->Id; });
  ASSERT_NE(player, people.NpcInfos.end());
  EXPECT_EQ((*player)->Gold, Gold());
  EXPECT_NO_THROW(json::Read<HeroInfoList>(read("MyHeros"), "MyHeros"));
}

}  // namespace
}  // namespace xh::testing_ui
