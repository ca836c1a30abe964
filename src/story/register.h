#pragma once

namespace xh {

/// Makes the story folder's components known to the layouts.
void RegisterStoryTypes();

}  // namespace xh
