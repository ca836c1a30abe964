// 薪火录: the game's window.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <exception>

#include "app/game.h"
#include "platform/io/log.h"
#include "platform/scene/engine.h"
#include "platform/sdl/sdl_backend.h"

int main(int argc, char** argv) {
  // Taken first, so the time logged after the first picture also covers argument parsing and the
  // building of the backend.
  const auto started = std::chrono::steady_clock::now();
  CLI::App cli{"薪火录 — 一个关于门派、精怪与家族传承的人生模拟游戏"};
  bool fullscreen = false;
  std::string user_dir;
  cli.add_flag("--fullscreen", fullscreen, "全屏运行");
  cli.add_option("--user-dir", user_dir, "存档与数据所在的文件夹（默认为系统的用户数据文件夹）");
  // The macro returns from main itself when parsing stops, as for --help or an unknown option.
  CLI11_PARSE(cli, argc, argv);

  // Asked before any folder or backend is set up; exit code 2 tells a missing display from the 1
  // of a failed start.
  if (const std::string problem = xh::SdlBackend::VideoProblem(); !problem.empty()) {
    std::fprintf(stderr,
                 "薪火录需要图形显示才能运行（%s）。\n"
                 "没有显示时，可以用 build/playtest 在后台试玩，例如：echo see | build/playtest\n",
                 problem.c_str());
    return 2;
  }
  try {
    auto folders = xh::GameFolders::Beside(argc > 0 ? argv[0] : "xinhuo");
    folders.user = user_dir.empty() ? xh::SdlBackend::UserDataFolder() : std::filesystem::path(user_dir);
    if (folders.user.empty()) throw std::runtime_error("找不到可写的用户数据文件夹，请用 --user-dir 指定");
    xh::SdlOptions options;
    // SDL's own renderer draws the game's still pictures quickly and keeps the graphics driver, and its memory,
    // out of the process.
    options.software = true;
    options.fullscreen = fullscreen;
    options.assets_dir = folders.Assets();
    options.font_file = folders.Font();
    options.picture_cache = folders.user / "cache" / "pictures";
    options.progressive_pictures = true;
    // The backend must outlive the engine built on it: locals are destroyed in reverse order, so
    // the engine goes first.
    xh::SdlBackend backend(options);
    xh::Engine engine(backend);
    xh::StartGame(engine, folders);
    // One picture is drawn before the loop so that its time can be logged.
    engine.Draw();
    xh::log::Infof("第一幅画面：启动后 {:.0f} 毫秒",
                   std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    return engine.Run();
  } catch (const std::exception& e) {
    xh::log::Error(e.what());
    std::fprintf(stderr, "薪火录无法启动：%s\n", e.what());
    return 1;
  }
}
