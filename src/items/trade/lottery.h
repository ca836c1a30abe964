// The lottery of the wishing well: four tiers of prizes, each covering a share of a roll from 0 to 100, and a
// prize of ten stars for the rest of the roll. One draw grants one prize to the player character (an item into the
// team's shared bag, or the stars) and the prize popup names it. The draw itself costs nothing: the stories that
// offer it ask for a wish coin first.
#pragma once

#include <string>
#include <vector>

#include "core/records/data.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

namespace xh {

struct LotteryInfo {
  LotteryInfo(float rate, std::vector<LotteryItemInfo> items) : Rate(rate), LotteryItems(std::move(items)) {}
  /// The points of the roll that the tier covers.
  float Rate = 0;
  /// Its prizes, drawn evenly.
  std::vector<LotteryItemInfo> LotteryItems;
};

class LotteryMg {
 public:
  /// The prize that stands for ten stars.
  static constexpr int kStarsPrize = -1;
  static constexpr int kStarsPerPrize = 10;

  /// The four tiers, in the order the roll walks them.
  static inline const std::vector<LotteryInfo> lotteryInfos = {
      {15, {{96, 1}, {99, 1}, {100, 1}, {101, 1}, {102, 1}}},
      {15, {{107, 1}}},
      {15, {{103, 1}, {104, 1}, {105, 1}, {106, 1}, {107, 1}, {108, 1}}},
      {15, {{84, 1}, {85, 1}, {98, 1}}},
  };
  /// One prize: a roll from 0 to 100 walks the tiers in order, each taking its rate off the roll, and the tier
  /// that brings it to 0 or below gives one of its prizes; a roll that outlasts them all gives the stars.
  static LotteryItemInfo Get();
  /// Grants a prize to the player character and returns its name.
  static std::string Grant(const LotteryItemInfo& prize);
  /// Draws and grants, then saves the game into the chosen slot as the settings tab does: all of its records in
  /// one transaction, so that the slot never holds the prize and the stars beside the people and gold of an
  /// earlier save.
  static void s();
};

class LotteryRoll : public Component {
 public:
  static inline Handle<LotteryRoll> Instance;

  Handle<Object> Panel;
  Handle<Button> Ok_Btn;
  /// The prize's name.
  Handle<Text> content;

  /// Draws, grants and shows the prize.
  void Display();
  void Init();
  void DonDisplay();

  void Awake() override { Instance = this; }
  void Start() override;
  static void Describe(TypeBuilder<LotteryRoll>& t);
};

}  // namespace xh
