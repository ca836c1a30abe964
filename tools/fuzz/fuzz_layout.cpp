// Layouts: one XML text built as a screen's layout with the game's components registered and the shipped
// layouts (its includes) and theme beside it; a text whose root is <theme> is read as the theme file instead.
// A bad layout must fail with a LayoutError that names a layout file.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/game.h"
#include "fuzz/fuzz_common.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/theme.h"

namespace xh::fuzz {
namespace {

/// A copy of the shipped layouts, whose theme file an input may take the place of.
const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    const auto f = Scratch() / "layouts";
    std::filesystem::copy(LayoutsFolder(), f, std::filesystem::copy_options::recursive);
    return f;
  }();
  return folder;
}

void WriteTheme(std::string_view text) {
  std::ofstream(Folder() / "theme.xml", std::ios::binary | std::ios::trunc).write(text.data(), text.size());
}

std::string ShippedTheme() {
  std::ifstream in(LayoutsFolder() / "theme.xml", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool IsTheme(std::string_view text) {
  const size_t root = text.find_first_not_of(" \t\r\n");
  return root != std::string_view::npos && text.substr(root).starts_with("<theme");
}

}  // namespace
}  // namespace xh::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  xh::fuzz::Quiet();
  xh::ConnectGame();
  xh::Layouts::SetFolder(xh::fuzz::Folder());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace xh;
  fuzz::ClearLog();
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  if (fuzz::IsTheme(text)) {
    fuzz::WriteTheme(text);
    try {
      Theme::Clear();
      Layouts::SetFolder(fuzz::Folder());
      Layouts::BuildScreen("Title");
    } catch (const LayoutError& e) {
      fuzz::MustName(e.what(), "layouts/");
    }
    static const std::string shipped = fuzz::ShippedTheme();
    fuzz::WriteTheme(shipped);
    Theme::Clear();
    Layouts::SetFolder(fuzz::Folder());
    return 0;
  }
  try {
    Layouts::BuildText(text, "layouts/screens/Fuzz.xml");
  } catch (const LayoutError& e) {
    fuzz::MustName(e.what(), "layouts/");
  }
  return 0;
}
