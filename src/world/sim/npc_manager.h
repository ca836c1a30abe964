// The simulation of the world's people: the one component that runs their lives month by month. It is spread
// over files by topic: the monthly and yearly ticks (clock.cpp), the making of people (factory.cpp), the deeds
// people do to each other (deeds.cpp) and for themselves (livelihood.cpp), wounds, death and pregnancy
// (condition.cpp), and the relations that deeds turn into (relations.cpp). Every other part of the game reaches
// it through `NpcManager::Instance`. It saves nothing itself: what it changes lives in the registries and Data.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/hero.h"
#include "core/records/item.h"
#include "core/records/people.h"
#include "core/rules/balance.h"
#include "platform/scene/type_info.h"
#include "world/faces/npc_faces.h"

namespace xh {

/// The month's queue of people's approaches to the player character, replayed one dialogue at a time by the
/// scene screen's person panel after the monthly world update.
class NpcHeroRelativeActionMg {
 public:
  /// The approach words; a word's place here is the case the person panel replays (`WorldPorts::ReplayApproach`).
  static constexpr std::array<std::string_view, 7> ApproachWords{"亲近", "羞辱", "切磋", "袭击", "结交", "结婚", "PPP"};
  static std::optional<int> ApproachOfWord(std::string_view word);

  std::map<int, std::vector<std::string>> RelativeActions;
  std::vector<int> NpcIds;
  int Npc_index = 0;
  int Action_index = 0;

  void AddRelationMg(const NpcInfo& npcInfo, const std::string& action);
  void Clear();
  bool IsOver() const;
  /// Replays at most one approach through the person panel; a word that is no approach replays nothing.
  void ExecuteRelation();
};

class NpcManager : public Component {
 public:
  using People = std::vector<std::shared_ptr<NpcInfo>>;

  static inline Handle<NpcManager> Instance;

  People Temp_NpcList, Temp_TalkList, Temp_PlayList, Temp_FuckList;
  NpcHeroRelativeActionMg npcHeroRelativeActionMg;

  /// The first copy becomes `Instance` and outlives screen loads; any later copy removes its own object.
  void Awake() override;
  void Start() override;
  static void Describe(TypeBuilder<NpcManager>& t);

  // The clock.
  void Next();
  /// The monthly tick's last step: affinities past their thresholds become marriages, friendships and feuds,
  /// or approaches to the player character.
  void RelationPass();
  void NextYear();
  void Init();
  static void Random_Shuffle(People& npcs);
  static void quickSort_BaseAge(People& npcs, int start, int end);
  static int partition(People& npcs, int start, int end);

  // Making people.
  std::shared_ptr<NpcInfo> CreateNpcSpecify(const std::string& xing, const std::string& ming, int age, int sex,
                                            int level, int race, int fate, int character, const std::vector<int>* face);
  void CreateInitNpc();
  /// The same with other shares: the tables are dealt out as they stand, so tests can see the block rule at work.
  void CreateInitNpc(const NpcInitConfig& config);
  void CreateNpcFromParent(NpcInfo& npcInfoA);

  // Deeds between people.
  void IntimateAction(NpcInfo& npcInfo);
  void HostileAction(NpcInfo& npcInfo);
  void PersonalAction(NpcInfo& npcInfo);
  std::shared_ptr<NpcInfo> ChooseTalkTarget(NpcInfo& npcInfo);
  std::shared_ptr<NpcInfo> ChoosePlayTarget(NpcInfo& npcInfo);
  std::shared_ptr<NpcInfo> ChooseMoveTarget_good(NpcInfo& npcInfo);
  std::shared_ptr<NpcInfo> ChooseFuckTarget(NpcInfo& npcInfo);
  std::shared_ptr<NpcInfo> ChooseAttackTaegt(NpcInfo& npcInfo, int relativeValue, bool SameScene);
  void SayHello(NpcInfo& npcA, NpcInfo& npcB);
  void SayFuck(NpcInfo& npcA, NpcInfo& npcB);
  void Damage(NpcInfo& npcA, NpcInfo& npcB);
  void Match(NpcInfo& npcA, NpcInfo& npcB);
  void GoForPlay(NpcInfo& npcA, NpcInfo& npcB);
  void GoForDamage(NpcInfo& npcA, NpcInfo& npcB);
  void NothingHappen(NpcInfo& npcInfo);

