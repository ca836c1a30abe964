// A thousand seeded battles of the shipped content. The player's team is one to six people of random fates,
// races and levels, wearing random gear and knowing random skills of those a person can learn; the enemies are those of
// a random battle of the battle table, or random monster kinds at random footprints, or one person in a duel. Every
// battle must be decided within a bound of battle time with no error reported; once it is decided and its end has been
// shown, no turn may stay open and no skill may still be running. In a share of the battles the player's turns go
// through the commands a player gives (a skill aimed with a tap on the grid, sleep, an item, cancel then attack)
// instead of the AI.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/fight_fixture.h"
#include "battle/skills/skill_checks.h"
#include "battle/skills/skill_manager.h"
#include "battle/tables/battle_table.h"
#include "core/rules/balance.h"
#include "core/startup/config_table.h"
#include "core/startup/data_set.h"
#include "items/knapsack.h"
#include "platform/io/files.h"
#include "platform/io/resources.h"

namespace xh::testing_battle {
namespace {

constexpr int kBattles = 1000;
constexpr int kShards = 10;
/// Battle time within which every battle must be decided, and within which any one turn must close.
constexpr double kBattleBound = 900, kTurnBound = 60;
/// Battle time in which the skill that decided a battle must finish once the result is shown.
constexpr double kSettle = 5;
/// Battle time after which the player stops leaving the turns to the AI, which may only heal, and attacks.
constexpr double kPatience = 300;
/// What the test draws: a battle's shape and the players' choices. The game's own draws come from its seed.
using Draw = std::mt19937;

int Roll(Draw& d, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(d); }
bool Chance(Draw& d, double p) { return std::uniform_real_distribution<double>(0, 1)(d) < p; }
template <class T>
const T& Pick(Draw& d, const std::vector<T>& from) {
  return from[size_t(Roll(d, 0, int(from.size()) - 1))];
}

/// The shipped tables, read once.
const DataSet& Shipped() {
  static const DataSet set = [] {
    const std::filesystem::path folder = XINHUO_SHIPPED_DATA;
    const auto text = ReadText(folder / "Config.txt");
    if (!text) throw std::runtime_error("no shipped data in " + folder.string());
    return DataSet::Read(folder, ConfigTable::Parse(*text), true);
  }();
  return set;
}

/// A free footprint of a random shape on a grid whose taken cells are `taken`, or none when nothing fits.
std::optional<Position> FreeFootprint(Draw& d, std::set<int>& taken) {
  const HeroAreaType shapes[] = {HeroAreaType::x4, HeroAreaType::x1, HeroAreaType::x2_1, HeroAreaType::x2_2};
  for (int tries = 0; tries < 8; ++tries) {
    const HeroAreaType shape = tries < 4 ? shapes[Roll(d, 0, 3)] : HeroAreaType::x1;
    std::vector<std::vector<int>> fits;
    for (int a = 0; a < 24; ++a) {
      const int row = a / 6, col = a % 6;
      const bool wide = shape == HeroAreaType::x4 || shape == HeroAreaType::x2_1;
      const bool tall = shape == HeroAreaType::x4 || shape == HeroAreaType::x2_2;
      if ((wide && col > 4) || (tall && row > 2)) continue;
      const auto cells = FootprintCells(shape, a);
      if (std::none_of(cells.begin(), cells.end(), [&](int c) { return taken.count(c); })) fits.push_back(cells);
    }
    if (fits.empty()) continue;
    Position p;
    p.AreaType = shape;
    p.BlankIndex = Pick(d, fits);
    taken.insert(p.BlankIndex.begin(), p.BlankIndex.end());
    return p;
  }
  return std::nullopt;
}

/// What one battle came to.
struct Outcome {
  bool decided = false;
  bool fled = false;
  int playerTurns = 0;
  double seconds = 0;
  std::string fault;  // empty when nothing went wrong
  std::string sides;  // who fought: each side's people and kinds with their levels and skills
};

/// One side of a battle as a line: name, level and skill ids of each fighter.
std::string Sides(const std::vector<Hero*>& side) {
  std::string line;
  for (const Hero* h : side) {
    line += " " + h->HeroInfo->Name + "@" + std::to_string(h->HeroInfo->Level);
    for (const auto& s : *h->HeroInfo->Skills)
      if (s) line += "," + std::to_string(s->Id);
  }
  return line;
}

class ManyBattles : public BattleTest, public ::testing::WithParamInterface<int> {
 protected:
  ManyBattles() {
    const DataSet& set = Shipped();
    FateInfo::Init(set.Fates);
    RaceInfo::Init(set.Races);
    JobInfo::Init(set.Jobs);
    TalentInfoListMg::Init(set.Talents);
    Battle::Init(set.Battles);
    Knapsack::Init(set.Knapsack);
    NpcRelativeNet::Init(std::make_shared<NpcRelativeList>());
    SkillInfo::Load(Resources::LoadFolder(XINHUO_SKILL_ASSETS), "SkillAssets");
    BuffInfo::Load(Resources::LoadFolder(XINHUO_BUFF_ASSETS), "BuffAssets");
    // The scene screen that a battle returns to is not part of these battles.
    engine->SetScreenBuilder([](std::string_view name) {
      return Layouts::BuildText(name == "Fight" ? BattleLayout() : "<screen/>", std::string(name) + ".xml");
    });
    scriptEnemies = false;
    // People come to know skills by study in their sects, by the books the stores sell, and by their fates' and
    // races' own: nothing else reaches a person, so a skill of a monster or of a buff is never theirs. Their
    // fates and races are all but the monsters' own.
    std::set<int> learnable;
    for (const auto& [fate, list] : EnvironmentSetting::FateToSkill) learnable.insert(list.begin(), list.end());
    for (const auto& store : set.Stores->Stores)
      for (int item : store->Items)
        if (item > GlobalData::SkillItemOffset && item < GlobalData::FateItemOffset)
          learnable.insert(item - GlobalData::SkillItemOffset);
    std::set<int> monsterFates, monsterRaces;
    for (const auto& j : set.Jobs->Jobs) {
      monsterFates.insert(j->GrowInfo->Fate);
      monsterRaces.insert(j->GrowInfo->Race);
    }
    for (const auto& f : set.Fates->Fates)
      if (!monsterFates.count(f->FateId)) {
        fates_.push_back(f->FateId);
        for (const auto& s : FateInfo::GetFateSkills(f->FateId)) learnable.insert(s->Id);
      }
    for (const auto& r : set.Races->Races)
      if (!monsterRaces.count(r->RaceId)) {
        races_.push_back(r->RaceId);
        for (const auto& s : RaceInfo::GetRaceSkills(r->RaceId)) learnable.insert(s->Id);
      }
    // Those that everyone has anyway are left out.
    for (int id : kSkillIdsOfTheCode) learnable.erase(id);
    for (int id : learnable) {
      if (!SkillInfo::GetSkillById(id))
        throw std::runtime_error("a person can learn skill " + std::to_string(id) + ", which is not in the registry");
      skills_.push_back(id);
    }
    for (const auto& w : Knapsack::GetWeapon().Values()) weapons_.push_back(w->Id);
    for (const auto& e : Knapsack::GetEquipments().Values()) equipment_.push_back(e->Id);
    for (const auto& c : Knapsack::GetConsumables().Values())
      if (c->ConsumableType != ConsumableType::main && !c->Effect.empty()) consumables_.push_back(c->Id);
    for (const auto& b : set.Battles->Battles) battles_.push_back(b->BattleId);
    for (const auto& j : set.Jobs->Jobs) kinds_.push_back(j->JobId);
  }
  ~ManyBattles() override {
    BuffInfo::Unload();
    TalentInfoListMg::Init(nullptr);
    Battle::Init(nullptr);
    Knapsack::Init(nullptr);
  }

