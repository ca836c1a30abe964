// The buff effect classes, one per effect type of a definition. Each is made anew for every application by
// MakeBuffer and does its work in the four steps of a live buff: entry, trigger by its event, the fixed step and
// exit. Whatever a class changes on its holder at entry it takes back at exit. Classes that read the parameter
// list read it once, when the object is made, with the same reader as their check.
#pragma once

#include <string>
#include <vector>

#include "battle/buffs/buff.h"
#include "battle/buffs/effects/buff_params.h"

namespace xh {

class Buffer_Vertigo : public IBuffer {
 public:
  void OnEnter(Hero* sourceHero, const BattleArgs& ps) override;
  /// A stun always ends, lasting or not.
  void OnUpdate() override { CountDown(); }
  void OnExit() override;
};

class Buffer_Silence : public IBuffer {
 public:
  void OnEnter(Hero* sourceHero, const BattleArgs& ps) override;
  void OnExit() override;
};

class Buffer_AttrChange : public IBuffer {
 public:
  /// The modifier was added at entry.
  bool isadd = false;

  void SetBuffInfo(std::shared_ptr<const xh::SkillBuff> skillBuff, int maxNum, float maxTime) override;
  /// The entry condition: every "sword" entry asks for a worn sword. It holds for an empty list.
  bool meetConduction();
  void OnEnter(Hero* sourceHero, const BattleArgs& ps) override;
  void OnExit() override;
  void Check(const xh::SkillBuff& entry) const override;

 private:
  int swords_ = 0;
};

/// Declared for the content's sake; no buff of this type can be applied.
class Buffer_AttackDamage : public IBuffer {
 public:
  void SetBuffInfo(std::shared_ptr<const xh::SkillBuff> skillBuff, int maxNum, float maxTime) override;
  void OnTrigger(Hero* sourceHero, const BattleArgs& ps) override;
  void OnUpdate() override {}
  void Check(const xh::SkillBuff& entry) const override;
};

/// Bleeding: 5 % of the holder's maximum HP at each event of its trigger time, past every resistance.
class Buffer_multipleDamage_hurt : public IBuffer {
 public:
  void OnEnter(Hero* sourceHero, const BattleArgs& ps) override;
  void OnTrigger(Hero* sourceHero, const BattleArgs& ps) override;
  void OnUpdate() override;
  void OnExit() override;
};

/// Poison: magic damage of a tenth of the giver's spell attack per stack, once at the end of each period; the
/// stacks count down one per period.
class Buffer_multipleDamage_poison : public IBuffer {
 public:
  void OnEnter(Hero* sourceHero, const BattleArgs& ps) override;
  void OnTrigger(Hero* sourceHero, const BattleArgs& ps) override;
  void OnUpdate() override;
  void OnExit() override;
};

/// Invulnerability: damage resolution tests for the buff by id.
class Buffer_God : public IBuffer {};

class Buffer_Slow : public IBuffer {
 public:
  void OnEnter(Hero* sourceHero, const BattleArgs& ps) override;
  void OnExit() override;
  void Check(const xh::SkillBuff& entry) const override;
};

/// Swaps or grants skills while its conditions hold, and takes them back when one fails or it ends.
class Buffer_SkillChange : public IBuffer {
 public:
  void SetBuffInfo(std::shared_ptr<const xh::SkillBuff> skillBuff, int maxNum, float maxTime) override;
  void OnTrigger(Hero* sourceHero, const BattleArgs& ps) override;
  void OnUpdate() override {}
  void OnExit() override { over(); }
  void over();
  void Check(const xh::SkillBuff& entry) const override;
  BuffReferences References(const xh::SkillBuff& entry) const override;

 private:
  std::vector<buffs::Step> steps_;
};

/// Marks the giver of the war machine; it neither counts down nor acts.
class Buffer_MohistGaoDa : public IBuffer {
 public:
  void OnEnter(Hero* sourceHero, const BattleArgs& ps) override;
  void OnUpdate() override {}
};

class Buffer_HealUp : public IBuffer {
 public:
  void SetBuffInfo(std::shared_ptr<const xh::SkillBuff> skillBuff, int maxNum, float maxTime) override;
  void OnEnter(Hero* sourceHero, const BattleArgs& ps) override;
  void OnExit() override;
  void Check(const xh::SkillBuff& entry) const override;

