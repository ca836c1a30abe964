// What the registries need from folders built above them. The app connects each hook at start; a rule that
// needs an unset hook fails with an error that names it.
#pragma once

#include <functional>
#include <vector>

namespace xh {

struct RegistryPorts {
  /// The face value of a face array: the NPC simulation's rule, which a person's lifetime and face value start
  /// from.
  static inline std::function<int(const std::vector<int>&)> FaceValue;
};

}  // namespace xh
