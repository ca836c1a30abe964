// A clean world for each test of the registries: every registry empty, a new save record, no face rule and no
// scripted rolls, before and after the test.
#pragma once

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/map_factory.h"
#include "core/registries/people.h"
#include "core/registries/ports.h"
#include "core/registries/tables.h"
#include "platform/io/random.h"

namespace xh::testing {

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }

  static void Reset() {
    NpcInfoListMg::Init(std::make_shared<NpcInfoList>());
    NpcRelativeNet::Init(nullptr);
    HeroInfoListMg::Init(std::make_shared<HeroInfoList>());
    FateInfo::Init(std::make_shared<FateList>());
    RaceInfo::Init(std::make_shared<RaceList>());
    JobInfo::Init(std::make_shared<JobList>());
    TalentInfoListMg::Init(std::make_shared<TalentInfoList>());
    MapFactory::Init(std::make_shared<MainMaps>());
    GlobalData::Data = Data{};
    RegistryPorts::FaceValue = nullptr;
    Random::ClearScript();
  }

  /// The next rolls; `RollsUsedUp` then tells whether the rule took exactly these.
  static void Script(std::vector<int> rolls) {
    Random::Seed(1);
    Random::Script(std::move(rolls));
  }
  static bool RollsUsedUp() {
    if (Random::Draws() != 0) return false;  // it drew past the script
    Random::Range(INT_MIN, INT_MAX);         // takes any scripted roll left over
    return Random::Draws() == 1;             // else a scripted roll was left over
  }

  static std::shared_ptr<NpcInfo> Person(int id, bool dead = false) {
    auto npc = std::make_shared<NpcInfo>();
    npc->Id = id;
    npc->Die = dead;
    return npc;
  }
};

}  // namespace xh::testing
