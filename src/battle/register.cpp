/*
 * Enters the battle's component types in the TypeRegistry, each under a string equal to its class
 * name. The battle screen, its panels and the formation editor are all covered by one call. The
 * panel classes registered here bring a Describe function that names their fields, so the string
 * finds the type and Describe its parts.
 */
#include "battle/register.h"

#include "battle/buffs/buff_manager.h"
#include "battle/editor/blank_editor.h"
#include "battle/fight/fight_manager.h"
#include "battle/fight/hero.h"
#include "battle/grid/blank_fight.h"
#include "battle/panels/battle_panels.h"
#include "battle/skills/skill_manager.h"
#include "platform/scene/type_info.h"

namespace xh {

// A new battle component needs its own line here to be known by name. The strings are keys:
// renaming a class must not change its string unless the layouts that use it change too.
void RegisterBattleTypes() {
  // The battle screen.
  TypeRegistry::Register<FightManager>("FightManager");
  TypeRegistry::Register<Hero>("Hero");
  TypeRegistry::Register<BlankFight>("BlankFight");
  TypeRegistry::Register<BlankShow>("BlankShow");
  TypeRegistry::Register<BlankBtn>("BlankBtn");
  TypeRegistry::Register<SkillManager>("SkillManager");
  TypeRegistry::Register<SkillToast>("SkillToast");
  TypeRegistry::Register<BuffManager>("BuffManager");
  TypeRegistry::Register<BuffHelper>("BuffHelper");
  // Its panels.
  TypeRegistry::Register<HeroActionPanel>("HeroActionPanel");
  TypeRegistry::Register<FightMessage>("FightMessage");
  TypeRegistry::Register<SkillPanel>("SkillPanel");
  TypeRegistry::Register<SkillBtn>("SkillBtn");
  TypeRegistry::Register<SkillInfoPanel>("SkillInfoPanel");
  TypeRegistry::Register<ItemPanel>("ItemPanel");
  TypeRegistry::Register<Fight_ItemBtn>("Fight_ItemBtn");
  TypeRegistry::Register<Fight_ItemInfoPanel>("Fight_ItemInfoPanel");
  TypeRegistry::Register<Fight_OtherOptions>("Fight_OtherOptions");
  TypeRegistry::Register<FightOverPanel>("FightOverPanel");
  // The team tab's formation editor and the stat card.
  TypeRegistry::Register<BlankEditor>("BlankEditor");
  TypeRegistry::Register<HerosPanel>("HerosPanel");
  TypeRegistry::Register<HeroSampleDisplay>("HeroSampleDisplay");
  TypeRegistry::Register<HeroDisplay>("HeroDisplay");
}

}  // namespace xh
