/*
 * Checks a content folder, derives its version and writes the shipped copy. Check gathers faults
 * from the set, battle, story and resource checks, and only a set without faults gets a version
 * and a reach report. Pack begins with Check and returns before its first write if there is a
 * fault. It then writes each file, removes leftovers and mirrors the resource folders. The sorted
 * list from FilesBelow drives both the hash and the writing.
 */
#include "pack/pack.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <set>

#include "battle/buffs/buff_checks.h"
#include "battle/skills/skill_checks.h"
#include "battle/tables/battle_checks.h"
#include "core/data_files.h"
#include "core/global_data.h"
#include "core/startup/data_checks.h"
#include "core/startup/data_set.h"
#include "platform/io/errors.h"
#include "platform/io/files.h"
#include "story/engine/story_checks.h"

namespace xh::pack {
namespace {

namespace fs = std::filesystem;

/// Every regular file below a folder, as the data folders name them ("/Json/Item.json"), in name order.
std::vector<std::string> FilesBelow(const fs::path& folder) {
  std::vector<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) files.push_back("/" + e.path().lexically_relative(folder).generic_string());
  // Directory iteration has no fixed order; without the sort, the same content could hash to
  // different versions.
  std::sort(files.begin(), files.end());
  return files;
}

// A missing or unreadable file comes out as a DataFault under its name in the set, with the disk
// path taken out of the message.
std::string Text(const fs::path& folder, const std::string& file) {
  try {
    auto text = ReadText(DataPath::Join(folder, file, file, file));
    if (!text) throw DataFault(file, "文件不存在");
    return *text;
  } catch (const IoError& e) {
    throw DataFault(file, WithoutSource(e.what(), DataPath::Join(folder, file, file, file).string()));
  }
}

/// Config.txt from its second line on: the entries without the version.
std::string_view Entries(std::string_view config) {
  // A text with no newline is a version line alone and gives an empty view. The view points into
  // the caller's text, which must outlive it.
  const size_t nl = config.find('\n');
  return nl == std::string_view::npos ? std::string_view() : config.substr(nl + 1);
}

class Sha256 {
 public:
  Sha256() : ctx_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    if (!ctx_ || EVP_DigestInit_ex(ctx_.get(), EVP_sha256(), nullptr) != 1) throw IoError("SHA-256 不可用");
  }
  void Add(std::string_view bytes) {
    // The length prefix keeps the boundaries between pieces in the hash: "ab" then "c" feeds
    // 2:ab1:c, while "a" then "bc" feeds 1:a2:bc.
    const std::string size = std::to_string(bytes.size()) + ":";
    EVP_DigestUpdate(ctx_.get(), size.data(), size.size());
    EVP_DigestUpdate(ctx_.get(), bytes.data(), bytes.size());
  }
  // Finalises the context, so call it once, after the last Add. Each byte gives two digits, so 16
  // digits use the first 8 bytes of the digest.
  std::string Hex(size_t digits) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_DigestFinal_ex(ctx_.get(), digest, &n);
    static const char* kHex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < n && out.size() < digits; ++i) {
      out += kHex[digest[i] >> 4];
      out += kHex[digest[i] & 15];
    }
    return out;
  }

 private:
  std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> ctx_;
};

/// Makes `target` hold exactly the files of `source`, as they are.
void Mirror(const fs::path& source, const fs::path& target) {
  // A source that is not a folder counts as empty, so every file already in the target is removed
  // below.
  const std::vector<std::string> files = fs::is_directory(source) ? FilesBelow(source) : std::vector<std::string>();
  for (const std::string& file : files) WriteText(DataPath::Join(target, file, file, file), Text(source, file));
  if (fs::exists(target)) {
    const std::set<std::string> wanted(files.begin(), files.end());
    for (const std::string& file : FilesBelow(target))
      if (!wanted.contains(file)) fs::remove(DataPath::Join(target, file, file, file));
  }
}

}  // namespace

std::string ContentVersion(const fs::path& content) {
  Sha256 hash;
  for (const std::string& file : FilesBelow(content)) {
    const std::string text = Text(content, file);
    hash.Add(file);
    // Pack puts the version into that first line, so it stays out of the hash: editing it in the
    // content does not change the version.
    hash.Add(file == ConfigTable::kFile ? Entries(text) : std::string_view(text));
  }
  return hash.Hex(16);
}

Result Check(const fs::path& content, const std::optional<ResourceFolders>& resources) {
  Result result;
  FaultList faults;
  std::string config_text;
  std::optional<DataSet> read;
  try {
    config_text = Text(content, ConfigTable::kFile);
    const ConfigTable config = ConfigTable::Parse(config_text);
    // Entry 0 is the version, not a path, so the loop starts at 1.
    for (size_t i = 1; i < config.Entries().size(); ++i)
      DataPath::Join(content, config.Entries()[i].second, ConfigTable::kFile, config.Entries()[i].first);
    // Kept in the optional outside the try block, because Reach needs the set after the checks.
    const DataSet& set = read.emplace(DataSet::Read(content, config, false));
    CheckDataSet(set, faults);
    CheckBattleTables(set, faults);
    CheckStoryFiles(content, set, config.Get("MapPath"), faults);
    if (resources) {
      CheckSkillAssets(resources->from / GlobalData::SkillPath, GlobalData::SkillPath, set, faults);
      CheckBuffAssets(resources->from / GlobalData::BuffPath, GlobalData::BuffPath,
                      resources->from / GlobalData::SkillPath, GlobalData::SkillPath, faults);
    }
  } catch (const DataFault& fault) {
    // A DataFault thrown midway skips the remaining checks but joins the faults already gathered.
    faults.Add(fault.file(), "读取", WithoutSource(fault.what(), fault.file()));
  }
  result.faults = faults.faults();
  // Past this line read holds a set, since a DataFault thrown before it was filled would have been
  // added to the faults.
  if (!result.faults.empty()) return result;
  if (resources)
    result.reach = Reach(content, *read, ConfigTable::Parse(config_text).Get("MapPath"),
                         {resources->from / GlobalData::SkillPath, resources->from / GlobalData::BuffPath});
  result.version = ContentVersion(content);
  return result;
}

Result Pack(const fs::path& content, const fs::path& shipped, const std::optional<ResourceFolders>& resources) {
  Result result = Check(content, resources);
  if (!result.faults.empty()) return result;
  const std::vector<std::string> files = FilesBelow(content);
  for (const std::string& file : files) {
    const std::string text = Text(content, file);
    const fs::path target = DataPath::Join(shipped, file, file, file);
    if (file == ConfigTable::kFile) {
      // Keeps the key of the first line and replaces its value: "k:1" ships as "k:" and the
      // 16-digit version, followed by the entries unchanged.
      const std::string first = text.substr(0, text.find('\n'));
      const std::string key = first.substr(0, first.find(':'));
      WriteText(target, key + ":" + result.version + "\n" + std::string(Entries(text)));
    } else {
      WriteText(target, EncryptDecipherTool::Encrypt(text));
    }
  }
  // What the content no longer has must not ship.
  if (fs::exists(shipped)) {
    const std::set<std::string> wanted(files.begin(), files.end());
    for (const std::string& file : FilesBelow(shipped))
      if (!wanted.contains(file)) fs::remove(DataPath::Join(shipped, file, file, file));
  }
  if (resources)
    for (const std::string& folder : {GlobalData::SkillPath, GlobalData::BuffPath})
      Mirror(resources->from / folder, resources->to / folder);
  return result;
}

}  // namespace xh::pack
