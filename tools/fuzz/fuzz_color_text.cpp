// Colour-tagged text as the text widgets take it: split into spans, stripped, escaped and wrapped. The first
// byte chooses the width of the line (in characters of a fixed-advance font), the rest is the text. Whatever
// the text, its tags are read or kept as text, and text escaped for a tagged widget reads back as written.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_common.h"
#include "platform/fake_backend.h"
#include "platform/widgets/text.h"
#include "platform/widgets/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace xh;
  if (size == 0) return 0;
  const float width = float(bytes[0] % 64) * 10;
  const std::string_view text(reinterpret_cast<const char*>(bytes + 1), size - 1);

  const std::vector<TextSpan> spans = ParseColorTags(text, Color::White());
  std::u32string joined;
  for (const TextSpan& s : spans) joined += s.text;
  const std::string plain = StripColorTags(text);
  fuzz::MustHold(utf8::Encode(joined) == plain, "the spans hold the text without its tags");
  fuzz::MustHold(StripColorTags(EscapeColorTags(text)) == utf8::Encode(utf8::Decode(text)),
                 "escaped text reads as written");

  const test::FakeFont font(10);
  for (bool wrap : {true, false}) {
    std::u32string wrapped;
    for (const TextLine& line : WrapText(spans, font, width, wrap))
      for (const TextSpan& s : line.spans) wrapped += s.text;
    fuzz::MustHold(wrapped.size() <= joined.size(), "wrapping adds no characters");
  }
  return 0;
}
