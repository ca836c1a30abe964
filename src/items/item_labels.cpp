/*
 * Maps an item's enumeration values to the texts shown for it, using the value itself as the index
 * into a constant table. Each lookup goes through Find, which checks the range; Get adds the
 * exception for callers that need a label. The returned views point into string literals, so they
 * stay valid for the whole run and can be kept without copying.
 */
#include "items/item_labels.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace xh {
namespace {

using namespace std::string_view_literals;

constexpr std::array kItemTypes = {"其他"sv, "消耗品"sv, "装备"sv, "武器"sv, "材料"sv};
constexpr std::array kQualities = {"普通"sv, "<color=green>精致</color>"sv, "<color=blue>稀有</color>"sv,
                                   "<color=yellow>史诗</color>"sv, "<color=red>传说</color>"sv};
// Opening tags only: whoever uses one adds the name and the closing tag. The order must match
// kQualities, so that a quality has one colour in both.
constexpr std::array kQualityTags = {"<color=white>"sv, "<color=green>"sv, "<color=blue>"sv, "<color=yellow>"sv,
                                     "<color=red>"sv};
constexpr std::array kConsumableTypes = {""sv, "-空闲"sv, "-战斗"sv};
constexpr std::array kEquipmentTypes = {" - 头部"sv, " - 脖子"sv, " - 胸部"sv, " - 戒指"sv, " - 腿"sv,
                                        " - 护腕"sv, " - 鞋子"sv, " - 肩膀"sv, " - 腰带"sv, " - 副手"sv};
constexpr std::array kWeaponTypes = {" - 剑"sv, " - 匕首"sv, " - 斧"sv, " - 锤子"sv, " - 杖"sv, " - 弓"sv, " - 特殊"sv};

template <class E, size_t N>
std::optional<std::string_view> Find(const std::array<std::string_view, N>& table, E value) {
  // Signed and wide, so a negative value stays negative for the range test. With the seven weapon
  // labels, 6 gives " - 特殊", while 7 and −1 give nullopt.
  const auto at = static_cast<long long>(value);
  if (at < 0 || at >= static_cast<long long>(N)) return std::nullopt;
  return table[static_cast<size_t>(at)];
}

template <class E, size_t N>
std::string_view Get(const std::array<std::string_view, N>& table, E value, std::string_view enumeration) {
  if (auto label = Find(table, value)) return *label;
  // An ItemType of 9 is reported as "ItemType没有值 9".
  throw std::out_of_range(fmt::format("{}没有值 {}", enumeration, static_cast<long long>(value)));
}

}  // namespace

std::optional<std::string_view> FindLabel(ItemType type) { return Find(kItemTypes, type); }
std::optional<std::string_view> FindLabel(Quality quality) { return Find(kQualities, quality); }
std::optional<std::string_view> FindLabel(ConsumableType type) { return Find(kConsumableTypes, type); }
std::optional<std::string_view> FindLabel(EquipmentType type) { return Find(kEquipmentTypes, type); }
std::optional<std::string_view> FindLabel(WeaponType type) { return Find(kWeaponTypes, type); }

std::string_view Label(ItemType type) { return Get(kItemTypes, type, "ItemType"); }
std::string_view Label(Quality quality) { return Get(kQualities, quality, "Quality"); }
std::string_view Label(ConsumableType type) { return Get(kConsumableTypes, type, "ConsumableType"); }
std::string_view Label(EquipmentType type) { return Get(kEquipmentTypes, type, "EquipmentType"); }
std::string_view Label(WeaponType type) { return Get(kWeaponTypes, type, "WeaponType"); }

std::string_view QualityColorTag(Quality quality) { return Find(kQualityTags, quality).value_or(kQualityTags[0]); }

}  // namespace xh
