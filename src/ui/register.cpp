#include "ui/register.h"

#include "platform/scene/type_info.h"

namespace xh {

void RegisterUiTypes() {}

}  // namespace xh
