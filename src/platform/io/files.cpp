/*
 * Reads and writes whole files through POSIX descriptors and turns failed system calls into
 * IoError by way of Fail. WriteText fills a new file beside the target, then syncs, closes and
 * renames it and flushes the folder, and that order is what makes the replacement atomic and
 * durable. Descriptor and TempFile undo a half-done write when a step throws. RemoveLeftovers
 * deletes what IsLeftover recognises, so the name pattern there and in WriteText must change
 * together.
 */
#include "platform/io/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <system_error>

#include "platform/io/errors.h"
#include "platform/io/utf8_check.h"

namespace xh {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string Reason(int error) { return std::error_code(error, std::generic_category()).message(); }

[[noreturn]] void Fail(std::string_view what, const std::filesystem::path& path, int error) {
  throw IoError(fmt::format("{} {}: {}", what, path.string(), Reason(error)), IoError::KindOf(error), path);
}

// Closes on every way out, so no early return or throw leaks a descriptor.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // The error of close itself matters for writes: it can be the first report of a failed write.
  int Close() {
    const int result = ::close(fd_);
    // Cleared even when close fails, so that the destructor does not close the same number again
    // after another open may have reused it.
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Removes the temporary file unless the rename has consumed it.
class TempFile {
 public:
  explicit TempFile(std::filesystem::path path) : path_(std::move(path)) {}
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() {
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  const std::filesystem::path& path() const { return path_; }
  // An empty path tells the destructor that there is nothing left to unlink.
  void Release() { path_.clear(); }

 private:
  std::filesystem::path path_;
};

// Atomic, so that writes on several threads of one process get different names; the pid keeps
// processes apart.
std::atomic<unsigned> temp_counter{0};

}  // namespace

std::optional<std::string> ReadText(const std::filesystem::path& path) {
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) {
    const int error = errno;
    // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist and counts
    // as missing too.
    if (error == ENOENT || error == ENOTDIR) return std::nullopt;
    Fail("cannot open", path, error);
  }
  std::string text;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      Fail("cannot read", path, errno);
    }
    if (got == 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  // A file holding nothing but the mark yields an empty string, not nullopt.
  if (text.starts_with(kBom)) text.erase(0, kBom.size());
  if (!IsValidUtf8(text)) throw IoError(fmt::format("{} is not valid UTF-8 text", path.string()));
  return text;
}

void WriteText(const std::filesystem::path& path, std::string_view text) {
  const std::filesystem::path folder = path.parent_path();
  if (!folder.empty()) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
      throw IoError(fmt::format("cannot create the folder of {}: {}", path.string(), error.message()),
                    IoError::KindOf(error.value()), folder);
  }

  // O_EXCL keeps whatever already goes by the name untouched, such as a file left by a crash of an earlier
  // run that had the same pid; the next name is tried then.
  std::optional<TempFile> temp;
  int fd = -1;
  for (int attempt = 0; fd < 0; ++attempt) {
    std::filesystem::path name = path.string() + fmt::format(".tmp{}-{}", ::getpid(), temp_counter++);
    fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      temp.emplace(std::move(name));
    } else if (errno != EEXIST || attempt == 100) {
      Fail("cannot write", path, errno);
    }
  }
  // Declared after temp, so on a throw the descriptor is closed before the temporary file is
  // unlinked.
  Descriptor file(fd);
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t put = ::write(file.get(), text.data() + done, text.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      Fail("cannot write", path, errno);
    }
    // write may accept only part: if 4 of 10 bytes went, the next call sends the 6 from offset 4.
    done += static_cast<std::size_t>(put);
  }
  // Without this before the rename, a power loss could leave the target's name on a file whose
  // text never reached the disk.
  if (::fsync(file.get()) != 0) Fail("cannot write", path, errno);
  if (const int error = file.Close(); error != 0) Fail("cannot write", path, error);
  if (::rename(temp->path().c_str(), path.c_str()) != 0) Fail("cannot replace", path, errno);
  // The temporary name is gone now, so its cleanup is called off before the flush, which can
  // throw.
  temp->Release();
  FlushFolderOf(path);
}

void RemoveFile(const std::filesystem::path& path) {
  if (::unlink(path.c_str()) != 0) {
    if (errno == ENOENT) return;
    Fail("cannot remove", path, errno);
  }
  FlushFolderOf(path);
}

void FlushFolderOf(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.parent_path();
  // A bare file name has an empty parent, which stands for the current folder.
  Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0 || ::fsync(dir.get()) != 0) Fail("cannot flush the folder of", path, errno);
}

bool IsLeftover(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  const size_t tmp = name.rfind(".tmp");
  // In "a.json.tmp812-3" the rest is "812-3", split at the dash into "812" and "3". A name that
  // begins with ".tmp" has no target before it and is refused.
  if (tmp == std::string::npos || tmp == 0) return false;
  const std::string_view rest = std::string_view(name).substr(tmp + 4);
  const size_t dash = rest.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return false;
  const auto digits = [](std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  // A second dash lands in the last part and fails the digit test.
  return digits(rest.substr(0, dash)) && digits(rest.substr(dash + 1));
}

int RemoveLeftovers(const std::filesystem::path& folder) {
  int removed = 0;
  std::error_code error;
  // An error, such as a missing folder, ends the walk without a throw, and the count so far is
  // returned.
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    std::error_code ignored;
    if (it->is_regular_file(ignored) && IsLeftover(it->path()) && std::filesystem::remove(it->path(), ignored))
      ++removed;
  }
  return removed;
}

}  // namespace xh
