// The playtest driver: runs the game offscreen on a simulated clock and answers one command a line with one
// line of JSON. Playing commands go through the same hit test as a finger.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/sdl/sdl_backend.h"
#include "playtest/invariants.h"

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

  /// Runs one command and returns its answer, one line of JSON. A `repeat` block answers nothing until its
  /// `end`, and then the answers of the commands it ran, a line each, followed by its own.
  std::string Execute(std::string_view line);
  /// Whether a `repeat` block is still waiting for its `end`.
  bool InBlock() const { return block_.has_value(); }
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
  /// A finger pressed at one point, moved in steps of a frame each and lifted at the other.
  void Drag(Vec2 from, Vec2 to);
  void Monkey(int count, Result& r);
  /// Whether the player can go on from here: the month can be turned (or, on the title, a game begun).
  bool Playable();
  /// Tries the ways out that a player would, until the screen is playable again; false, with why, when none
  /// leads back.
  bool Rescue(std::string& why);
  /// Inputs away from a playable screen after which the monkey looks for the way back, and the taps it may take.
  static constexpr int kAwayInputs = 1500;
  static constexpr int kRescueSteps = 300;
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
  /// The commands of the route, made of player inputs alone: walking, reading, fighting spots, books, stores.
  void AddRouteCommands();
  /// Runs a command inside another, throwing its error with the command's line.
  void Do(const std::string& line);
  /// Taps the dialogue box of a story or a person on the screen on top until it closes, a choice waits or
  /// another screen comes over it; the lines read.
  std::vector<std::string> ReadDialogue();
  /// The question that a choice of a story puts, when one waits on the screen on top.
  std::optional<std::string> WaitingChoice();
  /// Reads what has come up, and turns down with the choice's last option (拒绝) each question that a person puts
  /// to the player on the way (a visitor's duel, a friendship): the route plays the tale, not the dealings. The
  /// lines read and the questions turned down go into the lists.
  void ReadAndTurnDown(std::vector<std::string>& lines, std::vector<std::string>& declined);
  /// Plays one battle spot of the point the player stands on, from its entry in the list to its reward.
  void PlaySpot(const std::string& name, Result& r);
  void WalkTo(const std::string& where, Result& r);
  void TravelTo(int sceneId);

  /// A `repeat N [until COMMAND]` block being read, with the blocks nested in it kept as lines.
  struct Block {
    int times = 0;
    std::string until;
    std::vector<std::string> body;
    int depth = 0;
  };
  std::string RunBlock(const Block& block);
  std::optional<Block> block_;
  std::map<std::string, Handler, std::less<>> commands_;

  Engine& engine_;
  SdlBackend& backend_;
  double& clock_;
  std::mt19937 monkey_rng_{20261229};
  /// The monkey's last seed and its inputs since, which together name an input for a report.
  uint32_t monkey_seed_ = 20261229;
  int monkey_inputs_ = 0;
  std::optional<MemoryUse> memory_mark_;
  bool last_failed_ = false;
};

}  // namespace xh::playtest
