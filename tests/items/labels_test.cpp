/*
 * Checks the display labels at both ends of each enum's table, and that a value outside it gives
 * an empty result from FindLabel but an exception from Label.
 */
#include "items/item_labels.h"

#include <gtest/gtest.h>

namespace xh {
namespace {

TEST(ItemLabels, FirstAndLastOfEachTableAndNothingBeyond) {
  EXPECT_EQ(Label(ItemType::None), "其他");
  EXPECT_EQ(Label(ItemType::Material), "材料");
  EXPECT_EQ(Label(Quality::Common), "普通");
  EXPECT_EQ(Label(Quality::Legendary), "<color=red>传说</color>");
  EXPECT_EQ(Label(ConsumableType::main_fight), "");
  EXPECT_EQ(Label(ConsumableType::fight), "-战斗");
  EXPECT_EQ(Label(EquipmentType::Head), " - 头部");
  EXPECT_EQ(Label(EquipmentType::offHand), " - 副手");
  EXPECT_EQ(Label(WeaponType::Sword), " - 剑");
  EXPECT_EQ(Label(WeaponType::Special), " - 特殊");

  // The casts make numbers that no enumerator has, below the first as well as past the last, so
  // the lookup has to check both bounds.
  EXPECT_FALSE(FindLabel(static_cast<ItemType>(5)));
  EXPECT_FALSE(FindLabel(static_cast<Quality>(-1)));
  EXPECT_FALSE(FindLabel(static_cast<ConsumableType>(3)));
  EXPECT_FALSE(FindLabel(static_cast<EquipmentType>(10)));
  EXPECT_FALSE(FindLabel(static_cast<WeaponType>(7)));
  EXPECT_THROW(Label(static_cast<EquipmentType>(10)), std::out_of_range);
}

}  // namespace
}  // namespace xh
