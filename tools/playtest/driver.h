// The playtest driver: runs the game offscreen on a simulated clock and answers one command a line with one
// line of JSON. Playing commands go through the same hit test as a finger.
#pragma once

#include <functional>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/sdl/sdl_backend.h"

namespace xh::playtest {

/// A parsed command line: the command word and its arguments (a quoted argument keeps its spaces).
struct Command {
  std::string name;
  std::vector<std::string> args;
  static Command Parse(std::string_view line);
};

class Driver {
 public:
  Driver(Engine& engine, SdlBackend& backend, double& clock);

  /// Runs one command and returns its answer, one line of JSON.
  std::string Execute(std::string_view line);
  /// Whether the last command failed or let an error escape.
  bool LastFailed() const { return last_failed_; }
  /// Runs frames of 1/60 s of simulated time.
  void Frames(int n);

 private:
  struct Result;
  using Handler = std::function<void(const Command&, Result&)>;
  void Tap(Object& target);
  void Press(Vec2 layout);
  void Move(Vec2 layout);
  void Release(Vec2 layout);
  void Monkey(int count, Result& r);
  /// Loads the battle screen over the current one against a battle of the battle table.
  void StartBattle(int id);
  /// Puts a one-cell figure of that name on every free cell of both battle grids; the figures stand outside the
  /// battle (none acts or can be aimed at), for looking at full grids. Answers how many it put.
  int FillGrids(const std::string& name);
  /// Plays the player's turns by taps until the result panel shows; the outcome and the player's turns.
  struct FightOutcome {
    bool won = false;
    int turns = 0;
  };
  FightOutcome PlayFight();
  /// Plays one turn of the player's fighter; false when no command could be given.
  bool PlayTurn();
  std::map<std::string, Handler, std::less<>> commands_;

  Engine& engine_;
  SdlBackend& backend_;
  double& clock_;
  std::mt19937 monkey_rng_{20261229};
  bool last_failed_ = false;
};

}  // namespace xh::playtest