  /// A grown-up person of a random fate, race and level with random skills, and the stored record behind it.
  std::shared_ptr<HeroInfo> Person(Draw& d, int id, std::set<int>& taken) {
    const auto where = FreeFootprint(d, taken);
    if (!where) return nullptr;
    auto npc = std::make_shared<NpcInfo>();
    npc->Id = id;
    npc->Xing = "武";
    npc->Ming = std::to_string(id);
    npc->Age = Roll(d, 18, 70);
    npc->Sex = Roll(d, 0, 1);
    npc->Fate = Pick(d, fates_);
    npc->Race = Pick(d, races_);
    npc->State = "0#0#0#0";
    npc->Talents = TalentInfoListMg::GetRandomTalent(Roll(d, 0, 3));
    NpcInfoListMg::AddNpcinfo(npc);
    auto hero = std::make_shared<HeroInfo>();
    hero->Id = id;
    hero->Name = npc->FullName();
    hero->Fate = npc->Fate;
    hero->Race = npc->Race;
    hero->Level = Roll(d, 1, 50);
    hero->Speed = 1000;
    hero->ViolentAttack_E = 200;
    hero->InTeam = true;
    hero->Position = *where;
    std::set<int> known;
    for (int n = Roll(d, 0, 5); int(known.size()) < n;) known.insert(Pick(d, skills_));
    for (int s : known) hero->Skills->push_back(std::make_shared<SimpleSkill>(s, Roll(d, 1, 3), 0));
    HeroInfoListMg::AddHeroInfo(hero);
    return hero;
  }

