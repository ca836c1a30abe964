// The store table's countdowns and its refusals of bad store data, without a screen.
#include <gtest/gtest.h>

#include "core/registries/registry_error.h"
#include "items/trade/store.h"

namespace xh {
namespace {

// Builds a valid store with two wares, both below their maximum (3 of 5 and 0 of 4), so a restock
// is visible as {5, 4}. A time of -1 means that no countdown runs.
std::shared_ptr<StoreInfo> Shop(int id, int time, int refresh) {
  auto s = std::make_shared<StoreInfo>();
  s->Id = id;
  s->Items = {1, 2};
  s->ItemsPrice = {10, 25};
  s->ItemsCurrNum = {3, 0};
  s->ItemsMaxNum = {5, 4};
  s->Time = time;
  s->RefreshTime = refresh;
  return s;
}

std::shared_ptr<StoreList> ListOf(std::vector<std::shared_ptr<StoreInfo>> stores) {
  auto list = std::make_shared<StoreList>();
  list->Stores = std::move(stores);
  return list;
}

class StoreTable : public ::testing::Test {
 protected:
  // The store table is static, so it is emptied after each test to keep these stores out of the
  // next one.
  ~StoreTable() override { Store::Init(nullptr); }
};

TEST_F(StoreTable, APurchaseStartsTheCountdownOnceAndTheLastMonthRestocks) {
  Store::Init(ListOf({Shop(1, -1, 3)}));
  // The same pointer is read throughout, so the months must change the store in place.
  const auto shop = Store::GetStore(1);
  ASSERT_TRUE(shop);
  Store::AfterBuy(1);
  EXPECT_EQ(shop->Time, 3);
  Store::NextMouth();
  Store::AfterBuy(1);
  EXPECT_EQ(shop->Time, 2) << "a running countdown is not restarted";
  Store::NextMouth();
  EXPECT_EQ(shop->Time, 1);
  EXPECT_EQ(shop->ItemsCurrNum, (std::vector<int>{3, 0}));
  Store::NextMouth();
  EXPECT_EQ(shop->Time, -1);
  EXPECT_EQ(shop->ItemsCurrNum, (std::vector<int>{5, 4}));
  // Five months exceed the refresh time of 3, so a countdown that started by itself would show.
  for (int month = 0; month < 5; ++month) Store::NextMouth();
  EXPECT_EQ(shop->Time, -1) << "an idle store stays idle";
}

TEST_F(StoreTable, ACountdownOfNoneInTheFileEndsWithoutARestock) {
  // Store 1 goes from 0 straight to -1 with its stock untouched. Store 2 goes from 2 to 1 and is
  // restocked in the second month.
  Store::Init(ListOf({Shop(1, 0, 3), Shop(2, 2, 3)}));
  Store::NextMouth();
  EXPECT_EQ(Store::GetStore(1)->Time, -1);
  EXPECT_EQ(Store::GetStore(1)->ItemsCurrNum, (std::vector<int>{3, 0}));
  Store::NextMouth();
  EXPECT_EQ(Store::GetStore(2)->ItemsCurrNum, (std::vector<int>{5, 4})) << "a countdown in the file runs unbought";
}

TEST_F(StoreTable, BadStoresAreRefusedByName) {
  auto uneven = Shop(2, -1, 3);
  uneven->ItemsMaxNum.pop_back();
  auto twice = Shop(3, -1, 3);
  twice->Items = {1, 1};
  auto negative = Shop(4, -1, 3);
  negative->ItemsPrice[1] = -25;
  auto shells = Shop(5, -1, 3);
  shells->CurrencyType = CurrencyType(7);
  const struct {
    std::shared_ptr<StoreInfo> bad;
    const char* says;
  } cases[] = {
      {uneven, "长短不一"}, {twice, "重复上架"}, {negative, "负数"}, {shells, "货币 7"}, {Shop(1, -1, 3), "编号重复"}};
  for (const auto& c : cases) {
    try {
      // The good store takes index 0 and the bad one index 1, hence the Stores[1] expected in each
      // message. The last case is valid in itself and fails by repeating id 1.
      Store::Init(ListOf({Shop(1, -1, 3), c.bad}));
      ADD_FAILURE() << c.says;
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find("Stores[1]"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
    // Stores are entered one by one, so a refusal does not undo those already accepted.
    EXPECT_TRUE(Store::GetStore(1)) << "the stores before the bad one stay";
  }
  EXPECT_EQ(Store::GetStore(9), nullptr);
}

}  // namespace
}  // namespace xh
