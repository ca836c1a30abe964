// playtest: the whole game without a window, on a simulated clock, driven by one command a line.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>

#include "app/game.h"
#include "platform/io/random.h"
#include "platform/scene/time.h"
#include "playtest/driver.h"

namespace {

// The random number in the name keeps runs side by side out of each other's data. The caller has
// to remove the folder.
std::filesystem::path TemporaryFolder() {
  std::random_device rd;
  auto dir = std::filesystem::temp_directory_path() / ("xinhuo-playtest-" + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"playtest — 在后台运行整个游戏，一行一条命令"};
  uint32_t seed = 1;
  std::string user_dir, shipped, script, size = "1920x1080";
  cli.add_option("--seed", seed, "随机数种子（默认 1）");
  cli.add_option("--user-dir", user_dir, "可写的数据文件夹（默认用临时文件夹）");
  cli.add_option("--shipped", shipped, "代替随游戏发行的数据文件夹");
  cli.add_option("--size", size, "画面的像素大小，如 1280x720（默认 1920x1080）");
  cli.add_option("SCRIPT", script, "命令文件（默认读标准输入）");
  CLI11_PARSE(cli, argc, argv);

  int width = 0, height = 0;
  // Both numbers have to be read: "1280x720" gives 2, while "1280" gives 1 and is refused. Bad
  // arguments found here end with status 2, a failed start or script with 1.
  if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width < 64 || height < 64 || width > 8192 ||
      height > 8192) {
    std::fprintf(stderr, "--size 应为 宽x高，例如 1280x720\n");
    return 2;
  }
  std::ifstream file;
  if (!script.empty()) {
    file.open(script);
    if (!file) {
      std::fprintf(stderr, "无法打开命令文件 %s\n", script.c_str());
      return 2;
    }
  }
  std::istream& in = script.empty() ? std::cin : file;
  // Stays empty when --user-dir is given, so the clean-up below never deletes a folder that the
  // caller named. It is declared outside the try block so that the handler can reach it.
  std::filesystem::path temporary;
  try {
    // Simulated time is this one variable: Time reads it through the lambda and the driver is
    // given a reference to it.
    double clock = 0;
    xh::Time::SetClock([&clock] { return clock; });
    // Seeded before the game starts, so that draws made during the start follow the seed as well.
    xh::Random::Seed(seed);
    auto folders = xh::GameFolders::Beside(argc > 0 ? argv[0] : "playtest");
    folders.user = user_dir.empty() ? (temporary = TemporaryFolder()) : std::filesystem::path(user_dir);
    if (!shipped.empty()) folders.shipped = shipped;
    xh::SdlOptions options;
    options.mode = xh::SdlOptions::Mode::Offscreen;
    options.width = width;
    options.height = height;
    options.assets_dir = folders.Assets();
    options.font_file = folders.Font();
    options.audio = false;
    xh::SdlBackend backend(options);
    xh::Engine engine(backend);
    engine.SetDrawing(false);
    xh::StartGame(engine, folders);
    xh::playtest::Driver driver(engine, backend, clock);
    driver.Frames(2);
    int status = 0;
    for (std::string line; std::getline(in, line);) {
      const auto first = line.find_first_not_of(" \t\r");
      if (first == std::string::npos || line[first] == '#') continue;
      const std::string answer = driver.Execute(line);
      // A line inside a repeat block has an empty answer and prints nothing. The flush lets a
      // program on the other end of a pipe read each answer before it sends the next command.
      if (!answer.empty()) std::cout << answer << std::endl;
      // A script stops at its first failed command; commands from standard input go on after one.
      if (driver.LastFailed() && !script.empty()) {
        status = 1;
        break;
      }
    }
    if (status == 0 && driver.InBlock()) {
      std::cout << R"({"ok": false, "error": "repeat 没有配对的 end"})" << std::endl;
      if (!script.empty()) status = 1;
    }
    if (!temporary.empty()) std::filesystem::remove_all(temporary);
    return status;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "playtest 无法启动：%s\n", e.what());
    if (!temporary.empty()) std::filesystem::remove_all(temporary);
    return 1;
  }
}
