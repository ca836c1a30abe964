// How long one fixed step of a full battle takes: 48 fighters (24 a side), each a person with three talents and
// six worn pieces with special attributes, each holding five buffs. A step is what the engine runs in a fixed step
// between turns: the buff engine's own step and every fighter's own, whose action bar reads the fighter's effective
// attributes. The world is built in code: one fate, one race, the talents and the people.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/buffs/buff_manager.h"
#include "battle/fight/fight_manager.h"
#include "battle/fight/hero.h"
#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/people.h"
#include "core/registries/tables.h"
#include "platform/fake_backend.h"
#include "platform/io/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"

namespace xh {
namespace {

// kTalents and kWorn index the two tables below, so neither may exceed the length of its table:
// three talent texts and six specials.
constexpr int kPerSide = 24, kTalents = 3, kWorn = 6;

// Clauses are joined by '#', and the fields of a clause by ':'. The clauses here have a fourth
// field, empty or "friend", which those of the worn pieces lack.
const char* const kTalentEffects[] = {"MaxHp:p+:10:#Speed:a+:50:", "AttackDamage:p+:5:friend",
                                      "Strength:a+:5:#Dodge:p+:3:"};
const char* const kSpecials[] = {"Strength:a+:3#MaxHp:p+:2",          "Speed:a+:20",
                                 "AttackPower:p+:4#Skill:1",          "DefaultDamage_Resist:a+:5",
                                 "Agility:a+:2#ViolentAttack_P:a+:1", "MaxMp:p+:6"};

// Builds the whole world in its constructor and takes it down in its destructor, because the
// registries and the game state are global and the benchmark may construct it more than once. The
// backend is declared before the engine that uses it, so it is also destroyed after it.
struct Battle {
  test::FakeBackend backend;
  std::unique_ptr<Engine> engine;
  // The raw pointers from here on, the fighters included, lead into the engine's object tree; they
  // own nothing and are dead once the engine is reset.
  Object* root = nullptr;
  FightManager* fm = nullptr;
  BuffManager* bm = nullptr;
  std::vector<Hero*> fighters;

