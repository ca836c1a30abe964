// The texts that the item popup shows for the kinds of an item: one table per enumeration, indexed by value.
// The consumable, equipment and weapon labels are suffixes that the popup appends to the kind's own label.
// Values come from data files as plain integers, so a value outside its table is looked up safely: FindLabel
// tells, Label raises std::out_of_range naming the enumeration and the value.
#pragma once

#include <optional>
#include <string_view>

#include "core/records/item.h"

namespace xh {

std::optional<std::string_view> FindLabel(ItemType type);
std::optional<std::string_view> FindLabel(Quality quality);
std::optional<std::string_view> FindLabel(ConsumableType type);
std::optional<std::string_view> FindLabel(EquipmentType type);
std::optional<std::string_view> FindLabel(WeaponType type);

std::string_view Label(ItemType type);
std::string_view Label(Quality quality);
std::string_view Label(ConsumableType type);
std::string_view Label(EquipmentType type);
std::string_view Label(WeaponType type);

/// The colour tag that opens a name of that quality ("<color=blue>" for rare); white for a value outside the five.
std::string_view QualityColorTag(Quality quality);

}  // namespace xh
