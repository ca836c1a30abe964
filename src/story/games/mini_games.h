// The scene screen's mini-games, which a story hands play over to: a bet on big or small with part of the
// player character's gold, and a lock whose number from 0 to 10 is to be found in three tries. The story stops
// at the hand-over; the game, when it ends, carries the story on with its win or its lose story.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/button.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"

namespace xh {

/// The games that a story's GAME step can number: 0 the bet, 1 the lock, in the order the screen lists them.
constexpr int kMiniGames = 2;

/// One mini-game: idle and hidden until a story begins a play, which ends by running the win or lose story.
class MiniGame : public Component {
 public:
  /// The game's dialog; the game shows it for a play and hides it at the end.
  Handle<Object> Panel;

  /// Shows the game and starts a play.
  virtual void BeginGame() = 0;
  bool Playing() const { return Panel && Panel->shown(); }
};

/// The games of the screen, in the order the stories' GAME steps number them.
class MiniGamesMg : public Component {
 public:
  static inline Handle<MiniGamesMg> Instance;

  std::vector<Handle<MiniGame>> Games;
  /// The story names of the game being played.
  std::string win_Result, lose_Result;

  /// Begins the game of that index; an index the screen has no game for does nothing, and the story that
  /// asked stays stopped.
  void PlayGame(int gameid, const std::string& win_result, const std::string& lose_result);
  void GameWin();
  void GameLose();
  /// The story engine's GAME step: the games of the screen shown now.
  static void PlayOnScreen(int gameid, const std::string& win_result, const std::string& lose_result);

  void Awake() override { Instance = this; }
  static void Describe(TypeBuilder<MiniGamesMg>& t);
};

/// The bet: a stake of the gold held when the game began, set with the slider; one draw in ten wins, whichever
/// side the player chose.
class MiniGame_GuessBigOrSmall : public MiniGame {
 public:
  static constexpr int kWinOneIn = 10;

  Handle<Slider> scrollbar;
  Handle<Text> In_Txt, Show_Txt;
  Handle<Button> bigBtn, smallBtn, OkBtn, OverBtn;
  std::int64_t allGold = 0;
  std::string guessTxt = "大";
  bool win = false;

  void BeginGame() override;
  /// The slider's share of the gold held at the start, never more than the gold held now.
  std::int64_t Stake() const;
  void OnClick_Big();
  void OnClick_Small();
  void OnClick_Ok();
  void OnClick_Over();

  void Start() override;
  void Update() override;
  static void Describe(TypeBuilder<MiniGame_GuessBigOrSmall>& t);

 private:
  void Choose(const std::string& side);
};

/// The lock: a number from 0 to 10, three tries, and after each wrong one a hint whether the guess was too big
/// or too small. The end shows for a moment before the game goes.
class MiniGame_OpenLock : public MiniGame {
 public:
  static constexpr int kTries = 3;
  static constexpr int kMaxNumber = 10;
  static constexpr double kEndSeconds = 1.5;

  Handle<Slider> scrollbar;
  Handle<Text> Num_Txt, Idea_Txt, Rest_Txt;
  Handle<Button> Ok_Btn;
  int TryCount = 0;
  int BingoNum = 0;

  void BeginGame() override;
  /// The number the slider points at.
  int Guess() const;
  void OnClick_OkBtn();

  void Start() override;
  void Update() override;
  static void Describe(TypeBuilder<MiniGame_OpenLock>& t);

 private:
  void End(bool won);
};

}  // namespace xh
