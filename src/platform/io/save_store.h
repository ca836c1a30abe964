// The player's saves: one SQLite file (saves.db) of keys and JSON values, table kv(key, value). Every call
// that writes is one transaction, on disk before it returns, so a crash never leaves half a save; a group
// of values that belong together goes in with SetMany. A damaged file is reported, never replaced.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace SQLite {
class Database;
}

namespace xh {

class SaveStore {
 public:
  // Opens the store, making the file and its folder when missing. Throws IoError naming the file when it
  // cannot be opened, and saying it is damaged when it is not a sound database; the file is then left as
  // it is. Every other failure is an IoError naming the file too, and leaves the stored values as they were;
  // its kind tells a full disk, a file or folder that may not be written, and a store that another running
  // game holds (the lock file beside it, "<file>.lock", stays taken for as long as the store is open).
  //
  // With `set_aside_damaged`, a damaged file is not an error: it is renamed, with its journal, to
  // "<file>.damaged-<date>-<time>" (SetAside() says where) and a fresh store is begun in its place.
  explicit SaveStore(std::filesystem::path file, bool set_aside_damaged = false);
  ~SaveStore();
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  const std::filesystem::path& File() const { return file_; }
  /// Where a damaged file was set aside when the store was opened, or empty.
  const std::filesystem::path& SetAside() const { return set_aside_; }

  bool Exists(std::string_view key) const;
  // The stored JSON text.
  std::optional<std::string> Get(std::string_view key) const;
  // The value must be JSON text.
  void Set(std::string_view key, std::string_view json);
  // All the entries or, on any failure, none of them.
  void SetMany(const std::vector<std::pair<std::string, std::string>>& entries);

  // Values stored as a JSON number and a JSON string. A stored value of another kind throws IoError
  // naming the key; a stored null reads as the empty string.
  void SetInt(std::string_view key, std::int64_t value);
  std::optional<std::int64_t> GetInt(std::string_view key) const;
  void SetString(std::string_view key, std::string_view value);
  std::optional<std::string> GetString(std::string_view key) const;

 private:
  void Open();

  std::filesystem::path file_, set_aside_;
  int lock_ = -1;
  std::unique_ptr<SQLite::Database> db_;
};

}  // namespace xh
