// Paths into the saved state, so that a play script can check or set up one value without reading the whole
// record: `Data.Star`, `NpcInfos[Id=1].Gold`, `HeroinfoList[Id=1].ItemArray[0].Num`. A segment names a key of an
// object; `[N]` picks an element of an array by index and `[Key=Value]` the first element whose Key equals Value.
#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string_view>

namespace xh::playtest {

class StatePathError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The value at `path`, or nullptr when the state holds nothing there (so a sold-out stack reads as null).
/// Throws StatePathError for a path that cannot be read as one.
const nlohmann::ordered_json* StateAt(const nlohmann::ordered_json& state, std::string_view path);
nlohmann::ordered_json* StateAt(nlohmann::ordered_json& state, std::string_view path);

/// A value as a script writes it: JSON when it reads as JSON (5, true, null, [1,2]), else the text itself.
nlohmann::ordered_json StateValue(std::string_view text);

}  // namespace xh::playtest