  /// Random pieces from the bag's owner (the player character for the team), worn by the hero.
  void Dress(Draw& d, HeroInfo& hero, HeroInfo& owner) {
    if (Chance(d, 0.7))
      if (auto w = Knapsack::SetPlayerGetWeapon(owner, Pick(d, weapons_), -1)) {
        Knapsack::SetWeaponSpecial(*w);
        Knapsack::OnWeapon(hero, *w);
      }
    for (int n = Roll(d, 0, 4); n > 0; --n)
      if (auto e = Knapsack::SetPlayerGetEquipment(owner, Pick(d, equipment_), -1)) {
        Knapsack::SetEquipmentSpecial(*e);
        Knapsack::OnEquipment(hero, *e);
      }
  }

  /// Random monster kinds at random footprints, near the team's levels.
  std::vector<std::shared_ptr<HeroInfo>> Monsters(Draw& d, int level) {
    std::vector<std::shared_ptr<HeroInfo>> team;
    std::set<int> taken;
    for (int n = Roll(d, 1, 6); n > 0; --n) {
      const auto where = FreeFootprint(d, taken);
      if (!where) break;
      HeroInfoSimple spec;
      spec.Id = -int(team.size()) - 2;
      spec.JobId = Pick(d, kinds_);
      spec.Level = std::clamp(level + Roll(d, -5, 5), 1, 50);
      auto unit = JobInfo::JobTranslate(spec);
      unit->Name = unit->Job;
      unit->Position = *where;
      team.push_back(unit);
    }
    return team;
  }

