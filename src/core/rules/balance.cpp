/*
 * Maps a character number to one of three static arrays, returned by reference without copying.
 */
#include "core/rules/balance.h"

namespace xh {

const std::array<int, 3>& NpcConfig::ForCharacter(int character) {
  switch (character) {
    case 1:
      return Good;
    case 0:
      return Moderation;
    case -1:
      return Bad;
  }
  throw std::out_of_range("没有这种性格：" + std::to_string(character));
}

}  // namespace xh
