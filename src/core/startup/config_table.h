// Config.txt, the list of the data-file set: a version line first, then one "key:value" line per file, each value
// a path below both data folders that begins with '/'. This is the one place that reads the format; paths taken
// from it, and from the tables, go through DataPath so that no entry can reach outside a data folder.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace xh {

/// A fault of the data-file set, naming the file (as the data folders know it, "/Json/Item.json") and what was
/// wrong with it. The loader shows the file on its panel; the packer prints both.
class DataFault : public std::runtime_error {
 public:
  DataFault(std::string file, const std::string& what)
      : std::runtime_error(file + ": " + what), file_(std::move(file)) {}
  const std::string& file() const { return file_; }

 private:
  std::string file_;
};

class ConfigTable {
 public:
  static constexpr const char* kFile = "/Config.txt";

  /// Blank lines are passed over; a value loses whatever follows a second ':'. A line without ':', a key given
  /// twice or a file without a version line is a DataFault of Config.txt.
  static ConfigTable Parse(std::string_view text);
  /// The version of a Config.txt text: the trimmed value of its first line (empty when that line has no ':').
  static std::string VersionOf(std::string_view text);

  const std::string& Version() const { return version_; }
  /// Every entry in file order, the version line included.
  const std::vector<std::pair<std::string, std::string>>& Entries() const { return entries_; }
  /// The value of a key, or null.
  const std::string* Find(std::string_view key) const;
  /// The value of a key that must be there; a missing key is a DataFault of Config.txt.
  const std::string& Get(std::string_view key) const;

 private:
  std::string version_;
  std::vector<std::pair<std::string, std::string>> entries_;
};

/// Paths of the data-file set below a data folder.
class DataPath {
 public:
  /// A value of Config.txt or a map file's path: it must begin with '/', and no part of it may be ".." or empty,
  /// so that it names a file inside the folder. Anything else is a DataFault of `file` (the file that gave the
  /// path) naming the entry.
  static std::filesystem::path Join(const std::filesystem::path& folder, std::string_view relative,
                                    const std::string& file, const std::string& entry);
  /// The file of a story or story-line name, "/XmlFile/" + name + ".xml"; a name that holds a separator or is
  /// "." or ".." is a DataFault of `file` naming the entry.
  static std::string StoryFile(std::string_view name, const std::string& file, const std::string& entry);
};

}  // namespace xh
