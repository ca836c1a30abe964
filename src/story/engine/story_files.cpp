/*
 * Turns the text of a story or story-line file into a dictionary of XML nodes, and reads steps and
 * values out of those nodes. ParseStoryFile checks the structure while it fills a StoryDict, whose
 * nodes point into the XmlDocument kept beside it in the StoryFile, so they are usable only while
 * that document lives. ReadSteps later copies an entry's elements into plain structs, and
 * SplitValue and ParseInt32 take the value strings apart.
 */
#include "story/engine/story_files.h"

#include <charconv>

#include "core/startup/config_table.h"
#include "platform/io/errors.h"
#include "platform/io/log.h"
#include "platform/io/split.h"

namespace xh {
namespace {

/// What an entry is called in messages: "故事“x”" or "故事线“x#y”".
std::string EntryName(StoryFileKind kind, const std::string& key) {
  return (kind == StoryFileKind::Stories ? "故事“" : "故事线“") + key + "”";
}

/// Every child must be an element; text between the elements would be silently lost.
void OnlyElements(const XmlDocument& doc, const pugi::xml_node& parent, const std::string& source,
                  const std::string& entry) {
  for (const pugi::xml_node& child : parent.children())
    if (child.type() != pugi::node_element && child.type() != pugi::node_comment)
      throw DataFault(source, doc.Where(child) + ": " + entry + "里有不属于任何元素的文字");
}

}  // namespace

// The vector keeps file order and the map holds indexes into it, which stay right when the vector
// grows. The key is copied into the map before it is moved into the vector; the other way round
// the map would get a moved-from string.
bool StoryDict::Add(std::string key, pugi::xml_node node) {
  if (at_.contains(key)) return false;
  at_.emplace(key, entries_.size());
  entries_.emplace_back(std::move(key), node);
  return true;
}

pugi::xml_node StoryDict::Find(std::string_view key) const {
  const auto it = at_.find(key);
  return it == at_.end() ? pugi::xml_node() : entries_[it->second].second;
}

std::string StoryLineKeyOf(const pugi::xml_node& line) {
  return std::string(line.attribute("name").as_string()) + "#" + line.attribute("value").as_string();
}

StoryFile ParseStoryFile(std::string_view text, const std::string& source, StoryFileKind kind) {
  StoryFile file;
  try {
    file.document = std::make_unique<XmlDocument>(text, source);
  } catch (const IoError& e) {
    throw DataFault(source, e.what());
  }
  const XmlDocument& doc = *file.document;
  const pugi::xml_node root = doc.Document().child("root");
  if (!root) throw DataFault(source, "没有根元素“root”");
  OnlyElements(doc, root, source, "根元素");
  for (pugi::xml_node entry = root.first_child(); entry; entry = entry.next_sibling()) {
    if (entry.type() != pugi::node_element) continue;
    // A missing attribute reads as empty text, so two stories without a name share the key "" and
    // the second is refused as a duplicate.
    const std::string key =
        kind == StoryFileKind::Stories ? std::string(entry.attribute("name").as_string()) : StoryLineKeyOf(entry);
    OnlyElements(doc, entry, source, EntryName(kind, key));
    if (!file.entries.Add(key, entry)) throw DataFault(source, doc.Where(entry) + ": " + EntryName(kind, key) + "重复");
  }
  return file;
}

StoryElement ReadStep(const pugi::xml_node& step) {
  StoryElement e;
  e.storyType = step.name();
  e.storyElementType = step.attribute("type").as_string();
  e.value = step.attribute("value").as_string();
  if (e.storyType == "result") {
    const pugi::xml_attribute ret = step.attribute("ret");
    // A "result" without "ret" also lands in the else branch: it logs an empty text and keeps the
    // default 0.
    if (const auto n = ParseInt32(ret.as_string())) {
      e.ret = *n;
    } else {
      log::Debug(ret.as_string());
    }
  }
  return e;
}

std::vector<StoryElement> ReadSteps(const pugi::xml_node& story) {
  std::vector<StoryElement> steps;
  for (pugi::xml_node step = story.first_child(); step; step = step.next_sibling())
    if (step.type() == pugi::node_element) steps.push_back(ReadStep(step));
  return steps;
}

std::vector<std::string> SplitValue(std::string_view text, char separator) {
  const auto parts = SplitAt(text, separator);
  return {parts.begin(), parts.end()};
}

std::optional<int> ParseInt32(std::string_view text) {
  // from_chars takes '-' but not '+', so one leading plus is dropped here: "+5" reads 5, while "+"
  // and "+-5" keep theirs and fail.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  int value = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end pointer must reach the end of the text, so "12a" gives none; 2147483648 gives none
  // through the error code.
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace xh
