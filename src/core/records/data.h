// The save record: everything about the player's game that is not a person, a relation or a hero. A new game
// takes it from the data-file set; a loaded game from its save slot.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace xh {

/// One city's law: being wanted there and being held in its jail.
struct CityState {
  int Sceneid = 0;
  std::string ExitPotName;  // the one scene object that stays usable while the player is wanted here
  int JailSceneid = 0;      // the scene point where the player stands after release
  bool BeWanted = false;
  int WantedTime = 0;
  int WantedAllTime = 0;
  bool BeJail = false;
  int JailTime = 0;
  int JailAllTime = 0;
  template <class V>
  void Fields(V& v) {
    v("Sceneid", Sceneid);
    v("ExitPotName", ExitPotName);
    v("JailSceneid", JailSceneid);
    v("BeWanted", BeWanted);
    v("WantedTime", WantedTime);
    v("WantedAllTime", WantedAllTime);
    v("BeJail", BeJail);
    v("JailTime", JailTime);
    v("JailAllTime", JailAllTime);
  }
};

/// The progress of one story line.
struct StoryLineKey {
  std::string StoryLine;
  int Key = 0;
  template <class V>
  void Fields(V& v) {
    v("StoryLine", StoryLine);
    v("Key", Key);
  }
};

struct LotteryItemInfo {
  int Itemid = 0;
  int Num = 0;
  template <class V>
  void Fields(V& v) {
    v("Itemid", Itemid);
    v("Num", Num);
  }
};

struct Data {
  int64_t Star = 0;
  int EqIndex = 0;
  int NpcIndex = 0;
  std::string DataTime;  // year:month
  int ActionValue = 0;
  int EnergyValue = 0;
  int sceneId = 0;
  int scenePotId = 0;
  std::vector<std::string> ActionSets;
  std::vector<std::shared_ptr<CityState>> CityStates;
  std::vector<int> Heros;  // the player's team; the player character first
  std::vector<int> SignNpcs;
  std::vector<std::shared_ptr<StoryLineKey>> storyLineKeys;
  std::vector<int> FateToContribute_Fate;
  std::vector<int> FateToContribute_Contribute;
  std::vector<int> FateToContribute_Time;
  std::vector<int> DieRoles;
  int EnemyLevel = 0;
  /// Hint tone: 1 plays the click of every button, 0 is silent.
  int Music_hit = 1;
  int Luck = 0;
  std::vector<LotteryItemInfo> LotteryItems_Temp;
  std::string Note;

  /// Adds stars (a negative value spends): never below 0, and saturating at the largest 64-bit amount.
  void SetStar(int64_t value);

  template <class V>
  void Fields(V& v) {
    v("Star", Star);
    v("EqIndex", EqIndex);
    v("NpcIndex", NpcIndex);
    v("DataTime", DataTime);
    v("ActionValue", ActionValue);
    v("EnergyValue", EnergyValue);
    v("sceneId", sceneId);
    v("scenePotId", scenePotId);
    v("ActionSets", ActionSets);
    v("CityStates", CityStates);
    v("Heros", Heros);
    v("SignNpcs", SignNpcs);
    v("storyLineKeys", storyLineKeys);
    v("FateToContribute_Fate", FateToContribute_Fate);
    v("FateToContribute_Contribute", FateToContribute_Contribute);
    v("FateToContribute_Time", FateToContribute_Time);
    v("DieRoles", DieRoles);
    v("EnemyLevel", EnemyLevel);
    v("Music_hit", Music_hit);
    v("Luck", Luck);
    v("LotteryItems_Temp", LotteryItems_Temp);
    v("Note", Note);
  }
};

/// A scripted character of the scene screen (the "NPCPath" table).
struct InteractiveObject {
  int ID = 0;
  std::string Name, Description, Color;
  template <class V>
  void Fields(V& v) {
    v("ID", ID);
    v("Name", Name);
    v("Description", Description);
    v("Color", Color);
  }
};

struct NpcList {
  std::vector<std::shared_ptr<InteractiveObject>> npcs;
  template <class V>
  void Fields(V& v) {
    v("npcs", npcs);
  }
};

}  // namespace xh
