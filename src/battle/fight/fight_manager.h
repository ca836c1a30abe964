// The battle controller: builds both sides from the battle hand-over fields, fills every fighter's action bar in
// each fixed step, queues the fighters whose bar is full, opens one turn at a time for the queue head and hands it
// to the command bar or to the fighter's AI, and closes the turn when the skills begun in it have finished. It
// raises the seven battle events that drive the buffs, answers the side queries of skills, buffs and the AI, and
// resolves hurt, healing, revival, summons, removal and the end of the battle.
//
// A turn is closed by the executions that belong to it and by nothing else: every skill execution is counted
// against the turn that was open when it began (none for one that begins outside a turn, or a nested skill), and
// the turn ends when the last of its executions has finished. A turn in which nothing could be executed ends at
// once. Once the battle is decided it stands still: the end routine runs once and nothing releases the pause.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/fight/command.h"
#include "battle/fight/hero.h"
#include "battle/grid/blank_fight.h"
#include "core/records/skill.h"
#include "platform/scene/event.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/button.h"

namespace xh {

class HeroActionPanel;
class Fight_OtherOptions;
class SkillPanel;
class ItemPanel;
class FightMessage;
class SkillToast;
class AIBase;

/// What a battle event passes on to the buffs: the other fighters, the cells and the skill of a skill use, the
/// amount of a heal. Each event fills what it has.
struct BattleArgs {
  std::vector<Hero*> targets;
  const std::vector<BlankObj>* cells = nullptr;
  std::shared_ptr<SimpleSkill> skill;
  int amount = 0;
};

/// A one-fighter event (`FightDele_2`) and a two-fighter event (`FightDele`).
using FightDele_2 = Event<Hero*, const BattleArgs&>;
using FightDele = Event<Hero*, Hero*, const BattleArgs&>;

class FightManager : public Component {
 public:
  static inline Handle<FightManager> Instance;

  Handle<xh::HeroActionPanel> HeroActionPanel;
  Handle<Fight_OtherOptions> OtherOptions;
  Handle<Object> OverPanel;
  Handle<Object> Mask;
  Handle<xh::SkillPanel> SkillPanel;
  Handle<xh::ItemPanel> ItemPanel;
  Handle<xh::FightMessage> FightMessage;
  Handle<xh::SkillToast> SkillToast;
  Handle<BlankFight> MyTeam, EnemyTeam;
  /// Where fighters that have left the battle wait, hidden, until the screen goes.
  Handle<Object> Removed;
  Handle<Button> messageBtn;

  std::vector<Hero*> HeroReady;
  std::shared_ptr<SimpleSkill> CurrSkill;
  std::vector<Hero*> InSkillArea;
  std::vector<Hero*> HeroList;
  std::vector<Hero*> HeroList2;
  Hero* CurrHero = nullptr;
  std::vector<Hero*> RemoveHeroList;

  FightDele_2 OnBegin, OnAction, onHeal, onUseSkill;
  FightDele OnAttack, OnBeAttack, OnKill;

  // Set-up.
  void Ready(Hero* hero);
  void FightInit();
  void InitHeroSkills(Hero* hero);
  void AddEquipmentSkill(Hero* hero);
  void RefreshCd(Hero* hero);

  // Turns.
  void HeroActionOperation(Hero* hero);
  void ExecuteSkillHandle();
  void OnUseSkill(Hero* hero, const std::vector<Hero*>& targets, const std::vector<BlankObj>* pots,
                  const std::shared_ptr<SimpleSkill>& sskill);
  /// The open turn's number, or 0 when no turn is open.
  uint64_t OpenTurn() const;
  /// How many executions of the open turn have not finished yet (0 when no turn is open).
  int RunningExecutions() const { return turn_.running; }
  /// An execution begins: counted against `turn` (0: against none). Returns `turn`.
  uint64_t BeginExecution(uint64_t turn);
  /// An execution counted against `turn` has finished; the last one of an open turn ends it.
  void EndExecution(uint64_t turn);
  /// Ends the open turn.
  void ActionCallBack();
  void ActionClear();
  bool Decided() const { return decided_; }

  // Sides.
  bool IsTeammate(const Hero* hero) const;
  std::vector<Hero*> GetLivingHerosFromMyTeam(const Hero* source) const;
  std::vector<Hero*> GetLivingHerosFromEnemyTeam(const Hero* source) const;
  /// The other side's list itself, fighters that are down included.
  std::vector<Hero*>& GetEnemys(const Hero* hero);
  std::vector<Hero*>& GetSide(const Hero* hero);
  /// The grid of the fighter's own side.
  BlankFight& GridOf(const Hero* hero);
  static std::unique_ptr<AIBase> GetAI(const xh::HeroInfo& heroInfo);

  // Player commands and target picking.
  void OnClickCommandAttack();
  void OnClickSkill();
  void OnClickItem();
  void OnClickSleep();
  void CancelTryExecuteSkill();
  void TryExecuteSkill(const std::shared_ptr<SimpleSkill>& sskill);
  void OnPointerForMyTeam(const std::vector<BlankObj>& pots);
  void OnPointerForEnemyTeam(const std::vector<BlankObj>& pots);
  void Option_MessageClick();
  void Option_CloseMessageClick();

  // Combat resolution.
  void SetHeroGetHurt(Hero* attacker, Hero* target, int value);
  void CallObjDie(Hero* hero);
  void HealHero(Hero* target, int value);
  void HealHeroMp(Hero* target, int value);
  void ReviveHero(Hero* hero);
  void AddSkillBuffHaloFromSkill(Hero* hero, const SimpleSkill& sskill);
  Hero* AddHeroInFighting(std::shared_ptr<xh::HeroInfo> heroinfo, Hero* source, int maxnum);
  void RemoveHeroInFighting(Hero* hero);
  void FightOver();
  void FightFasle();
  void FightWin();
  void OnClick_overPanel();
  void FightFalseImpluse();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  static void Describe(TypeBuilder<FightManager>& t);

 private:
  Routine FightOver_IE();
  /// Decides the battle and starts the end routine, once.
  void StartEnd();
  /// Back to the scene screen, once.
  void ReturnToScene();
  /// The log button off and every fighter's turn mark hidden.
  void HideTurnMarks();
  /// Target picking over: fighters take the pointer again, neither grid aims, Cancel hidden.
  void EndPicking();
  /// An aim accepted on one grid executes the chosen skill on the cells; no cell, nothing.
  void ExecuteOnCells(const char* grid, const std::vector<BlankObj>& pots);

  struct Turn {
    uint64_t id = 0;  // 0: no turn open
    int running = 0;  // executions of this turn not yet finished
  };
  Turn turn_;
  uint64_t next_turn_ = 1;
  bool decided_ = false;
  bool ending_ = false;
  bool returned_ = false;
};

}  // namespace xh
