#include "platform/io/save_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>

#include "platform/io/errors.h"
#include "platform/io/files.h"
#include "platform/io/json.h"

namespace xh {
namespace {

constexpr int kBusyTimeoutMs = 5000;

// The kind of a failed call: SQLite's own code first, then the system's error behind a failed read or write.
IoError::Kind KindOf(const SQLite::Exception& error, int system_error) {
  switch (error.getErrorCode()) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return IoError::Kind::Damaged;
    case SQLITE_FULL:
      return IoError::Kind::Full;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN:
      return IoError::Kind::Denied;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return IoError::Kind::Busy;
    case SQLITE_IOERR:
      return system_error ? IoError::KindOf(system_error) : IoError::Kind::Other;
    default:
      return IoError::Kind::Other;
  }
}

[[noreturn]] void Fail(const std::filesystem::path& file, const SQLite::Exception& error, int system_error) {
  const IoError::Kind kind = KindOf(error, system_error);
  if (kind == IoError::Kind::Damaged) {
    throw IoError(fmt::format("save store {} is damaged: {}", file.string(), error.what()), kind, file);
  }
  throw IoError(fmt::format("save store {}: {}", file.string(), error.what()), kind, file);
}

// Runs `action`, turning SQLite's errors into IoError naming the file.
template <class Action>
auto Guard(const std::filesystem::path& file, SQLite::Database* db, Action&& action) {
  try {
    return action();
  } catch (const SQLite::Exception& error) {
    Fail(file, error, db ? sqlite3_system_errno(db->getHandle()) : 0);
  }
}

// A name beside the file that nothing goes by yet.
std::filesystem::path AsideName(const std::filesystem::path& file) {
  const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  for (int n = 0;; ++n) {
    std::filesystem::path name = file.string() + ".damaged-" + stamp + (n ? fmt::format("-{}", n) : "");
    std::error_code ignored;
    if (!std::filesystem::exists(name, ignored) && !std::filesystem::exists(name.string() + "-journal", ignored))
      return name;
  }
}

// Moves a file aside; a journal goes along under the matching name, so the set-aside file is read with it.
void MoveAside(const std::filesystem::path& file, const std::filesystem::path& aside) {
  if (::rename(file.c_str(), aside.c_str()) != 0) {
    const int error = errno;
    throw IoError(fmt::format("save store {} is damaged and cannot be set aside: {}", file.string(),
                              std::error_code(error, std::generic_category()).message()),
                  IoError::KindOf(error), file);
  }
  const std::string journal = file.string() + "-journal";
  if (::access(journal.c_str(), F_OK) == 0) ::rename(journal.c_str(), (aside.string() + "-journal").c_str());
  try {
    FlushFolderOf(file);
  } catch (const IoError&) {
    // The file is aside already; a flush that fails leaves the move less sure to outlive a power loss, no more.
  }
}

// What a value's errors are prefixed with.
std::string SourceOf(const std::filesystem::path& file, std::string_view key) {
  return fmt::format("save store {}, key {}", file.string(), key);
}

// Parsing names the fault; a value that is not JSON would make the whole save unreadable later.
void CheckJson(const std::filesystem::path& file, std::string_view key, std::string_view json) {
  if (json::Valid(json)) return;
  json::Reader check(json, SourceOf(file, key));
}

void Upsert(SQLite::Database& db, std::string_view key, std::string_view json) {
  SQLite::Statement insert(
      db, "INSERT INTO kv(key, value) VALUES(?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
  insert.bind(1, std::string(key));
  insert.bind(2, std::string(json));
  insert.exec();
}

}  // namespace

SaveStore::SaveStore(std::filesystem::path file, bool set_aside_damaged) : file_(std::move(file)) {
  const auto folder = file_.parent_path();
  if (!folder.empty()) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
      throw IoError(fmt::format("save store {}: cannot create its folder: {}", file_.string(), error.message()),
                    IoError::KindOf(error.value()), folder);
    }
  }
  // The lock comes first: nothing of the store is read or written while another game holds it.
  const std::string lock = file_.string() + ".lock";
  lock_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (lock_ < 0) {
    const int error = errno;
    throw IoError(fmt::format("save store {}: cannot open its lock {}: {}", file_.string(), lock,
                              std::error_code(error, std::generic_category()).message()),
                  IoError::KindOf(error), folder.empty() ? std::filesystem::path(".") : folder);
  }
  if (::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(lock_);
    lock_ = -1;
    throw IoError(fmt::format("save store {} is in use by another running game", file_.string()),
                  error == EWOULDBLOCK ? IoError::Kind::Busy : IoError::KindOf(error),
                  folder.empty() ? std::filesystem::path(".") : folder);
  }
  try {
    Open();
  } catch (const IoError& error) {
    db_.reset();
    if (!set_aside_damaged || error.kind() != IoError::Kind::Damaged) {
      ::close(lock_);
      throw;
    }
    try {
      set_aside_ = AsideName(file_);
      MoveAside(file_, set_aside_);
      Open();
    } catch (...) {
      db_.reset();
      ::close(lock_);
      throw;
    }
  }
}

