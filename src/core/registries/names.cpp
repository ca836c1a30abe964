// Name drawing. The tables are texts of UTF-8 characters; they are cut into one text per character once, so a
// draw picks a position.
#include <vector>

#include "core/registries/people.h"
#include "platform/io/random.h"

namespace xh {
namespace {

// The first byte of each character tells its length, so the text must be valid UTF-8: a lead byte
// of 0xE4 lies below 0xF0 and takes three bytes.
std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    out.emplace_back(text.substr(i, n));
    i += n;
  }
  return out;
}

struct Tables {
  std::vector<std::string> xing = Characters(NpcInfoTool::xing);
  std::vector<std::string> xing2 = Characters(NpcInfoTool::xing2);
  std::vector<std::string> man = Characters(NpcInfoTool::ming_man);
  std::vector<std::string> woman = Characters(NpcInfoTool::ming_woman);
};

const Tables& Chars() {
  // Built on the first draw and kept from then on, so the texts are cut only once.
  static const Tables tables;
  return tables;
}

std::string Pick(const std::vector<std::string>& chars) { return chars[size_t(Random::Range(0, int(chars.size())))]; }

std::array<std::string, 2> Generate(const std::vector<std::string>& given) {
  // `a` is 0 to 3, so one surname in four has two characters; `b` makes half the given names a
  // single character.
  const int a = Random::Range(0, 4);
  const int b = Random::Range(0, 2);
  std::array<std::string, 2> name;
  if (a != 0) {
    name[0] = Pick(Chars().xing);
  } else {
    const auto& pairs = Chars().xing2;
    // Draws a pair, not a character, so a surname is never cut across two: k = 1 joins entries 2
    // and 3.
    const auto k = size_t(Random::Range(0, int(pairs.size() / 2)));
    name[0] = pairs[2 * k] + pairs[2 * k + 1];
  }
  name[1] = Pick(given);
  if (b != 0) name[1] += Pick(given);
  return name;
}

}  // namespace

std::array<std::string, 2> NpcInfoTool::GenerateNameForMan() { return Generate(Chars().man); }
std::array<std::string, 2> NpcInfoTool::GenerateNameForWoman() { return Generate(Chars().woman); }

}  // namespace xh
