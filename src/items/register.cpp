/*
 * Ties five item component classes to the strings under which the type registry knows them; a
 * layout has to use exactly these strings.
 */
#include "items/register.h"

#include "items/panels/bag_panel.h"
#include "items/panels/item_popup.h"
#include "items/workshop/workshop.h"

namespace xh {

void RegisterItemTypes() {
  TypeRegistry::Register<Main_ItemBtn>("Main_ItemBtn");
  TypeRegistry::Register<Main_ItemShowPanel>("Main_ItemShowPanel");
  TypeRegistry::Register<ChoseUserPanel>("ChoseUserPanel");
  TypeRegistry::Register<Main_KnapsackPanel>("Main_KnapsackPanel");
  TypeRegistry::Register<EquipmentMakePanel>("EquipmentMakePanel");
}

}  // namespace xh
