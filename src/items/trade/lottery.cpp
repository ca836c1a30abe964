/*
 * Draws a prize, grants it and shows its name. LotteryMg::Get only picks, while Grant changes the
 * stars or the shared bag; LotteryRoll pairs the two for the popup, and s() pairs them with a save
 * instead.
 */
#include "items/trade/lottery.h"

#include <stdexcept>

#include "core/global_data.h"
#include "core/startup/save_slot.h"
#include "items/knapsack.h"
#include "items/player.h"
#include "platform/io/random.h"

namespace xh {

LotteryItemInfo LotteryMg::Get() {
  int r = Random::Range(0, 101);
  for (const LotteryInfo& tier : lotteryInfos) {
    // A roll of 20 leaves 5 after the first tier and -10 after the second, which pays. With four
    // rates of 15, rolls from 61 up fall through to the stars.
    r -= int(tier.Rate);
    if (r <= 0) return tier.LotteryItems[size_t(Random::Range(0, int(tier.LotteryItems.size())))];
  }
  return {kStarsPrize, 1};
}

std::string LotteryMg::Grant(const LotteryItemInfo& prize) {
  if (prize.Itemid == kStarsPrize) {
    GlobalData::Data.SetStar(kStarsPerPrize);
    return std::to_string(kStarsPerPrize) + "个星星";
  }
  const auto item = Knapsack::GetItemById(prize.Itemid);
  if (!item) throw std::runtime_error("奖品 " + std::to_string(prize.Itemid) + " 不在物品集里");
  Knapsack::AddItem(*TradePlayerHero(), prize.Itemid, prize.Num, -1);
  return item->Name;
}

void LotteryMg::s() {
  Grant(Get());
  SavedSlot::Write(GlobalData::Saves(), GlobalData::SaveIndex);
}

void LotteryRoll::Display() {
  Init();
  Panel->SetShown(true);
}

// Each call draws and grants anew, so it cannot serve as a mere refresh of the text.
void LotteryRoll::Init() { content->SetText(LotteryMg::Grant(LotteryMg::Get())); }

void LotteryRoll::DonDisplay() { Panel->SetShown(false); }

void LotteryRoll::Start() {
  Ok_Btn->onClick.Clear();
  Ok_Btn->onClick.Add([this] { DonDisplay(); });
}

void LotteryRoll::Describe(TypeBuilder<LotteryRoll>& t) {
  t.Ref("Panel", &LotteryRoll::Panel).Ref("Ok_Btn", &LotteryRoll::Ok_Btn).Ref("content", &LotteryRoll::content);
}

}  // namespace xh
