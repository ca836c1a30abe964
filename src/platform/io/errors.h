// The one error type of the platform's file, data and save layer. Its message always names what was wrong
// (a file, a field, a store) so that a caller can show it or prefix it with more context and pass it on.
// An error of the disk also says what kind it was and which file or folder it hit, so that the game can
// tell the player in words what to do about it.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace xh {

class IoError : public std::runtime_error {
 public:
  enum class Kind {
    Other,
    Full,     // no room left: a full disk, a quota, or the size limit of a file
    Denied,   // the file or folder may not be written (or opened)
    Damaged,  // the file is not what it should be
    Busy,     // another running game holds it
  };

  explicit IoError(const std::string& message) : std::runtime_error(message) {}
  explicit IoError(const char* message) : std::runtime_error(message) {}
  IoError(const std::string& message, Kind kind, std::filesystem::path path)
      : std::runtime_error(message), kind_(kind), path_(std::move(path)) {}

  Kind kind() const { return kind_; }
  /// The file or folder it hit; empty when the message alone names it.
  const std::filesystem::path& path() const { return path_; }

  /// The kind that a system error number stands for.
  static Kind KindOf(int error_number);

 private:
  Kind kind_ = Kind::Other;
  std::filesystem::path path_;
};

/// What the player is told about the error: a sentence in Chinese that names the file or folder and says that
/// nothing was lost, or what to do.
std::string PlayerMessage(const IoError& error);

}  // namespace xh
