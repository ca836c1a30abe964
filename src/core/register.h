// Registers the components of this folder with the type registry, so that layouts can name them.
#pragma once

namespace xh {
void RegisterCoreTypes();
}
