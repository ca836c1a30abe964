#include "platform/io/text_position.h"

#include <gtest/gtest.h>

namespace xh {
namespace {

TEST(TextPosition, CountsLinesAndCharacters) {
  const std::string_view text = "ab\n薪火录x\n\nz";
  struct Case {
    std::size_t offset;
    int line;
    int column;
  };
  const Case cases[] = {
      {0, 1, 1},  {2, 1, 3},               // The newline itself ends line 1.
      {3, 2, 1},  {6, 2, 2},  {12, 2, 4},  // Each Chinese character is three bytes but one column.
      {13, 2, 5}, {14, 3, 1}, {15, 4, 1}, {16, 4, 2}, {999, 4, 2},  // Past the end: just after the last character.
  };
  for (const Case& c : cases) {
    const TextPosition at = PositionAt(text, c.offset);
    EXPECT_EQ(at.line, c.line) << "offset " << c.offset;
    EXPECT_EQ(at.column, c.column) << "offset " << c.offset;
  }
}

}  // namespace
}  // namespace xh
