// A fetch of a file of the shipped data folder: text, bytes, a done flag and progress, as the loader's copying
// routines wait on it frame by frame. A failed fetch is done with an error and no text, never an empty text.
#pragma once

#include <filesystem>
#include <string>

namespace xh {

class WebRequest {
 public:
  explicit WebRequest(std::filesystem::path address);

  bool isDone() const { return true; }
  float progress() const { return 1; }
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  /// The fetched bytes as they are (a byte-order mark included); throws when the fetch failed.
  const std::string& bytes() const;
  /// The fetched text, as UTF-8 without a leading byte-order mark; throws when the fetch failed.
  std::string text() const;

 private:
  std::filesystem::path address_;
  std::string bytes_, error_;
};

}  // namespace xh
