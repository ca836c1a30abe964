// The one error type of the platform's file, data and save layer. Its message always names what was wrong
// (a file, a field, a store) so that a caller can show it or prefix it with more context and pass it on.
#pragma once

#include <stdexcept>

namespace xh {

class IoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace xh