void SaveStore::Open() {
  Guard(file_, db_.get(), [&] {
    db_ = std::make_unique<SQLite::Database>(file_.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                             kBusyTimeoutMs);
    // Read before anything is written: a file that is not a database, or a damaged one, fails here while
    // it is still untouched.
    const std::string check = db_->execAndGet("PRAGMA quick_check").getString();
    if (check != "ok")
      throw IoError(fmt::format("save store {} is damaged: {}", file_.string(), check), IoError::Kind::Damaged, file_);
    // A rollback journal keeps the whole store in the one file between writes, so copying saves.db is
    // always a complete backup; FULL makes each commit durable before it returns.
    db_->exec("PRAGMA journal_mode = DELETE");
    db_->exec("PRAGMA synchronous = FULL");
    db_->exec("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
  });
}

SaveStore::~SaveStore() {
  db_.reset();
  if (lock_ >= 0) ::close(lock_);
}

bool SaveStore::Exists(std::string_view key) const {
  return Guard(file_, db_.get(), [&] {
    SQLite::Statement query(*db_, "SELECT 1 FROM kv WHERE key = ?");
    query.bind(1, std::string(key));
    return query.executeStep();
  });
}

std::optional<std::string> SaveStore::Get(std::string_view key) const {
  return Guard(file_, db_.get(), [&]() -> std::optional<std::string> {
    SQLite::Statement query(*db_, "SELECT value FROM kv WHERE key = ?");
    query.bind(1, std::string(key));
    if (!query.executeStep()) return std::nullopt;
    return query.getColumn(0).getString();
  });
}

void SaveStore::Set(std::string_view key, std::string_view json) {
  CheckJson(file_, key, json);
  Guard(file_, db_.get(), [&] { Upsert(*db_, key, json); });
}

void SaveStore::SetMany(const std::vector<std::pair<std::string, std::string>>& entries) {
  for (const auto& [key, json] : entries) CheckJson(file_, key, json);
  Guard(file_, db_.get(), [&] {
    SQLite::Transaction transaction(*db_, SQLite::TransactionBehavior::IMMEDIATE);
    for (const auto& [key, json] : entries) Upsert(*db_, key, json);
    transaction.commit();
  });
}

void SaveStore::SetInt(std::string_view key, std::int64_t value) { Set(key, json::Write(value)); }

std::optional<std::int64_t> SaveStore::GetInt(std::string_view key) const {
  const std::optional<std::string> text = Get(key);
  if (!text) return std::nullopt;
  return json::Read<std::int64_t>(*text, SourceOf(file_, key));
}

void SaveStore::SetString(std::string_view key, std::string_view value) {
  std::string text;
  try {
    text = json::Write(std::string(value));
  } catch (const IoError& error) {
    throw IoError(fmt::format("{}: {}", SourceOf(file_, key), error.what()));
  }
  Set(key, text);
}

std::optional<std::string> SaveStore::GetString(std::string_view key) const {
  const std::optional<std::string> text = Get(key);
  if (!text) return std::nullopt;
  return json::Read<std::string>(*text, SourceOf(file_, key));
}

}  // namespace xh
