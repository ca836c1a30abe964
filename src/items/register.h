// Registers the item panels' component types with the layout loader.
#pragma once

namespace xh {

void RegisterItemTypes();

}  // namespace xh
