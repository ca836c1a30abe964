#pragma once

namespace xh {

/// Makes the tab frame's and the character panels' components known to the layouts.
void RegisterUiTypes();

}  // namespace xh
