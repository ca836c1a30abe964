// Executing skills in battle. Every action of a fighter is a skill: the normal attack, sleep, the use of an item,
// active and passive skills. The skill manager pays a skill's cost, starts its cooldown, rolls the hit on each
// target, writes the battle-log line, raises the skill events, runs the skill's timed effect steps, gives its buffs
// and halos, and then reports the execution as finished to the battle controller, which closes the turn the
// execution belongs to. The effect steps are shared effect objects looked up by name; they keep no state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/grid/blank_fight.h"
#include "battle/skills/skill.h"
#include "battle/skills/skill_info.h"
#include "core/records/skill.h"
#include "platform/scene/animation.h"
#include "platform/scene/event.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/text.h"

namespace xh {

class Hero;

/// What every effect step of one execution receives.
struct SkillMsg {
  Hero* From = nullptr;
  /// The targets kept after the hit roll, in order.
  std::vector<Hero*> Target;
  float effectTime = 0;
  /// The executed skill's level (the item id for the use-item skill).
  int value = 0;
  int HitRate = 0;
};

/// The picked cells of an execution: none (null) for sleep and the skills that need no aim, the aimed cells, or
/// the cells a summon chose.
using Cells = const std::vector<BlankObj>*;

/// An effect step's class. One shared object per class; all per-use state comes from the arguments.
class ISkillEffect {
 public:
  virtual ~ISkillEffect() = default;
  virtual void SkillEffect(const std::string& value, SkillMsg& msg, Cells pots) const = 0;
  /// Throws SkillError naming the fault when this effect cannot read the parameter string; the packer runs it
  /// on every step of every skill.
  virtual void Check(std::string_view value) const = 0;
};

/// The effect objects by class name ("SE_Damage", ...), made on first use; null for a name no class has.
const ISkillEffect* FindSkillEffect(std::string_view name);
/// Adds or replaces an effect class under a name (the table's own classes, and tests).
void RegisterSkillEffect(std::string name, std::unique_ptr<ISkillEffect> effect);
/// Every class name of the table, in name order.
std::vector<std::string> SkillEffectNames();

/// The banner that shows an active skill's name while it plays.
class SkillToast : public Component {
 public:
  Handle<Text> message_Text;
  Handle<Animator> animation;  // holds the clip "ShowMessage"

  void Toast(const std::string& message);
  /// True when the banner's animation is not playing.
  bool PlayEnd() const;
  static void Describe(TypeBuilder<SkillToast>& t);
};

class SkillManager : public Component {
 public:
  static inline Handle<SkillManager> Instance;
  /// The normal attack (1, 1, 0) and sleep (3, 1, 0), made when the manager is created.
  static inline std::shared_ptr<SimpleSkill> DefaultSkill, SleepSkill;

  Handle<SkillToast> Toast;
  Event<> ExecuteSkillEvent;
  /// The sum of the step waits of the skill started last, and the extra wait of an active skill after them.
  float skillUseTime = 0;
  float waitTime = 0;

  static std::shared_ptr<Skill> GetSkill(int skillId);
  /// Whether the cost is met now.
  bool SatSkillNeed(Hero* hero, const SimpleSkill& simpleSkill) const;
  /// Pays the cost; always true.
  bool DoSkillNeed(Hero* hero, const SimpleSkill& simpleSkill);
  bool TryExecuteSkill(Hero* hero, const SimpleSkill& sskill) const;
  /// Executes a skill (null: the normal attack) for the targets and cells given; the execution counts against
  /// the turn open now. A skill without a definition is logged and counts as finished at once.
  void ExecuteSkill(std::shared_ptr<SimpleSkill> sskill, Hero* hero, std::vector<Hero*> Targets, Cells pots);
  void ExecuteSimpleSkill(Hero* Source, std::vector<Hero*> Targets, int skillId);
  /// A nested skill: it counts against no turn, so it neither ends nor holds the turn it runs in.
  void ExecuteSimpleSkill_In(Hero* Source, std::vector<Hero*> Targets, int skillId);

  bool HeroHaveSkillOrNot(const Hero* hero, int skillId) const;
  bool SetHeroHaveSkill(Hero* hero, std::shared_ptr<SimpleSkill> simpleSkill);
  void SetHeroReduceSkill(Hero* hero, int skillid);
  SkillList& GetHeroAllSimpleSkill(Hero* hero);

  void Awake() override;
  void OnDestroy() override;
  static void Describe(TypeBuilder<SkillManager>& t);

 private:
  void Execute(std::shared_ptr<SimpleSkill> sskill, Hero* hero, std::vector<Hero*> targets, Cells pots, bool nested);
  /// What an execution does before its steps: pays the cost, starts the cooldown, rolls the hit on each target,
  /// writes the log line and raises the skill events. Returns the targets kept.
  std::vector<Hero*> Announce(const Skill& skill, const std::shared_ptr<SimpleSkill>& sskill, Hero* hero,
                              const std::vector<Hero*>& targets, Cells pots);
  Routine IE_ExecuteSkill(std::shared_ptr<Skill> skill, SkillMsg msg, std::shared_ptr<std::vector<BlankObj>> pots,
                          uint64_t turn);
};

}  // namespace xh
