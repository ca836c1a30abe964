// The global state that screens and subsystems share for as long as the game runs: the save slot, the data
// folders, the current save record, the limits of the team and of a hero, the battle hand-over fields, the flags of
// open panels, the time of day and the message log. Fields start with their values when the program starts and
// nothing resets them; the loader replaces `Data`.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/battle_spot.h"
#include "core/records/data.h"
#include "core/records/hero.h"
#include "core/records/people.h"

namespace xh {

class SaveStore;

/// What the game is doing, read by each fighter.
enum class State { none = 0, fight = 1, editor = 2 };

/// The main screen's tabs, in the order the tab frame holds them.
enum class PanelKind { Roel = 0, Knapsack = 1, Note = 2, Team = 3, Map = 4, Setting = 5 };

class GlobalData {
 public:
  /// The chosen save slot, "1", "2" or "3": the suffix of every slot key.
  static inline std::string SaveIndex = "1";
  /// The writable data folder and the shipped data folder.
  static inline std::filesystem::path UserFolder, ShippedFolder;
  /// The working and the shipped Config.txt, in those folders.
  static inline std::filesystem::path ConfigPath = "Config.txt", VerificationPath = "Config.txt";
  /// Resource folders of the skill and buff definitions.
  static inline std::string SkillPath = "SkillAssets";
  static inline std::string BuffPath = "BuffAssets";

  static inline xh::Data Data;

  // Time of day and panels.
  static inline std::string CurrTime = "早";
  static inline State CurrState = State::none;
  static inline PanelKind CurrPanel = PanelKind::Roel;
  static inline std::shared_ptr<HeroInfo> ClickedHeroInfo;
  /// The message log's text, kept while screens change.
  static inline std::string messageList;
  /// While any of the formation editor, a person's panels or the workshop is open, the main screen's tabs stay.
  static inline bool IsEditorTeam = false;
  static inline bool IsViewNpcHeroPanel = false;
  static inline bool IsShow_GiveItemPanel = false;
  static inline bool IsEquipmentRefinePanel = false;
  static inline bool IsEquipmentRefreshPanel = false;

  // Battle hand-over: what the next battle is, and how the last one went.
  static inline bool ActionPause = false;
  static inline bool FightResult = false;
  /// A story battle's follow-up: the story after a win, '#', the story after a loss.
  static inline std::string BattleResult;
  /// "切磋" (spar) or "袭击" (attack), for a duel with `Battle_Npc`.
  static inline std::string Battle_NpcAction;
  static inline std::shared_ptr<NpcInfo> Battle_Npc;
  static inline std::shared_ptr<xh::SceneBattle> SceneBattle;
  static inline std::vector<std::shared_ptr<HeroInfo>> EnemyTeam;

  // Places, costs and limits.
  static inline int JailSceneId = 17;
  static inline int HomeSceneId = 0;
  static inline int actionSpend_move = 10;
  static inline int actionSpend_changescene = 30;
  /// Action points owed for entering another scene, spent when the scene screen starts.
  static inline int ActionSpend_Temp = 0;
  static inline int MaxHeroNum = 6;
  static inline int MaxHeroNum_Home = 12;
  static inline int MaxTeamNum = 6;
  static inline int MaxSignNpcNum = 10;
  static inline int MaxSkillNum = 10;
  /// Item ids from each offset on stand for the skill, fate and race books of id − offset.
  static constexpr int SkillItemOffset = 10000;
  static constexpr int FateItemOffset = 20000;
  static constexpr int RaceItemOffset = 30000;

  /// The save store in the writable data folder, opened on first use; a damaged one is set aside and begun anew.
  /// Throws IoError (and opens again at the next call) when it cannot be opened, such as while another running
  /// game holds it.
  static SaveStore& Saves();
  /// Points the game at its folders (and closes a store opened for other folders).
  static void SetFolders(std::filesystem::path user, std::filesystem::path shipped);

  /// Makes a record the current one.
  static void Init(xh::Data data);
  /// [scene, scene point] of the player.
  static std::array<int, 2> GetCurrScenePot();
  /// The player character's living record, or null.
  static std::shared_ptr<NpcInfo> GetMasterNpc();

  /// The progress of a story line by its trimmed name, or null.
  static std::shared_ptr<StoryLineKey> GetStoryLineData(std::string_view storyLine);
  /// Sets the progress of a story line, adding the line when it is new.
  static void SetStoryLineData(std::string_view storyLine, int key);
  /// The player owns a home: the story line "家" is above 0.
  static bool Home();
  static int GetMaxHeroNum();

  /// The player's contribution to a fate. Both operations first enter a fate that the record does not list yet,
  /// with no contribution and no donation this month.
  static int GetContribute(int fate);
  /// Adds to the contribution; a spending larger than the contribution is refused with false and changes nothing.
  /// A gain saturates at the largest 32-bit amount.
  static bool SetContribute(int fate, int value);
};

/// The player character's hero record (the first of the team), whose bag the whole team shares; null when the team
/// is empty or that id has no hero record.
std::shared_ptr<HeroInfo> PlayerHero();

}  // namespace xh
