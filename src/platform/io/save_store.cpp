#include "platform/io/save_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/io/errors.h"
#include "platform/io/json.h"

namespace xh {
namespace {

constexpr int kBusyTimeoutMs = 5000;

[[noreturn]] void Fail(const std::filesystem::path& file, const SQLite::Exception& error) {
  const int code = error.getErrorCode();
  if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) {
    throw IoError(fmt::format("save store {} is damaged: {}", file.string(), error.what()));
  }
  throw IoError(fmt::format("save store {}: {}", file.string(), error.what()));
}

// Runs `action`, turning SQLite's errors into IoError naming the file.
template <class Action>
auto Guard(const std::filesystem::path& file, Action&& action) {
  try {
    return action();
  } catch (const SQLite::Exception& error) {
    Fail(file, error);
  }
}

// What a value's errors are prefixed with.
std::string SourceOf(const std::filesystem::path& file, std::string_view key) {
  return fmt::format("save store {}, key {}", file.string(), key);
}

// Parsing names the fault; a value that is not JSON would make the whole save unreadable later.
void CheckJson(const std::filesystem::path& file, std::string_view key, std::string_view json) {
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

SaveStore::SaveStore(std::filesystem::path file) : file_(std::move(file)) {
  if (const auto folder = file_.parent_path(); !folder.empty()) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
      throw IoError(fmt::format("save store {}: cannot create its folder: {}", file_.string(), error.message()));
    }
  }
  Guard(file_, [&] {
    db_ = std::make_unique<SQLite::Database>(file_.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                             kBusyTimeoutMs);
    // Read before anything is written: a file that is not a database, or a damaged one, fails here while
    // it is still untouched.
    const std::string check = db_->execAndGet("PRAGMA quick_check").getString();
    if (check != "ok") throw IoError(fmt::format("save store {} is damaged: {}", file_.string(), check));
    // A rollback journal keeps the whole store in the one file between writes, so copying saves.db is
    // always a complete backup; FULL makes each commit durable before it returns.
    db_->exec("PRAGMA journal_mode = DELETE");
    db_->exec("PRAGMA synchronous = FULL");
    db_->exec("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
  });
}

SaveStore::~SaveStore() = default;

bool SaveStore::Exists(std::string_view key) const {
  return Guard(file_, [&] {
    SQLite::Statement query(*db_, "SELECT 1 FROM kv WHERE key = ?");
    query.bind(1, std::string(key));
    return query.executeStep();
  });
}

std::optional<std::string> SaveStore::Get(std::string_view key) const {
  return Guard(file_, [&]() -> std::optional<std::string> {
    SQLite::Statement query(*db_, "SELECT value FROM kv WHERE key = ?");
    query.bind(1, std::string(key));
    if (!query.executeStep()) return std::nullopt;
    return query.getColumn(0).getString();
  });
}

void SaveStore::Set(std::string_view key, std::string_view json) {
  CheckJson(file_, key, json);
  Guard(file_, [&] { Upsert(*db_, key, json); });
}

void SaveStore::SetMany(const std::vector<std::pair<std::string, std::string>>& entries) {
  for (const auto& [key, json] : entries) CheckJson(file_, key, json);
  Guard(file_, [&] {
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
