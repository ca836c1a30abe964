// The buff engine of a battle. `BuffManager` applies buffs to fighters with the stacking rules, keeps them per
// fighter and per trigger time, counts them down in each unpaused fixed step, ends and removes them, and keeps the
// halos. `BuffHelper` subscribes to the battle controller's seven events and triggers the buffs waiting for each,
// keeps the per-fighter attribute modifiers that buffs add, and computes a fighter's effective battle attributes:
// the attribute pipeline on a copy of its battle copy, with its buff modifiers and the halos that reach it merged
// in. Both live with the battle screen; nothing of them is saved.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "battle/buffs/buff.h"
#include "battle/fight/fight_manager.h"
#include "core/rules/attr_type.h"
#include "platform/scene/type_info.h"

namespace xh {

class Hero;

using BuffList = std::vector<std::shared_ptr<IBuffer>>;

/// One attribute modifier of the buffs' tables.
struct BuffAttrObj {
  int Id = 0;
  xh::AttrType AttrType = xh::AttrType::None;
  xh::BuffAddType BuffAddType = xh::BuffAddType::percent;
  float BuffAddValue = 0;
  BuffAttrObj Copy() const { return *this; }
};

class BuffManager : public Component {
 public:
  static inline Handle<BuffManager> Instance;

  /// Every active buff of a fighter, oldest first, and the same buffs by trigger time.
  HeroMap<BuffList> HeroToBuff;
  HeroMap<BuffList> alltime, begin, attack, beAttack, action, onUseSkill, beHeal, kill;
  /// The halos given by each fighter, in the order in which fighters first gave one.
  std::vector<std::pair<Hero*, BuffList>> Halos;
  BuffList ExitList;

  void Init();
  std::unique_ptr<IBuffer> GetBuffer(std::shared_ptr<const SkillBuff> skillBuff);
  void SetHeroGetBuff(Hero* source, Hero* target, std::shared_ptr<const SkillBuff> skillBuff,
                      std::shared_ptr<const Skill> skill);
  /// The definition `buffid` for one period of `time` seconds; not clearable.
  void SetHeroGetBuff(Hero* source, Hero* target, int buffid, float time);
  /// The definition `buffid` for ever.
  void SetHeroGetBuff_Simple(Hero* source, Hero* target, int buffid);
  const BuffList& GetHeroBuffs(Hero* h);
  IBuffer* GetBufferFromHero(Hero* h, int buffid);
  void RemoveHeroBuff(Hero* hero, IBuffer* buff);
  void RemoveHeroBuffBaseBuffId(Hero* hero, int buffid);
  /// A fallen fighter's clearable buffs end.
  void RemoveHeroRelatBuff(Hero* hero);
  /// A fighter that leaves the battle drops every buff, without their exits.
  void RemoveHeroRelatBuff_RemoveHero(Hero* hero);
  void Refersh();
  void AddHalo(Hero* hero, std::shared_ptr<const SkillBuff> skillbuff, std::shared_ptr<const Skill> skill);
  const BuffList* GetHaloFromHero(Hero* hero) const;
  void RemoveHaloFromHero(Hero* hero);
  std::vector<IBuffer*> GetAllHalos() const;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  static void Describe(TypeBuilder<BuffManager>& t);

 private:
  HeroMap<BuffList>& TriggerList(BuffTirggerTime time);
  /// `HeroToBuff` and the eight trigger lists.
  std::vector<HeroMap<BuffList>*> AllLists();
  void GiveById(Hero* source, Hero* target, int buffid, float time, bool forever);
};

class BuffHelper : public Component {
 public:
  static inline Handle<BuffHelper> Instance;

  Handle<xh::FightManager> FightManager;
  int index = 0;
  HeroMap<std::map<xh::AttrType, BuffAttrObj>> Attr_Addition, Attr_Multiplication;

  // Event side.
  void OnBegin(Hero* hero, const BattleArgs& ps);
  void OnAction(Hero* hero, const BattleArgs& ps);
  void OnUseSkill(Hero* hero, const BattleArgs& ps);
  void OnHeal(Hero* hero, const BattleArgs& ps);
  void OnAttack(Hero* source, Hero* target, const BattleArgs& ps);
  void OnBeAttack(Hero* source, Hero* target, const BattleArgs& ps);
  void OnKill(Hero* source, Hero* target, const BattleArgs& ps);
  void SetSkillBtnActive(bool flag);
  void SetItemBtnActive(bool flag);
  void SetAttackBtnActive(bool flag);
  void SetSleepBtnActive(bool flag);
  void JumpAction();

  // Attribute side.
  /// The fighter's effective battle attributes: a new record every call. Lowers the fighter's own current HP
  /// and MP to the new maxima.
  std::shared_ptr<HeroInfo> GetHeroAttribute(Hero* hero);
  int AddAttr(Hero* hero, xh::AttrType attrType, xh::BuffAddType buffAddType, float buffAddValue);
  void RemoveHeroAttrBuff(Hero* hero);

  void Awake() override;
  void OnDestroy() override;
  static void Describe(TypeBuilder<BuffHelper>& t);
};

/// The effective battle attributes of a fighter: through the battle's BuffHelper while it exists, else the
/// attribute pipeline on a copy of its record. Every battle rule reads attributes through this.
std::shared_ptr<HeroInfo> EffectiveAttributes(Hero* hero);

/// Whether the fighter holds the silence (the buff named "沉默"), an ended one included until the fixed step takes
/// it away: the command bar disables a silenced fighter's Skill button.
bool Silenced(Hero* hero);

}  // namespace xh
