// The files of the layouts: parsing them so that every node can say where it stands, finding them below the
// layouts folder, and reading the theme file's colours and styles. Used by the layout builder only.
#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/io/xml.h"

namespace xh::layout {

/// A parsed layout file; errors about its nodes read "layouts/screens/Title.xml:12: ...".
struct Doc {
  Doc(std::string_view text, std::string source) : xml(text, std::move(source)) {}
  XmlDocument xml;

  const std::string& source() const { return xml.Source(); }
  pugi::xml_node Root() const { return xml.Root(); }
  std::string Where(const pugi::xml_node& n) const {
    const int line = xml.LineOf(n);
    return line > 0 ? source() + ":" + std::to_string(line) : source();
  }
};
using DocPtr = std::shared_ptr<const Doc>;

/// Fails the load with a LayoutError that reads "where: what".
[[noreturn]] void Fail(const std::string& where, const std::string& what);

/// Parses layout text; malformed text fails with the file, line and column.
DocPtr Parse(std::string_view text, std::string source);

/// A file's text, or nullopt when there is none; a file that cannot be read fails naming it.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

struct Settings {
  std::filesystem::path folder = "assets/layouts";
  bool theme_loaded = false;
  std::map<std::string, std::string, std::less<>> style_where;  // style name → its line in the theme file
};
Settings& settings();

/// How errors name a file below the layouts folder: "layouts/screens/Title.xml".
std::string SourceName(const std::filesystem::path& relative);

/// Reads theme.xml of the layouts folder into the theme; a folder without one leaves the theme as it is.
void LoadTheme();

}  // namespace xh::layout
