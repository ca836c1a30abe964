// Registers the components of the simulated world with the type registry, so that layouts can name them.
#pragma once

namespace xh {
void RegisterWorldTypes();
}
