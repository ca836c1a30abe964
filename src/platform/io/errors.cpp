/*
 * Sorts system error numbers into the few kinds of IoError that a player can act on, and words the
 * message for each kind.
 */
#include "platform/io/errors.h"

#include <fmt/format.h>

#include <cerrno>

namespace xh {

IoError::Kind IoError::KindOf(int error_number) {
  switch (error_number) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return Kind::Full;
    case EACCES:
    case EPERM:
    case EROFS:
      return Kind::Denied;
    // A lock that is already held is commonly reported with this number, hence the message about
    // another running copy.
    case EWOULDBLOCK:
      return Kind::Busy;
    default:
      return Kind::Other;
  }
}

std::string PlayerMessage(const IoError& error) {
  // An error without a path is named by its own text instead, so the sentence has no gap.
  const std::string where = error.path().empty() ? std::string(error.what()) : error.path().string();
  switch (error.kind()) {
    case IoError::Kind::Full:
      return fmt::format("磁盘空间不足，写不进 {}。已有的存档和数据都没有改动，请腾出空间后再试。", where);
    case IoError::Kind::Denied:
      return fmt::format(
          "没有权限写入 {}。已有的存档和数据都没有改动；请检查它的权限，或用 --user-dir 换一个可写的文件夹。", where);
    case IoError::Kind::Damaged:
      return fmt::format("{} 已损坏，读不出来。", where);
    case IoError::Kind::Busy:
      return fmt::format(
          "另一个正在运行的薪火录正在使用 {}。这个窗口不会改动其中的任何文件；请先关掉另一个，再回来开始。", where);
    case IoError::Kind::Other:
      break;
  }
  return fmt::format("读写 {} 时出错，已有的存档和数据都没有改动：{}", where, error.what());
}

}  // namespace xh
