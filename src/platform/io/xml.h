// Parsed XML (the screen layouts) that remembers where it came from, so that whoever reads it can say
// "main_menu.xml, line 12: ..." about any node. Malformed text is rejected with the line and column.
#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace xh {

class XmlDocument {
 public:
  // Throws IoError naming the source and the line and column of the fault.
  XmlDocument(std::string_view text, std::string source);

  const pugi::xml_document& Document() const { return document_; }
  // The outermost element.
  pugi::xml_node Root() const { return document_.document_element(); }
  const std::string& Source() const { return source_; }

  // The line a node starts on, counting from 1; 0 when it is not known (a node that was not parsed from
  // this text).
  int LineOf(const pugi::xml_node& node) const;
  // "<source>, line <n>" for the start of error messages about a node.
  std::string Where(const pugi::xml_node& node) const;

 private:
  std::string text_;  // pugixml's own copy of the text is changed in place by parsing.
  std::string source_;
  pugi::xml_document document_;
  // The offsets of the text's line breaks, in order: layouts ask for nodes' lines at every template copy.
  std::vector<std::size_t> breaks_;
};

}  // namespace xh
