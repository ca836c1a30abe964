// The error of the registries: a lookup of an id that must be registered, a damaged row of a loaded table, a
// malformed bonus or talent effect string. The message names the table or record, the row and the value.
#pragma once

#include <stdexcept>
#include <string>

namespace xh {

class RegistryError : public std::runtime_error {
 public:
  explicit RegistryError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace xh
