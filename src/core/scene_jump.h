// The names of the screens that play moves between, and the one way they replace each other: every folder opens
// "Main", "w1" or "Fight" through SceneJump, which remembers the screen it opened last.
#pragma once

#include <string>
#include <string_view>

namespace xh {

struct SceneName {
  static constexpr std::string_view Main = "Main";
  static constexpr std::string_view Fight = "Fight";
  static constexpr std::string_view Scene = "w1";
};

class SceneJump {
 public:
  /// Made on first use.
  static SceneJump& Instance();

  /// The screen last opened through JumpToScene.
  std::string CurrScene = std::string(SceneName::Main);

  /// Remembers the name and loads that screen in place of every screen now loaded, at the end of the frame.
  void JumpToScene(std::string_view sceneName);
  const std::string& GetCurrScene() const { return CurrScene; }
};

}  // namespace xh
