/*
 * Ties the core HUD, sound, particle, loading, login, calendar and message classes to the names
 * the type registry knows them by.
 */
#include "core/register.h"

#include "core/feedback/hero_text_hud.h"
#include "core/feedback/particles.h"
#include "core/feedback/sounds.h"
#include "core/feedback/text_hud.h"
#include "core/message_panel.h"
#include "core/rules/calendar.h"
#include "core/startup/loading.h"
#include "core/startup/login_panel.h"

namespace xh {

void RegisterCoreTypes() {
  // The string is the lookup key and does not follow the C++ name, so a renamed class must keep
  // its old string for as long as a layout uses it.
  TypeRegistry::Register<TextHud>("TextHud");
  TypeRegistry::Register<TextHud_N>("TextHud_N");
  TypeRegistry::Register<TextHudForHero>("TextHudForHero");
  TypeRegistry::Register<TextHudObj_Fly>("TextHudObj_Fly");
  TypeRegistry::Register<TextHudObj_Bomb>("TextHudObj_Bomb");
  TypeRegistry::Register<TextHudObj_BombAndFly>("TextHudObj_BombAndFly");
  TypeRegistry::Register<AudioManager>("AudioManager");
  TypeRegistry::Register<ButtonClickAudioMg>("ButtonClickAudioMg");
  TypeRegistry::Register<ParticleManager>("ParticleManager");
  TypeRegistry::Register<ParticleObj>("ParticleObj");
  TypeRegistry::Register<Loading>("Loading");
  TypeRegistry::Register<LoginPanel>("LoginPanel");
  TypeRegistry::Register<DataTimeMg>("DataTimeMg");
  TypeRegistry::Register<MessagePanel>("MessagePanel");
}

}  // namespace xh
