/*
 * Parses a text with pugixml and maps nodes back to line numbers. The constructor records the line
 * breaks before parsing, because LineOf, which Where and the second-element check use, searches
 * them.
 */
#include "platform/io/xml.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/io/errors.h"
#include "platform/io/text_position.h"

namespace xh {

XmlDocument::XmlDocument(std::string_view text, std::string source) : text_(text), source_(std::move(source)) {
  for (std::size_t i = text_.find('\n'); i != std::string::npos; i = text_.find('\n', i + 1)) breaks_.push_back(i);
  const pugi::xml_parse_result result =
      document_.load_buffer(text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    const TextPosition at = PositionAt(text_, result.offset < 0 ? 0 : static_cast<std::size_t>(result.offset));
    throw IoError(fmt::format("{}: line {}, column {}: {}", source_, at.line, at.column, result.description()));
  }
  // pugixml accepts several outermost elements; XML does not, and the layouts never mean that.
  const pugi::xml_node first = document_.document_element();
  for (pugi::xml_node extra = first.next_sibling(); extra; extra = extra.next_sibling()) {
    if (extra.type() == pugi::node_element) {
      throw IoError(fmt::format("{}, line {}: a second outermost element <{}>", source_, LineOf(extra), extra.name()));
    }
  }
}

int XmlDocument::LineOf(const pugi::xml_node& node) const {
  const std::ptrdiff_t offset = node.offset_debug();
  // An offset means something only in the buffer it was parsed from, so nodes of another document
  // give 0, and Where then names the source alone.
  if (offset < 0 || static_cast<std::size_t>(offset) > text_.size() || node.root() != document_) return 0;
  const auto before = std::lower_bound(breaks_.begin(), breaks_.end(), static_cast<std::size_t>(offset));
  return 1 + static_cast<int>(before - breaks_.begin());
}

std::string XmlDocument::Where(const pugi::xml_node& node) const {
  const int line = LineOf(node);
  return line > 0 ? fmt::format("{}, line {}", source_, line) : source_;
}

}  // namespace xh
