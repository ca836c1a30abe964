// UTF-8 to code points and back. Text from a file, the clipboard or the input method may hold anything: each
// piece of bad bytes decodes to one U+FFFD, and nothing is read past the end.
#pragma once

#include <string>
#include <string_view>

namespace xh::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

std::u32string Decode(std::string_view s);
std::string Encode(std::u32string_view s);
/// Appends one code point; a surrogate or a value past U+10FFFF appends U+FFFD.
void Append(std::string& out, char32_t c);

}  // namespace xh::utf8
