// The life record: every person's chronicle, kept in `NpcInfo.Experience` as entries that each end with '#',
// oldest first. The simulation and the NPC panel append entries; the life-record panel shows the record as
// coloured lines, newest first. `LifeEntry` is the one place where an entry is read and written;
// `ExperienceCoverTool` holds the three operations on a whole record.
//
//   寒暄,3:5,2:4,7:9#      kind, date (year:month), scene:point, first id:second id
//   学习,3:6,2:4,7:,12#    one person, and the extra field of the kind (here the skill learnt)
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/records/people.h"

namespace xh {

/// The 33 kinds of entry, numbered as the game has always numbered them.
enum class LifeKind {
  Greeting,       // 寒暄
  Insult,         // 羞辱
  FriendlyVisit,  // 寻亲
  RevengeVisit,   // 寻仇
  Spar,           // 切磋
  Idle,           // 无事
  Fall,           // 意外
  Study,          // 学习: extra is the skill id
  Work,           // 工作
  Hunt,           // 打野
  Purchase,       // 购买: extra is item:count
  Attack,         // 袭击
  Marriage,       // 结婚
  Friendship,     // 结交
  Unfriend,       // 断交
  Enmity,         // 结仇
  Reconcile,      // 断仇
  Gift,           // 赠送: extra is item:count
  Robbery,        // 抢夺: extra is item:count
  Help,           // 帮助
  Find,           // 奇遇: extra is a text
  Loss,           // 遗失: extra is a text
  Theft,          // 偷窃: extra is item:count
  TheftCaught,    // 偷窃被发现: extra is kept, not shown
  Procreation,    // 繁衍
  Death,          // 死亡
  Lightning,      // 被雷劈了
  PlayerHeals,    // 主角治疗
  Birth,          // 出生
  ChildBorn,      // 孩子出生: extra is the child's id
  Childhood,      // 年幼
  Pregnancy,      // 怀孕
  Shaming,        // 欺辱
};
inline constexpr int kLifeKindCount = 33;

/// The word that stands for a kind in the record.
std::string_view KindWord(LifeKind kind);
/// The kind of a word, or none for a word that is not one of the 33.
std::optional<LifeKind> KindOfWord(std::string_view word);

/// One entry of a life record.
struct LifeEntry {
  std::string kind;  // a kind word; an unknown word is kept as it stands
  std::string date;  // year:month, as `Data.DataTime`
  int sceneId = 0;
  int scenePotId = 0;
  int idA = 0;
  std::optional<int> idB;  // none when the event concerns one person
  std::optional<std::string> extra;

  /// An entry dated now (`GlobalData::Data.DataTime`).
  static LifeEntry Now(LifeKind kind, int sceneId, int scenePotId, int idA, std::optional<int> idB = {},
                       std::optional<std::string> extra = {});
  /// The extra field of the kinds that name an item and a count.
  static std::string ItemExtra(std::string_view itemName, int count);

  /// One entry without its closing '#'. None when it lacks a kind, date, place or ids field, or the scene or
  /// first id is not a number: such a piece of a damaged record is no entry.
  static std::optional<LifeEntry> Parse(std::string_view piece);
  /// The entry with its closing '#'. A ',' or '#' inside a text field would split the record, so it is written
  /// as its full-width twin.
  std::string ToString() const;

  friend bool operator==(const LifeEntry&, const LifeEntry&) = default;
};

/// Appends an entry to a person's record.
void AppendExperience(NpcInfo& npc, const LifeEntry& entry);
/// Appends the same entry to two people's records, the first person's first.
void AppendExperience(NpcInfo& first, NpcInfo& second, const LifeEntry& entry);

/// Where rendering finds the names that entries point at. A lookup that finds nothing gives an empty name.
struct LifeRecordNames {
  std::function<std::shared_ptr<NpcInfo>(int npcId)> person;     // living or dead
  std::function<std::optional<std::string>(int sceneId)> scene;  // the scene's name
  std::function<std::optional<std::string>(int skillId)> skill;  // the skill's name
  /// The registries of the game: people among the living and the dead, scenes of the world data, skills of
  /// the battle folder through its port.
  static LifeRecordNames Game();
};

/// One entry as its rendered line (with the line break), or none for a kind not in the table.
std::optional<std::string> RenderEntry(const LifeEntry& entry, const LifeRecordNames& names);

class ExperienceCoverTool {
 public:
  /// The whole record as lines, newest entry first; empty for an empty record. Pieces that are no entry and
  /// kinds not in the table leave no line.
  static std::string ExperienceToString(std::string_view experience, const LifeRecordNames& names);
  static std::string ExperienceToString(std::string_view experience) {
    return ExperienceToString(experience, LifeRecordNames::Game());
  }
  /// The record cut to its last `num` pieces split at '#' (the empty piece after the final '#' counts, so 100
  /// keeps 99 entries); a record of at most `num` pieces comes back unchanged.
  static std::string Split(std::string_view experience, int num);
  /// For a record whose newest entry is a visit (寻仇 or 寻亲): its kind and its ids field; none otherwise. The
  /// monthly tick continues a visit in its second month from this.
  static std::optional<std::array<std::string, 2>> GetLatestExperience(std::string_view experience);
};

}  // namespace xh
