// The table of effect classes by name, and what the effect steps show and write.
#include <map>
#include <memory>
#include <string>

#include "battle/fight/hero.h"
#include "battle/panels/battle_panels.h"
#include "battle/skills/effects/effect_feedback.h"
#include "battle/skills/effects/skill_effects.h"
#include "platform/io/log.h"
#include "platform/widgets/theme.h"

namespace xh {

// Calling this again replaces the effects already in the table, so pointers that FindSkillEffect
// gave out earlier no longer hold.
void RegisterDamageEffects();
void RegisterOtherEffects();
void RegisterSummonEffects();

namespace {

std::map<std::string, std::unique_ptr<ISkillEffect>, std::less<>>& Table() {
  static std::map<std::string, std::unique_ptr<ISkillEffect>, std::less<>> table;
  static bool filled = false;
  if (!filled) {
    // Set before the registration, not after: each RegisterSkillEffect calls Table() again, and
    // with the flag still false that call would start another registration without end. The nested
    // calls get the half-filled map and add to it.
    filled = true;
    RegisterEffectClasses();
  }
  return table;
}

}  // namespace

void RegisterEffectClasses() {
  RegisterDamageEffects();
  RegisterOtherEffects();
  RegisterSummonEffects();
}

const ISkillEffect* FindSkillEffect(std::string_view name) {
  const auto& table = Table();
  // The map's std::less<> lets a string_view be looked up without building a string. The table
  // keeps ownership of the effect returned.
  const auto it = table.find(name);
  return it == table.end() ? nullptr : it->second.get();
}

// A name registered twice keeps the later effect; the earlier object is destroyed.
void RegisterSkillEffect(std::string name, std::unique_ptr<ISkillEffect> effect) {
  Table()[std::move(name)] = std::move(effect);
}

std::vector<std::string> SkillEffectNames() {
  std::vector<std::string> names;
  for (const auto& [name, effect] : Table()) names.push_back(name);
  return names;
}

void ShowOver(Hero* hero, const HudMessage& message, std::string_view colour, TextHudType type) {
  hero->ShowTextHub(message, hero->ScreenPosition(), 3, Theme::Get(colour), type);
}

void BattleLog(const std::string& line) {
  if (FightMessage::Instance)
    FightMessage::Instance->AddMessage(line);
  else
    log::Debug(line);
}

}  // namespace xh