  // Livelihood.
  bool Buy(NpcInfo& npcInfo);
  int BuyWhatWeapon(HeroInfo& heroInfo);
  int BuyWhatEquipment(HeroInfo& heroInfo, EquipmentType equipmentType);
  bool Study(NpcInfo& npcInfo);
  void WorkForMoney(NpcInfo& npcInfo);
  void WorkForFate(NpcInfo& npcInfo);
  void Accident_Get(NpcInfo& npcInfo);
  void Accident_Lose(NpcInfo& npcInfo);
  void Accident(NpcInfo& npcInfo);
  void GetNewItem(NpcInfo& npcInfo, HeroInfo& heroInfo, const std::shared_ptr<Item>& item);
  void CheckItems(NpcInfo& npcInfo);
  bool LikeWeaponOrNot(const HeroInfo& heroInfo, const Weapon& weapon);
  /// Whether a person outside the player's team uses this consumable of its bag on itself now: the rule that
  /// `GetNewItem` applies before using anything.
  bool WillUseOnSelf(const NpcInfo& npcInfo, const HeroInfo& heroInfo, const Item& item) const;
  void Gift(NpcInfo& npcA, NpcInfo& npcB, int itemid, int index, int num);
  void Steal(NpcInfo& npcA, NpcInfo& npcB, int itemid, int index, int num);
  void Rob(NpcInfo& npcA, NpcInfo& npcB, int itemid, int index, int num);

  // Wounds, death and pregnancy.
  void UpdateNpcState(NpcInfo& npcInfo);
  bool IsHurt(const NpcInfo& npcInfo) const;
  void Heal(NpcInfo& npcInfo, int value);
  void GetHurt(NpcInfo& npcInfo);
  bool PPP(NpcInfo& npcInfo);
  /// Does nothing for a person already dead.
  void Die(NpcInfo& npcInfo);
  void LeaveTeam(NpcInfo& npcInfo);
  bool Bomb(NpcInfo& npcInfo);
  /// The dead player character: the monthly tick leaves the person and the hero (bag and skills) in the
  /// registries while the id stands first in `Data.Heros`, for the succession to hand over. Once the heir has
  /// taken that place, the next monthly tick clears the old records away.
  static bool WaitsForHeir(const NpcInfo& npcInfo);
  /// Removes a dead person from the living and the hero registry; the person stays among everybody.
  static void ClearAwayDead(const NpcInfo& npcInfo);

  // Relations.
  void MakeMarry(NpcInfo& npcInfoA, NpcInfo& npcInfoB);
  void MakeFrind(NpcInfo& npcInfoA, NpcInfo& npcInfoB);
  void MakeHate(NpcInfo& npcInfoA, NpcInfo& npcInfoB);
  void QuitHate(NpcInfo& npcInfoA, NpcInfo& npcInfoB);
  void QuitFrind(NpcInfo& npcInfoA, NpcInfo& npcInfoB);
  void MathOver(NpcInfo& npcA, NpcInfo& npcB);
  void Fuck(NpcInfo& npcInfoA, NpcInfo& npcInfoB, bool accept);
  bool PPPOrNot(const NpcInfo& npcInfo) const;
  void InviteFriend();

  // Faces, kept by the portrait on the object "Face".
  FaceSet* faceSet() { return faces_.faceSet(); }
  int GetFaceValue(const NpcInfo& npcInfo) const { return faces_.GetFaceValue(npcInfo); }
  static std::string GetFaceValueToEvaluate(int facevalue) { return NpcFaces::GetFaceValueToEvaluate(facevalue); }
  void ChangeRace_FaceSet(NpcInfo& npcInfo, int raceid) const { faces_.ChangeRace_FaceSet(npcInfo, raceid); }

 private:
  NpcFaces faces_;
};

}  // namespace xh
