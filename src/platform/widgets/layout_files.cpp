/*
 * Reads layout and theme files and turns I/O and XML failures into LayoutError, so loading has one
 * exception type. LoadTheme runs the whole path: ReadFile, then Parse, then colours and styles
 * into Theme. The folder, the loaded flag and the style lines sit in one process-wide Settings,
 * which MergeAttrs also consults for its error messages.
 */
#include "platform/widgets/layout_files.h"

#include "platform/io/errors.h"
#include "platform/io/files.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/theme.h"

namespace xh::layout {

void Fail(const std::string& where, const std::string& what) { throw LayoutError(where + ": " + what); }

DocPtr Parse(std::string_view text, std::string source) {
  DocPtr d;
  try {
    d = std::make_shared<const Doc>(text, std::move(source));
  } catch (const IoError& e) {
    throw LayoutError(e.what());
  }
  if (!d->Root()) Fail(d->source(), "文件里没有元素");
  return d;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  try {
    return ReadText(path);
  } catch (const IoError& e) {
    throw LayoutError(e.what());
  }
}

Settings& settings() {
  static Settings s;
  return s;
}

std::string SourceName(const std::filesystem::path& relative) {
  // A folder written with a trailing slash has an empty filename, so its parent's is taken;
  // "assets/layouts" and "assets/layouts/" both give "layouts/theme.xml".
  std::filesystem::path base = settings().folder.filename();
  if (base.empty()) base = settings().folder.parent_path().filename();
  return (base / relative).generic_string();
}

// The theme file: <theme><color name="..." value="#rrggbb"/><style name="..." .../></theme>

void LoadTheme() {
  Settings& s = settings();
  // Set before the read, so the flag is true even when the file is missing or fails to parse.
  s.theme_loaded = true;
  const std::filesystem::path path = s.folder / "theme.xml";
  const auto text = ReadFile(path);
  if (!text) return;
  const DocPtr doc = Parse(*text, SourceName("theme.xml"));
  const pugi::xml_node root = doc->Root();
  if (std::string_view(root.name()) != "theme") Fail(doc->Where(root), "主题文件的最外层元素应为 <theme>");
  for (pugi::xml_node n = root.first_child(); n; n = n.next_sibling()) {
    if (n.type() != pugi::node_element) continue;
    const std::string_view kind = n.name();
    const std::string name = n.attribute("name").value();
    if (name.empty()) Fail(doc->Where(n), "<" + std::string(kind) + "> 需要 name 属性");
    if (kind == "color") {
      const std::string value = n.attribute("value").value();
      // The same lookup resolves theme names, so a value may name a colour set further up.
      const auto c = Theme::Find(value);
      if (!c) Fail(doc->Where(n), "未知的颜色“" + value + "”");
      Theme::Set(name, *c);
    } else if (kind == "style") {
      // `element="button"` makes the style the variant that buttons take for this name.
      std::string key = name;
      Theme::Attributes attrs;
      for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
        const std::string_view an = a.name();
        if (an == "element") {
          // Built from the name read above, so attribute order does not matter: name="quiet"
          // element="button" gives "button.quiet", the key MergeAttrs tries. Neither attribute is
          // stored, or elements taking the style would inherit it.
          key = std::string(a.value()) + "." + name;
        } else if (an != "name") {
          attrs[a.name()] = a.value();
        }
      }
      Theme::SetStyle(key, std::move(attrs));
      s.style_where[key] = doc->Where(n);
    } else {
      Fail(doc->Where(n), "主题文件里未知的元素 <" + std::string(kind) + ">");
    }
  }
}

}  // namespace xh::layout
