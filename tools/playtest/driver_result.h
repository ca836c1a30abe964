// What a command adds to its answer, shared by the files that define the driver's commands.
#pragma once

#include <nlohmann/json.hpp>

#include "playtest/driver.h"

namespace xh::playtest {

struct Driver::Result {
  nlohmann::ordered_json extra = nlohmann::ordered_json::object();
};

}  // namespace xh::playtest
