// Shared by the readers of this folder: whether bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing past U+10FFFF), the one encoding every text of the game uses.
#pragma once

#include <string_view>

namespace xh {

bool IsValidUtf8(std::string_view text);

}  // namespace xh