 private:
  float h_ = 0;
};

/// The taunt: the fighter AI tests for the buff by id.
class Buffer_AttractHate : public IBuffer {};

/// Keeps buffs given or taken away while its conditions on the holder's grid hold.
class Buffer_BuffChange : public IBuffer {
 public:
  void SetBuffInfo(std::shared_ptr<const xh::SkillBuff> skillBuff, int maxNum, float maxTime) override;
  void OnEnter(Hero* sourceHero, const BattleArgs& ps) override;
  void OnUpdate() override;
  void OnExit() override { over(); }
  void over();
  void Check(const xh::SkillBuff& entry) const override;
  BuffReferences References(const xh::SkillBuff& entry) const override;

 private:
  std::vector<buffs::Step> steps_;
};

/// Restores a fraction of the holder's maximum HP (Buffer_Hp) or MP (Buffer_Mp) at each event.
class RestoreBuffer : public IBuffer {
 public:
  void OnTrigger(Hero* sourceHero, const BattleArgs& ps) override;

 protected:
  explicit RestoreBuffer(bool mp) : mp_(mp) {}

 private:
  bool mp_;
};
class Buffer_Hp : public RestoreBuffer {
 public:
  Buffer_Hp() : RestoreBuffer(false) {}
};
class Buffer_Mp : public RestoreBuffer {
 public:
  Buffer_Mp() : RestoreBuffer(true) {}
};

/// Casts skills from the giver on the holder in each fixed step, or once after the holder's fall.
class Buffer_WaitToDo : public IBuffer {
 public:
  void SetBuffInfo(std::shared_ptr<const xh::SkillBuff> skillBuff, int maxNum, float maxTime) override;
  void OnUpdate() override;
  void Check(const xh::SkillBuff& entry) const override;
  BuffReferences References(const xh::SkillBuff& entry) const override;

 private:
  std::vector<buffs::Step> steps_;
};

/// A chance to cast certain skills a second time.
class Buffer_OnUseSkill : public IBuffer {
 public:
  /// The next trigger is the recast's own.
  bool beUsed = false;
  std::vector<int> skillids = {38, 39, 43, 44};

  void SetBuffInfo(std::shared_ptr<const xh::SkillBuff> skillBuff, int maxNum, float maxTime) override;
  void OnTrigger(Hero* sourceHero, const BattleArgs& ps) override;
  void Check(const xh::SkillBuff& entry) const override;

 private:
  int chance_ = 0;
};

/// Shares a part of every heal the holder gets with the living rest of its side.
class Buffer_ShareHeal : public IBuffer {
 public:
  void SetBuffInfo(std::shared_ptr<const xh::SkillBuff> skillBuff, int maxNum, float maxTime) override;
  void OnTrigger(Hero* sourceHero, const BattleArgs& ps) override;
  void Check(const xh::SkillBuff& entry) const override;

 private:
  float share_ = 0;
};

/// Reduces the physical ("ad") and spell ("ap") damage its holder takes.
class Buffer_Resist : public IBuffer {
 public:
  void SetBuffInfo(std::shared_ptr<const xh::SkillBuff> skillBuff, int maxNum, float maxTime) override;
  void OnEnter(Hero* sourceHero, const BattleArgs& ps) override;
  void OnExit() override;
  void Check(const xh::SkillBuff& entry) const override;

 private:
  void Apply(float sign);
  std::vector<buffs::KeyedValue> entries_;
};

/// Pushes the action bar of the fighter its event names ("actionvalue").
class Buffer_Action : public IBuffer {
 public:
  void SetBuffInfo(std::shared_ptr<const xh::SkillBuff> skillBuff, int maxNum, float maxTime) override;
  void OnEnter(Hero* sourceHero, const BattleArgs& ps) override;
  void OnTrigger(Hero* sourceHero, const BattleArgs& ps) override;
  void Check(const xh::SkillBuff& entry) const override;

 private:
  std::vector<buffs::KeyedValue> entries_;
};

namespace buffs {

/// A floating text over the fighter in a colour of the theme, and a battle-log line led by its name.
void ShowText(Hero* hero, const std::string& message, std::string_view colour);
void BattleLog(Hero* hero, const std::string& message);
/// Whether a screen object of that name stands under the fighter's own grid.
bool GridHas(Hero* hero, std::string_view name);
/// Computes the effective attributes of holder and giver for their only lasting effect: the HP and MP caps.
void CapHolderAndGiver(const IBuffer& buff);

}  // namespace buffs
}  // namespace xh
