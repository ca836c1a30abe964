// The rules that no input may break, checked by the monkey after its inputs: nobody holds negative gold, no item
// instance lies in two bags, and every piece a hero wears lies in the bag it is worn from.
#pragma once

#include <cstdint>
#include <string>

namespace xh::playtest {

/// The first rule the live records break, in words that name the person, hero or piece; empty when none is.
std::string BrokenRule();

/// The bytes of the heap in use now: the allocator's live bytes (under the address sanitizer its own count,
/// which leaves out what it keeps back from reuse), and the resident memory of the process.
struct MemoryUse {
  int64_t heap = 0;
  int64_t resident = 0;
};
MemoryUse CurrentMemory();

}  // namespace xh::playtest