  /// Sets up battle `seed` and plays it to its end.
  Outcome Play(int seed) {
    Draw d(unsigned(seed) * 7919u + 13u);
    NpcInfoListMg::Init(std::make_shared<NpcInfoList>());
    HeroInfoListMg::Init(std::make_shared<HeroInfoList>());
    GlobalData::Data = *Shipped().Data;
    GlobalData::Data.Heros.clear();
    GlobalData::Data.EnemyLevel = Roll(d, 1, 10);
    GlobalData::Battle_Npc = nullptr;
    GlobalData::EnemyTeam.clear();
    Random::Seed(unsigned(seed));

    const bool duel = Chance(d, 0.15);
    std::set<int> mine;
    std::vector<std::shared_ptr<HeroInfo>> team;
    for (int n = duel ? 1 : Roll(d, 1, 6), id = 1; int(team.size()) < n && id <= 6; ++id) {
      auto h = Person(d, id, mine);
      if (!h) break;
      team.push_back(h);
      GlobalData::Data.Heros.push_back(h->Id);
    }
    int level = 0;
    for (const auto& h : team) {
      Dress(d, *h, *team.front());
      level += h->Level;
    }
    level /= int(team.size());
    for (int n = Roll(d, 0, 4); n > 0; --n) Knapsack::AddItem(*team.front(), Pick(d, consumables_), Roll(d, 1, 3), 0);

    std::vector<std::shared_ptr<HeroInfo>> enemies;
    if (duel) {
      std::set<int> theirs;
      auto rival = Person(d, 100, theirs);
      rival->InTeam = false;
      Dress(d, *rival, *rival);
      GlobalData::Battle_Npc = NpcInfoListMg::GetNpcInfo_IncludeDie(100);
    } else if (Chance(d, 0.5)) {
      enemies = Battle::GetBattle(Pick(d, battles_));
    } else {
      enemies = Monsters(d, level);
    }

    commands_ = Chance(d, 0.3);
    Outcome out;
    OnPlayerTurn = [this, &out](Hero* h) {
      ++out.playerTurns;
      if (commands_ || now - start_ > kPatience) {
        acting_ = h;
        attempts_ = 0;
      } else {
        AI().AutoSkill(h);
      }
    };
    acting_ = nullptr;
    FightManager& fm = Fight({}, enemies);
    out.sides = "team" + Sides(fm.HeroList) + "; enemies" + Sides(fm.HeroList2);
    const double start = start_ = now;
    uint64_t turn = 0;
    double turnSince = 0;
    while (now - start < kBattleBound) {
      now += Time::kMaxFrame;
      engine->RunFrame();
      if (!FightManager::Instance) {
        out.fled = out.decided = true;
        break;
      }
      if (fm.OpenTurn() != turn) {
        turn = fm.OpenTurn();
        turnSince = now;
      }
      if (turn != 0 && now - turnSince > kTurnBound) {
        out.fault = "a turn of " + fm.CurrHero->HeroInfo->Name + " stays open";
        break;
      }
      if (fm.OpenTurn() != 0 && !GlobalData::ActionPause) out.fault = "a turn is open while the bars fill";
      if (!fm.Decided() && GlobalData::ActionPause && fm.OpenTurn() == 0) out.fault = "paused with no turn open";
      if (!out.fault.empty()) break;
      if (acting_ && !fm.Decided()) Command(fm, d);
      if (!FightManager::Instance) {
        out.fled = out.decided = true;
        break;
      }
      if (fm.Decided() && engine->Find("Over")) {
        out.decided = true;
        break;
      }
    }
    out.seconds = now - start;
    if (!out.decided || out.fled) return out;

    // Whatever was still playing when the battle was decided comes to its end; nothing stays open.
    for (double settled = now + kSettle; now < settled;) {
      if (fm.OpenTurn() == 0 && SkillManager::Instance->RoutineCount() == 0) break;
      now += Time::kMaxFrame;
      engine->RunFrame();
    }
    if (fm.OpenTurn() != 0 || fm.RunningExecutions() != 0)
      out.fault = "turn " + std::to_string(fm.OpenTurn()) + " with " + std::to_string(fm.RunningExecutions()) +
                  " executions is still open after the end";
    else if (SkillManager::Instance->RoutineCount() != 0)
      out.fault = std::to_string(SkillManager::Instance->RoutineCount()) + " skills still run after the end";
    else if (!GlobalData::ActionPause)
      out.fault = "the bars fill again after the end";
    const bool enemiesDown = std::all_of(fm.HeroList2.begin(), fm.HeroList2.end(), [](Hero* h) { return h->IsDie; });
    const bool teamDown = std::all_of(fm.HeroList.begin(), fm.HeroList.end(), [](Hero* h) { return h->IsDie; });
    if (GlobalData::FightResult != enemiesDown || (!enemiesDown && !teamDown))
      out.fault = "the result does not follow the sides";
    fm.OnClick_overPanel();
    Frame();
    return out;
  }

