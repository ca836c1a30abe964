#include "core/rules/law.h"

#include "core/global_data.h"

namespace xh {

void CityStateSet::NextMouth() {
  for (const auto& city : GlobalData::Data.CityStates) {
    if (!city) continue;
    if (city->BeWanted) {
      if (city->WantedTime > 1) {
        --city->WantedTime;
      } else {
        city->BeWanted = false;
        city->WantedTime = 0;
      }
    }
    if (city->BeJail) city->JailTime = city->JailTime > 0 ? city->JailTime - 1 : 0;
  }
}

std::shared_ptr<CityState> CityStateSet::GetCityState(int sceneId) {
  for (const auto& city : GlobalData::Data.CityStates)
    if (city && city->Sceneid == sceneId) return city;
  return nullptr;
}

void CityStateSet::SetWanted(int sceneId, bool wanted) {
  if (auto city = GetCityState(sceneId)) {
    city->BeWanted = wanted;
    city->WantedTime = wanted ? city->WantedAllTime : 0;
  }
}

void CityStateSet::SetJail(int sceneId, bool jailed) {
  if (auto city = GetCityState(sceneId)) {
    city->BeJail = jailed;
    if (jailed) {
      city->JailTime = city->JailAllTime;
      city->BeWanted = false;
    } else {
      city->JailTime = 0;
    }
  }
}

bool CityStateSet::Wanted(int sceneId) {
  auto city = GetCityState(sceneId);
  return city && city->BeWanted;
}

std::shared_ptr<CityState> CityStateSet::GetOutJail() {
  for (const auto& city : GlobalData::Data.CityStates)
    if (city && city->BeJail) return city;
  return nullptr;
}

bool CityStateSet::GetOutJail(int sceneId) {
  auto city = GetCityState(sceneId);
  return city && city->BeJail && city->JailTime == 0;
}

bool CityStateSet::Jail() { return GlobalData::Data.sceneId == GlobalData::JailSceneId || GetOutJail() != nullptr; }

bool CityStateSet::KillSomeone_InCityOrNot(int sceneId) { return GetCityState(sceneId) != nullptr; }

}  // namespace xh
