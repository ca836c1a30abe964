// What the fuzz targets share: where the shipped content is, a scratch folder, and the rule every target
// holds the game to — bad input is an error that names its file or field, never anything else.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/log.h"

namespace xh::fuzz {

/// The content folder in the clear (content/data) and the layouts of the source tree.
inline std::filesystem::path Content() { return XINHUO_FUZZ_CONTENT; }
inline std::filesystem::path LayoutsFolder() { return XINHUO_FUZZ_LAYOUTS; }

/// A folder of this process's own for files a target must write, in memory where the system has it.
inline const std::filesystem::path& Scratch() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path base = std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                     : std::filesystem::temp_directory_path();
    auto p = base / ("xinhuo-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(Scratch(), ignored);
    });
    return p;
  }();
  return folder;
}

/// The game's log lines of the input at hand, kept from the terminal: call Quiet once, and ClearLog before each
/// input so that a long run does not gather them.
inline std::vector<std::string>& LogLines() {
  static std::vector<std::string> lines;
  return lines;
}
inline void Quiet() { log::CaptureForTests(&LogLines()); }
inline void ClearLog() { LogLines().clear(); }

/// Stops the run when an error message does not name the source it was about.
inline void MustName(std::string_view message, std::string_view source) {
  if (message.find(source) != std::string_view::npos) return;
  std::fprintf(stderr, "error does not name %.*s: %.*s\n", int(source.size()), source.data(), int(message.size()),
               message.data());
  std::abort();
}

/// Stops the run when a rule of the game's own does not hold.
inline void MustHold(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "does not hold: %s\n", what);
  std::abort();
}

}  // namespace xh::fuzz
