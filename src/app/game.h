// The one place where the game's folders are connected: the components are registered, the folders of the
// program are found, and the title screen opens. The game itself and the playtest driver both start here.
#pragma once

#include <filesystem>

namespace xh {

class Engine;

struct GameFolders {
  std::filesystem::path program;  // where the program, assets/, fonts/ and data/ are
  std::filesystem::path user;     // the writable data folder
  std::filesystem::path shipped;  // the shipped data folder

  std::filesystem::path Assets() const { return program / "assets"; }
  std::filesystem::path Font() const { return program / "fonts" / "wenkai.ttf"; }
  /// The folders beside a program; `user` and `shipped` are left to the caller when empty.
  static GameFolders Beside(const std::filesystem::path& program_file);
};

/// Registers every component type and connects the folders' hooks, once.
void ConnectGame();

/// Connects the game (once) and opens the title screen.
void StartGame(Engine& engine, const GameFolders& folders);

}  // namespace xh