  /// One step of a player's turn through the commands: it begins an execution, or leaves the turn waiting for
  /// the next step (a tap that covered nobody, a summon with no room).
  void Command(FightManager& fm, Draw& d) {
    if (fm.OpenTurn() == 0 || fm.CurrHero != acting_) {
      acting_ = nullptr;
      return;
    }
    if (fm.RunningExecutions() > 0) return;
    Hero* h = acting_;
    if (++attempts_ > 3) {
      fm.CancelTryExecuteSkill();
      fm.OnClickSleep();
      return;
    }
    std::vector<std::shared_ptr<SimpleSkill>> usable;
    for (const auto& s : *h->HeroInfo->Skills) {
      const auto def = SkillManager::GetSkill(s->Id);
      if (def && def->Property.SkillType == SkillType::active && s->CD == 0 &&
          SkillManager::Instance->SatSkillNeed(h, *s))
        usable.push_back(s);
    }
    std::vector<int> items;
    for (const auto& c : HeroInfoListMg::GetHeroInfo(GlobalData::Data.Heros.front())->ItemArray->consumables)
      if (c && std::find(consumables_.begin(), consumables_.end(), c->Id) != consumables_.end()) items.push_back(c->Id);
    const int choice = now - start_ > kPatience ? 9 : Roll(d, 0, 9);
    if (choice < 5 && !usable.empty()) {
      fm.TryExecuteSkill(Pick(d, usable));
    } else if (choice == 5) {
      fm.OnClickSleep();
      return;
    } else if (choice < 8 && !items.empty()) {
      fm.TryExecuteSkill(std::make_shared<SimpleSkill>(16, Pick(d, items), 0));
    } else {
      fm.TryExecuteSkill(usable.empty() ? SkillManager::DefaultSkill : Pick(d, usable));
      // A skill that needs no aim is under way at once, and the bar with Cancel is gone.
      if (fm.RunningExecutions() > 0 || fm.OpenTurn() == 0) return;
      fm.CancelTryExecuteSkill();
      fm.OnClickCommandAttack();
    }
    Aim(fm, d);
  }

  /// Taps a cell of a grid that is picking: a fighter's cell for a skill shape (now and then an empty one), the
  /// free cells of a summon shape, or Cancel when no summon fits.
  void Aim(FightManager& fm, Draw& d) {
    std::vector<BlankFight*> picking;
    for (BlankFight* g : {fm.MyTeam.get(), fm.EnemyTeam.get()})
      if (g->BeUse) picking.push_back(g);
    if (picking.empty()) return;
    BlankFight& grid = *Pick(d, picking);
    if (grid.areaType >= AreaType::call_x1) {
      const auto free = grid.GetFreeBlanks(grid.areaType);
      if (!free) {
        fm.CancelTryExecuteSkill();
        return;
      }
      TapAt(Between(grid, Indices(*free)));
      return;
    }
    const auto standing = grid.StandingHeroes();
    if (standing.empty() || Chance(d, 0.05)) {
      TapAt(CellCentre(grid, Roll(d, 0, 23)));
      return;
    }
    std::vector<Hero*> alive;
    for (Hero* h : standing)
      if (!h->IsDie) alive.push_back(h);
    Hero* target = !alive.empty() && Chance(d, 0.9) ? Pick(d, alive) : Pick(d, standing);
    TapAt(CellCentre(grid, Pick(d, target->Position().BlankIndex)));
  }

  std::vector<int> skills_, fates_, races_, weapons_, equipment_, consumables_, battles_, kinds_;
  bool commands_ = false;
  double start_ = 0;
  Hero* acting_ = nullptr;
  int attempts_ = 0;
};

TEST_P(ManyBattles, EveryBattleEndsWithoutAnErrorAndLeavesNoTurnOpen) {
  std::map<int, int> lengths;  // player turns → battles
  int won = 0, fled = 0;
  double seconds = 0;
  for (int seed = GetParam(); seed < kBattles; seed += kShards) {
    const int before = Engine::ErrorCount();
    Outcome out;
    try {
      out = Play(seed);
    } catch (const std::exception& e) {
      ADD_FAILURE() << "battle " << seed << ": " << e.what();
      continue;
    }
    EXPECT_TRUE(out.decided) << "battle " << seed << " is undecided after " << out.seconds << " s: " << out.sides;
    EXPECT_EQ(out.fault, "") << "battle " << seed;
    EXPECT_EQ(Engine::ErrorCount(), before) << "battle " << seed << ": " << Engine::LastError();
    if (::testing::Test::HasFailure()) return;
    ++lengths[out.playerTurns];
    won += GlobalData::FightResult ? 1 : 0;
    fled += out.fled ? 1 : 0;
    seconds += out.seconds;
  }
  std::ostringstream line;
  line << "won " << won << ", fled " << fled << ", " << int(seconds) << " s of battle; player turns:";
  for (auto [turns, n] : lengths) line << " " << turns << "×" << n;
  std::cout << line.str() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, ManyBattles, ::testing::Range(0, kShards));

}  // namespace
}  // namespace xh::testing_battle
