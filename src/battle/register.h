// Registers the battle's component types with the layout layer.
#pragma once

namespace xh {

void RegisterBattleTypes();

}  // namespace xh
