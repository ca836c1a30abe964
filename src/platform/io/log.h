// The game's log. Everything that wants to tell the developer something goes through these few functions,
// which take lines already formatted (Chinese is fine) and hand them to spdlog. The *f helpers format with
// fmt first. Tests of other parts can capture the lines instead of printing them.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace xh::log {

void Debug(std::string_view line);
void Info(std::string_view line);
void Warn(std::string_view line);
void Error(std::string_view line);

// Debug lines are dropped unless turned on; the other levels are always written.
void ShowDebug(bool on);

// While `lines` is set, every line (debug included) is appended to it as "<level>: <line>", level being one
// of debug, info, warn, error, and nothing is printed. Pass nullptr to print again.
void CaptureForTests(std::vector<std::string>* lines);

template <class... A>
void Debugf(fmt::format_string<A...> format, A&&... args) {
  Debug(fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Infof(fmt::format_string<A...> format, A&&... args) {
  Info(fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Warnf(fmt::format_string<A...> format, A&&... args) {
  Warn(fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Errorf(fmt::format_string<A...> format, A&&... args) {
  Error(fmt::format(format, std::forward<A>(args)...));
}

}  // namespace xh::log
