#include "platform/io/log.h"

#include <spdlog/spdlog.h>

#include <mutex>

namespace xh::log {
namespace {

std::mutex capture_mutex;
std::vector<std::string>* capture = nullptr;

void Write(spdlog::level::level_enum level, std::string_view name, std::string_view line) {
  {
    std::lock_guard lock(capture_mutex);
    if (capture != nullptr) {
      capture->push_back(fmt::format("{}: {}", name, line));
      return;
    }
  }
  // Passed as an argument, never as the format, so braces in the line are printed as they are.
  spdlog::log(level, "{}", line);
}

}  // namespace

void Debug(std::string_view line) { Write(spdlog::level::debug, "debug", line); }
void Info(std::string_view line) { Write(spdlog::level::info, "info", line); }
void Warn(std::string_view line) { Write(spdlog::level::warn, "warn", line); }
void Error(std::string_view line) { Write(spdlog::level::err, "error", line); }

void ShowDebug(bool on) { spdlog::set_level(on ? spdlog::level::debug : spdlog::level::info); }

void CaptureForTests(std::vector<std::string>* lines) {
  std::lock_guard lock(capture_mutex);
  capture = lines;
}

}  // namespace xh::log
