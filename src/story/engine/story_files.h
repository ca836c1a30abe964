// The two kinds of story file as the game reads them. A story file holds named stories under its root "root",
// each an ordered list of steps; a story-line file holds story lines keyed by "name#value", each a short list of
// rules for a scene point. The start-up cache and the packer's checks both read the files through here, so that
// they agree on what a file says; the value formats of the steps (split at '#' or '_', decimal numbers) are read
// here too.
#pragma once

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/io/xml.h"

namespace xh {

/// One story step: the element's name ("action" or "result"), its command, its "ret" number and its value.
struct StoryElement {
  std::string storyType;
  std::string storyElementType;
  int ret = 0;
  std::string value;
};

/// A story file's stories by name, or a story-line file's lines by "name#value", in file order.
class StoryDict {
 public:
  using Entry = std::pair<std::string, pugi::xml_node>;
  /// False, adding nothing, when the key is taken.
  bool Add(std::string key, pugi::xml_node node);
  /// The entry's element, or a null node.
  pugi::xml_node Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return at_.contains(key); }
  size_t size() const { return entries_.size(); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  std::map<std::string, size_t, std::less<>> at_;
};

enum class StoryFileKind { Stories, Lines };

/// A parsed file: the document, which owns the nodes, and its entries by key.
struct StoryFile {
  std::unique_ptr<XmlDocument> document;
  StoryDict entries;
};

/// Parses a file's text. Malformed XML, a missing root "root", a child of the root or of an entry that is not
/// an element, and a key given twice are each a DataFault that names the source and the entry.
StoryFile ParseStoryFile(std::string_view text, const std::string& source, StoryFileKind kind);

/// The key of a story-line element: its "name", '#', its "value".
std::string StoryLineKeyOf(const pugi::xml_node& line);

/// A story's steps in order. A "ret" that is not a decimal 32-bit number is logged with its text and reads 0.
std::vector<StoryElement> ReadSteps(const pugi::xml_node& story);
StoryElement ReadStep(const pugi::xml_node& step);

/// Splits a value at every separator, without trimming; an empty text gives one empty part.
std::vector<std::string> SplitValue(std::string_view text, char separator);
/// A whole decimal 32-bit number with an optional sign, or none.
std::optional<int> ParseInt32(std::string_view text);

}  // namespace xh
