/*
 * Converts between UTF-8 bytes and code points. Decode checks bytes strictly, and Append, which
 * Encode calls for each character, refuses what UTF-8 cannot hold; both put U+FFFD in place of
 * what is bad, so Encode gives valid UTF-8 for any input.
 */
#include "platform/widgets/utf8.h"

#include <cstdint>

namespace xh::utf8 {

std::u32string Decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  const size_t n = s.size();
  size_t i = 0;
  while (i < n) {
    const auto b0 = static_cast<uint8_t>(s[i]);
    if (b0 < 0x80) {
      out.push_back(b0);
      ++i;
      continue;
    }
    // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
    size_t len = 0;
    char32_t cp = 0;
    uint8_t lo = 0x80, hi = 0xBF;
    // C0 and C1 could only start overlong forms, so they fall to the last branch with stray
    // continuation bytes.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
      len = 2;
      cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      len = 3;
      cp = b0 & 0x0F;
      if (b0 == 0xE0) lo = 0xA0;
      if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      len = 4;
      cp = b0 & 0x07;
      if (b0 == 0xF0) lo = 0x90;
      if (b0 == 0xF4) hi = 0x8F;
    } else {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    size_t j = 1;
    for (; j < len && i + j < n; ++j) {
      const auto b = static_cast<uint8_t>(s[i + j]);
      // The failing byte is not consumed, since it may start a character itself: E4 BD 41 gives
      // one U+FFFD and then 'A'.
      if (b < lo || b > hi) break;
      cp = (cp << 6) | (b & 0x3F);
      // The narrowed range holds for the second byte only.
      lo = 0x80;
      hi = 0xBF;
    }
    if (j == len) {
      out.push_back(cp);
      i += len;
    } else {
      out.push_back(kReplacement);
      i += j;
    }
  }
  return out;
}

void Append(std::string& out, char32_t c) {
  // Runs before the length is chosen, or a surrogate would pass as a three-byte form.
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacement;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string Encode(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) Append(out, c);
  return out;
}

}  // namespace xh::utf8
