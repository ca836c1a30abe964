// A battle spot of a scene: the battle fought there, its refresh countdown and its rewards. The battle screen
// receives the spot being fought through the global state.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace xh {

struct SceneBattle {
  int SceneBattleId = 0;
  std::string Name;
  int BattleId = 0;
  int SceneId = 0;
  int ScenePotId = 0;
  int Time = 0;  // months until it can be fought again; negative: now
  int RefreshTime = 0;
  std::vector<std::string> Reward;
  std::string Log;
  template <class V>
  void Fields(V& v) {
    v("SceneBattleId", SceneBattleId);
    v("Name", Name);
    v("BattleId", BattleId);
    v("SceneId", SceneId);
    v("ScenePotId", ScenePotId);
    v("Time", Time);
    v("RefreshTime", RefreshTime);
    v("Reward", Reward);
    v("Log", Log);
  }
};

struct SceneBattleList {
  std::vector<std::shared_ptr<SceneBattle>> SceneBattles;
  template <class V>
  void Fields(V& v) {
    v("SceneBattles", SceneBattles);
  }
};

}  // namespace xh