  Battle() {
    // Static, so the vector outlives each Battle while the log holds its address.
    static std::vector<std::string> discarded;
    log::CaptureForTests(&discarded);
    auto fate = std::make_shared<Fate>();
    fate->Strength = fate->Stamina = fate->Intellect = fate->Agility = 2;
    fate->Const = "Dodge:2";
    auto race = std::make_shared<Race>();
    race->Strength = "AttackDamage:3";
    race->Stamina = "MaxHp:10#MaxMp:4";
    race->Intellect = "AttackPower:3";
    race->Agility = "Speed:10";
    FateInfo::Init(std::make_shared<FateList>(FateList{{fate}}));
    RaceInfo::Init(std::make_shared<RaceList>(RaceList{{race}}));
    auto talents = std::make_shared<TalentInfoList>();
    for (int i = 0; i < kTalents; ++i) {
      auto t = std::make_shared<TalentInfo>();
      // Ids start at 1 while the table starts at 0: talent 1 has the first text. The people below
      // are given the ids 1 to kTalents to match.
      t->Id = i + 1;
      t->Effect = kTalentEffects[i];
      talents->TalentInfos.push_back(t);
    }
    TalentInfoListMg::Init(talents);
    NpcRelativeNet::Init(nullptr);

    // Five buffs: two attribute changes, a slow, a resistance and an invulnerability, all lasting the battle.
    const auto def = [](int id, EffectType type) {
      return Resources::Asset{
          std::to_string(id), std::to_string(id) + ".json",
          "{\"Id\": " + std::to_string(id) + ", \"Name\": \"b\", \"EffectType\": " + std::to_string(int(type)) + "}"};
    };
    // The ids 1 to 5 are the ones the entries given to each fighter refer to.
    BuffInfo::Load({def(1, EffectType::Buffer_AttrChange), def(2, EffectType::Buffer_AttrChange),
                    def(3, EffectType::Buffer_Slow), def(4, EffectType::Buffer_Resist), def(5, EffectType::Buffer_God)},
                   "BuffAssets");

    // Between turns: the bars fill and the buffs count down.
    GlobalData::CurrState = State::fight;
    GlobalData::ActionPause = false;
    engine = std::make_unique<Engine>(backend);
    root = engine->KeepAlive().AddChild("Fight");
    fm = root->AddChild("FightManager")->AddComponent<FightManager>();
    fm->MyTeam = root->AddChild("MyTeam")->AddComponent<BlankFight>();
    fm->EnemyTeam = root->AddChild("EnemyTeam")->AddComponent<BlankFight>();
    bm = root->AddChild("BuffManager")->AddComponent<BuffManager>();
    root->AddChild("BuffHelper")->AddComponent<BuffHelper>();

    auto people = std::make_shared<NpcInfoList>();
    auto heroes = std::make_shared<HeroInfoList>();
    // With 24 a side, i from 0 to 23 goes to MyTeam and 24 to 47 to EnemyTeam. Person, hero record
    // and fighter share the number i + 1, from 1 to 48.
    for (int i = 0; i < 2 * kPerSide; ++i) {
      const bool mine = i < kPerSide;
      auto npc = std::make_shared<NpcInfo>();
      npc->Id = i + 1;
      npc->FaceValue = 5;
      for (int t = 1; t <= kTalents; ++t) npc->Talents.push_back(t);
      people->NpcInfos.push_back(npc);
      auto info = std::make_shared<HeroInfo>();
      info->Id = npc->Id;
      info->Name = "侠客" + std::to_string(i);
      info->Level = 20;
      info->Position.AreaType = HeroAreaType::x1;
      for (int w = 0; w < kWorn; ++w) {
        auto e = std::make_shared<Equipment>();
        e->Id = 20 + w;
        // Everyone wears the same ids 20 to 25, and Index tells one person's pieces from
        // another's: the person at i = 7 has six pieces with Index 7. The piece itself goes into
        // the item array, and the worn list names it by the same id and index, so the two must
        // agree.
        e->Index = i;
        e->Strength = 2;
        e->SpecialAttr = kSpecials[w];
        info->ItemArray->equipments.push_back(e);
        info->Equipment->push_back(ItemSimpleInfo(e->Id, e->Index, 1, ""));
      }
      heroes->HeroinfoList.push_back(info);
      Object* grid = &(mine ? fm->MyTeam : fm->EnemyTeam)->object();
      Hero* h = grid->AddChild(info->Name)->AddComponent<Hero>();
      h->Serial = uint64_t(i + 1);
      h->HeroInfo = HeroInfo::Copy(*info);
      h->HeroInfo->CurrentHp = 1;
      (mine ? fm->HeroList : fm->HeroList2).push_back(h);
      fighters.push_back(h);
    }
    NpcInfoListMg::Init(people);
    HeroInfoListMg::Init(heroes);

    for (Hero* h : fighters) {
      // Makes a new entry on each call, so no two fighters share one: 48 fighters with five buffs
      // take 240 entries.
      const auto entry = [](int buff, AttrType attr, BuffAddType kind, float v, std::vector<std::string> value) {
        auto e = std::make_shared<SkillBuff>();
        e->Buff = buff;
        e->BuffTime = 1000;
        e->BuffNum = 1;
        e->BuffAddAttrType = attr;
        e->BuffAddType = kind;
        e->BuffAddValue = v;
        e->Value = std::move(value);
        return e;
      };
      // The percent entries hold fractions, 0.1f here and -0.2f for the slow, unlike the flat 5 of
      // the second buff.
      bm->SetHeroGetBuff(h, h, entry(1, AttrType::AttackDamage, BuffAddType::percent, 0.1f, {}), nullptr);
      bm->SetHeroGetBuff(h, h, entry(2, AttrType::Strength, BuffAddType::value, 5, {}), nullptr);
      bm->SetHeroGetBuff(h, h, entry(3, AttrType::Speed, BuffAddType::percent, -0.2f, {}), nullptr);
      // The resistance has its amounts in the string list, so its attribute is None and its number
      // 0.
      bm->SetHeroGetBuff(h, h, entry(4, AttrType::None, BuffAddType::value, 0, {"ad:0.1", "ap:0.1"}), nullptr);
      bm->SetHeroGetBuff(h, h, entry(5, AttrType::None, BuffAddType::value, 0, {}), nullptr);
    }
  }
  ~Battle() {
    // The engine goes first, while the buff definitions and the log capture its objects may still
    // use are in place.
    engine.reset();
    GlobalData::CurrState = State::none;
    BuffInfo::Unload();
    log::CaptureForTests(nullptr);
  }

  // Calls the two kinds of step directly instead of running an engine frame, so drawing and the
  // rest of the frame are not measured.
  void Step() {
    bm->FixedUpdate();
    for (Hero* h : fighters) h->FixedUpdate();
    // A full bar queues a turn, which no turn here takes.
    fm->HeroReady.clear();
  }
};

// The world is built before the timed loop, so its cost is not counted. The two checks guard
// against timing an idle battle: the last fighter must hold all five buffs, and one step must move
// the action bar. After SkipWithError the timed loop does not run.
void BattleStep(benchmark::State& state) {
  Battle battle;
  if (battle.bm->GetHeroBuffs(battle.fighters.back()).size() != 5) state.SkipWithError("the buffs were not given");
  const float bar = battle.fighters.back()->ActionValue();
  battle.Step();
  if (battle.fighters.back()->ActionValue() == bar) state.SkipWithError("the bars do not fill");
  for (auto _ : state) battle.Step();
}
BENCHMARK(BattleStep)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace xh
