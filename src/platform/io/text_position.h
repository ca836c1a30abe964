// Turns a byte offset into a text into the line and column a person sees in an editor, so that errors in
// JSON and XML files can point at the spot. Lines and columns count from 1; a column counts characters
// (UTF-8 sequences), not bytes, so Chinese text lines up with what the editor shows.
#pragma once

#include <cstddef>
#include <string_view>

namespace xh {

struct TextPosition {
  int line = 1;
  int column = 1;
};

// An offset past the end of the text gives the position just after its last character.
TextPosition PositionAt(std::string_view text, std::size_t offset);

}  // namespace xh
