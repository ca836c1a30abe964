#include "core/startup/config_table.h"

#include "platform/io/split.h"

namespace xh {
namespace {

/// The trimmed key and value of one line, or false when the line has no ':'.
bool SplitLine(std::string_view line, std::string& key, std::string& value) {
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos) return false;
  key = TrimBlanks(line.substr(0, colon));
  std::string_view rest = line.substr(colon + 1);
  if (const size_t second = rest.find(':'); second != std::string_view::npos) rest = rest.substr(0, second);
  value = TrimBlanks(rest);
  return true;
}

}  // namespace

ConfigTable ConfigTable::Parse(std::string_view text) {
  if (TrimBlanks(text).empty()) throw DataFault(kFile, "文件是空的");
  ConfigTable table;
  size_t number = 0;
  bool first = true;
  for (size_t at = 0; at <= text.size();) {
    const size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = TrimBlanks(text.substr(at, end - at));
    at = end + 1;
    ++number;
    if (line.empty()) {
      if (first) throw DataFault(kFile, "第一行应为版本行");
      continue;
    }
    std::string key, value;
    if (!SplitLine(line, key, value))
      throw DataFault(kFile, "第 " + std::to_string(number) + " 行没有“:”：" + std::string(line));
    if (table.Find(key)) throw DataFault(kFile, "第 " + std::to_string(number) + " 行的键“" + key + "”重复");
    if (first) table.version_ = value;
    first = false;
    table.entries_.emplace_back(std::move(key), std::move(value));
  }
  return table;
}

std::string ConfigTable::VersionOf(std::string_view text) {
  std::string key, value;
  if (!SplitLine(text.substr(0, text.find('\n')), key, value)) return {};
  return value;
}

const std::string* ConfigTable::Find(std::string_view key) const {
  for (const auto& [k, v] : entries_)
    if (k == key) return &v;
  return nullptr;
}

const std::string& ConfigTable::Get(std::string_view key) const {
  const std::string* value = Find(key);
  if (!value) throw DataFault(kFile, "缺少键“" + std::string(key) + "”");
  return *value;
}

std::filesystem::path DataPath::Join(const std::filesystem::path& folder, std::string_view relative,
                                     const std::string& file, const std::string& entry) {
  const auto refuse = [&](const char* why) {
    throw DataFault(file, entry + ": 路径“" + std::string(relative) + "”" + why);
  };
  if (relative.empty() || relative.front() != '/') refuse("应以“/”开头");
  if (relative.find('\\') != std::string_view::npos || relative.find('\0') != std::string_view::npos)
    refuse("含有不允许的字符");
  for (size_t at = 1; at <= relative.size();) {
    const size_t end = std::min(relative.find('/', at), relative.size());
    const std::string_view part = relative.substr(at, end - at);
    if (part == "..") refuse("会离开数据文件夹");
    if (part.empty()) refuse("含有空的一段");
    at = end + 1;
  }
  return folder / std::filesystem::path(std::string(relative.substr(1)));
}

std::string DataPath::StoryFile(std::string_view name, const std::string& file, const std::string& entry) {
  if (name.empty() || name == "." || name == ".." ||
      name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos)
    throw DataFault(file, entry + ": 故事名“" + std::string(name) + "”不是文件名");
  return "/XmlFile/" + std::string(name) + ".xml";
}

}  // namespace xh
