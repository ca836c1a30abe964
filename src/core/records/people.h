// A person of the world, the player character included, and the relation between two people.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace xh {

struct NpcInfo {
  int Id = 0;
  std::string Xing;  // surname
  std::string Ming;  // given name
  int Age = 0;
  int MaxAge = 0;
  int Sex = 0;  // 0 male, 1 female
  int Prestige = 0;
  int Character = 0;  // -1 bad, 0 moderate, 1 good
  int Fate = 0;
  int Race = 0;
  int sceneId = 0;
  int scenePotId = 0;
  std::vector<int> Faces;
  int FaceValue = 0;
  bool Die = false;
  std::string Experience;  // the life record
  std::string Birthday;    // year:month
  std::string State;       // the condition string
  int64_t Gold = 0;
  int Contribution = 0;
  std::vector<int> Talents;

  std::string FullName() const { return Xing + Ming; }
  /// Adds gold (a negative value spends): never below 0, and saturating at the largest 64-bit amount.
  void SetGold(int64_t value);

  template <class V>
  void Fields(V& v) {
    v("Id", Id);
    v("Xing", Xing);
    v("Ming", Ming);
    v("Age", Age);
    v("MaxAge", MaxAge);
    v("Sex", Sex);
    v("Prestige", Prestige);
    v("Character", Character);
    v("Fate", Fate);
    v("Race", Race);
    v("sceneId", sceneId);
    v("scenePotId", scenePotId);
    v("Faces", Faces);
    v("FaceValue", FaceValue);
    v("Die", Die);
    v("Experience", Experience);
    v("Birthday", Birthday);
    v("State", State);
    v("Gold", Gold);
    v("Contribution", Contribution);
    v("Talents", Talents);
  }
};

struct NpcInfoList {
  std::vector<std::shared_ptr<NpcInfo>> NpcInfos;
  template <class V>
  void Fields(V& v) {
    v("NpcInfos", NpcInfos);
  }
};

enum class RelationKind { none = 0, parent = 1, peer = 2, friend_ = 3, couple = 4, enemy = 5 };

struct NpcRelative {
  int npcAId = 0;
  int npcBId = 0;
  int relatValue = 0;
  RelationKind relation = RelationKind::none;

  template <class V>
  void Fields(V& v) {
    v("npcAId", npcAId);
    v("npcBId", npcBId);
    v("relatValue", relatValue);
    v("relation", relation);
  }
};

struct NpcRelativeList {
  std::vector<std::shared_ptr<NpcRelative>> NpcRelatives;
  template <class V>
  void Fields(V& v) {
    v("NpcRelatives", NpcRelatives);
  }
};

}  // namespace xh
