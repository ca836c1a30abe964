#include "platform/io/log.h"

#include <gtest/gtest.h>

namespace xh {
namespace {

TEST(Log, CaptureTakesEveryLevelInOrderUntilStopped) {
  std::vector<std::string> lines;
  log::CaptureForTests(&lines);
  log::Debug("调试");
  log::Info("读取 {存档}");  // Braces in a plain line are text, not format fields.
  log::Warnf("缺少 {} 个字段", 3);
  log::Errorf("{}: {}", "heros.json", "{不是对象}");
  log::CaptureForTests(nullptr);
  log::Info("not captured");

  const std::vector<std::string> expected = {
      "debug: 调试",
      "info: 读取 {存档}",
      "warn: 缺少 3 个字段",
      "error: heros.json: {不是对象}",
  };
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace xh
