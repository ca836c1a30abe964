/*
 * Runs the bytes through utfcpp's validator; an empty text passes.
 */
#include "platform/io/utf8_check.h"

#include <utf8.h>

namespace xh {

bool IsValidUtf8(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

}  // namespace xh
