#include "core/rules/calendar.h"

#include <algorithm>
#include <cstdint>

#include "core/global_data.h"
#include "core/registries/map_factory.h"
#include "core/registries/people.h"
#include "core/registries/saturate.h"
#include "core/rules/balance.h"
#include "core/rules/date.h"
#include "core/rules/law.h"
#include "core/rules/ports.h"
#include "platform/io/random.h"
#include "platform/scene/animation.h"
#include "platform/scene/engine.h"

namespace xh {
namespace {

constexpr int kActionPointsPerMonth = 100;

void Run(const std::function<void()>& hook) {
  if (hook) hook();
}

/// The fade mask of the open screen: "UpdateMask" under "OtherPanels". Screens without one change months unfaded.
Handle<Object> FadeMask() {
  if (!Engine::Running()) return nullptr;
  Object* panels = Engine::Get().Find("OtherPanels");
  return panels ? panels->Find("UpdateMask") : nullptr;
}

void PlayFade(const Handle<Object>& mask, std::string_view clip) {
  if (!mask) return;
  if (auto* animator = mask->GetComponent<Animator>()) animator->Play(clip);
}

/// The month's own steps, in their fixed order; the scene screen's three only while it is open.
void MonthSteps() {
  Data& d = GlobalData::Data;
  for (int id : d.Heros)
    if (auto member = NpcInfoListMg::GetNpcInfo(id)) {
      member->sceneId = d.sceneId;
      member->scenePotId = d.scenePotId;
    }
  d.ActionSets.clear();
  Run(CalendarPorts::NpcNextMonth);
  CityStateSet::NextMouth();
  Run(CalendarPorts::StoreNextMonth);
  Run(CalendarPorts::BattleSpotsNextMonth);
  std::fill(d.FateToContribute_Time.begin(), d.FateToContribute_Time.end(), 0);
  d.EnergyValue = DataConfig::MaxEnergyValue;

  if (!CalendarPorts::SceneScreenOpen || !CalendarPorts::SceneScreenOpen()) return;
  Run(CalendarPorts::ShowEnergy);
  if (CalendarPorts::RebuildScene) CalendarPorts::RebuildScene(MapFactory::GetMap(d.sceneId));
  if (d.Heros.empty()) return;
  auto player = NpcInfoListMg::GetNpcInfo_IncludeDie(d.Heros.front());
  if (player && !player->Die) Run(CalendarPorts::ReplayApproaches);
}

}  // namespace

void DataTimeMg::Start() { Engine::Get().DontDestroyOnLoad(object()); }

bool DataTimeMg::SpendActionValue(int cost) {
  Data& d = GlobalData::Data;
  d.ActionValue = Saturate(int64_t(d.ActionValue) - cost);
  if (d.ActionValue > 0) return false;

  const GameDate today = GameDate::Parse(d.DataTime);
  const GameDate next = today.NextMonth();
  d.ActionValue += kActionPointsPerMonth;
  if (next.year != today.year) DataTimeUpdate_year();
  d.DataTime = next.ToString();
  StartRoutine(DataTimeUpdate_mouth());
  return true;
}

void DataTimeMg::DataTimeUpdate_year() {
  Run(CalendarPorts::NpcNextYear);
  GlobalData::Data.Luck = Random::Range(1, 4);
}

Routine DataTimeMg::DataTimeUpdate_mouth() {
  const Handle<Object> mask = FadeMask();
  if (mask) mask->SetShown(true);
  PlayFade(mask, "Desalt");
  try {
    MonthSteps();
    MonthTurned();
  } catch (...) {
    if (mask) mask->SetShown(false);  // a failed update must not leave the screen covered
    throw;
  }
  co_await NextFrame();
  PlayFade(mask, "Desalt_r");
  co_await Seconds(0.5);
  if (mask) mask->SetShown(false);
}

}  // namespace xh
