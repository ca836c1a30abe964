// Data folders for start-up tests: the small world of tests/fixtures/data, as authors write it (in the clear) and
// as the game ships it (enciphered with the build's key), in a fresh temporary folder.
#pragma once

#include <filesystem>
#include <string>

#include "core/data_files.h"
#include "platform/io/files.h"
#include "platform/io/temp_folder.h"

namespace xh::testing {

inline std::filesystem::path FixtureData() { return std::filesystem::path(XINHUO_FIXTURES_DIR) / "data"; }

/// Copies the fixture's files below `to`, enciphering all but Config.txt when `encipher`.
inline void CopyFixture(const std::filesystem::path& to, bool encipher) {
  const std::filesystem::path from = FixtureData();
  for (const auto& e : std::filesystem::recursive_directory_iterator(from)) {
    if (!e.is_regular_file()) continue;
    const auto relative = e.path().lexically_relative(from);
    const std::string text = *ReadText(e.path());
    const bool clear = !encipher || relative == "Config.txt";
    WriteText(to / relative, clear ? text : EncryptDecipherTool::Encrypt(text));
  }
}

/// Reads a data file of a folder, deciphered.
inline std::string ReadEnciphered(const std::filesystem::path& file) { return *FileSet::ReadFile(file, true); }

/// Writes a data file of a folder, enciphered.
inline void WriteEnciphered(const std::filesystem::path& file, const std::string& text) {
  WriteText(file, EncryptDecipherTool::Encrypt(text));
}

/// A shipped folder and a writable folder side by side.
struct DataFolders {
  TempFolder temp;
  std::filesystem::path shipped = temp / "shipped";
  std::filesystem::path user = temp / "user";
  DataFolders() {
    CopyFixture(shipped, true);
    std::filesystem::create_directories(user);
  }
  /// Replaces the version line of the shipped Config.txt.
  void SetShippedVersion(const std::string& version) const {
    std::string text = *ReadText(shipped / "Config.txt");
    text = "Version:" + version + text.substr(text.find('\n'));
    WriteText(shipped / "Config.txt", text);
  }
};

/// Replaces the first occurrence of `from` in a text.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

}  // namespace xh::testing
