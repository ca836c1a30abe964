// A battle screen for tests: two grids of 24 cells with every aim shape and figure template, the battle
// controller, the skill manager and the buff engine, built from layout text on a fake backend with a clock the
// test moves. `Fight` builds a battle from two lists of heroes (the player's team and the enemies); a fate, a race
// and skills written by the test stand in for the content. Player turns go to `OnPlayerTurn` (by default the AI
// plays them); enemies get `Scripted` AIs whose turns the test writes, or keep the AI of their kind. `UseContent`
// puts the game's own skills, buffs, fates, races, monster kinds and battles in place of the stand-ins, so that a
// battle of the content can be fought to its end.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/ai/ai.h"
#include "battle/buffs/buff.h"
#include "battle/buffs/buff_manager.h"
#include "battle/fight/fight_manager.h"
#include "battle/panels/battle_panels.h"
#include "battle/register.h"
#include "battle/skills/skill_info.h"
#include "battle/skills/skill_manager.h"
#include "battle/tables/battle_table.h"
#include "core/data_files.h"
#include "core/global_data.h"
#include "core/register.h"
#include "core/registries/heroes.h"
#include "core/registries/people.h"
#include "core/registries/tables.h"
#include "platform/fake_backend.h"
#include "platform/io/random.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/theme.h"
#include "world/register.h"

namespace xh::testing_battle {

/// Cells are 100 units wide with 10 between them; row 0 at the bottom.
constexpr float kCell = 100, kPitch = 110;

/// One grid of 24 cells; the figures' templates carry every handle of a fighter.
inline std::string GridLayout(const std::string& name, float x, bool mine) {
  const auto shape = [](const std::string& bind, const std::string& tag, float w, float h) {
    return "<template bind=\"" + bind + "\"><object w=\"" + std::to_string(w) + "\" h=\"" + std::to_string(h) +
           "\" tag=\"" + tag + "\" collider=\"true\"/></template>";
  };
  const auto figure = [](const std::string& bind) {
    return "<template bind=\"" + bind + R"(">
      <object w="90" h="90" component="Hero">
        <image name="Picture" bind="Image" anchor="stretch" w="0" h="0" color="#808080"/>
        <text bind="Name_txt" anchor="top" w="90" h="20" raycast="false"/>
        <text bind="Level_txt" anchor="top" y="-20" w="90" h="20" raycast="false"/>
        <text bind="Job_txt" anchor="top" y="-40" w="90" h="20" raycast="false"/>
        <slider bind="ActionSlider" anchor="bottom" w="90" h="10" raycast="false"/>
        <object name="Active" bind="ActiveSign" w="10" h="10" shown="false"/>
        <object name="Down" bind="DieSign" w="10" h="10" shown="false"/>
        <object name="Hud" bind="TextHud" w="90" h="90" component="TextHudForHero">
          <template bind="text_Fly"><object w="90" h="30" component="TextHudObj_Fly"><text anchor="stretch" w="0" h="0"/></object></template>
          <template bind="text_Bomb"><object w="90" h="30" component="TextHudObj_Bomb"><text anchor="stretch" w="0" h="0"/></object></template>
          <template bind="text_BombAndFly"><object w="90" h="30" component="TextHudObj_BombAndFly"><text anchor="stretch" w="0" h="0"/></object></template>
        </object>
      </object></template>)";
  };
  std::string s = "<image name=\"" + name + "\" anchor=\"bottom-left\" pivot=\"0 0\" x=\"" + std::to_string(x) +
                  "\" y=\"100\" w=\"660\" h=\"440\" color=\"#202020\" component=\"BlankFight\" bind=\"" +
                  (mine ? "MyTeam" : "EnemyTeam") + "\" HeroList1=\"" + (mine ? "true" : "false") + "\">";
  for (int i = 0; i < 24; ++i) {
    const int row = i / 6, col = i % 6;
    s += "<image name=\"" + name + "_" + std::to_string(i) + "\" anchor=\"bottom-left\" pivot=\"0 0\" x=\"" +
         std::to_string(col * kPitch) + "\" y=\"" + std::to_string(row * kPitch) + "\" w=\"" + std::to_string(kCell) +
         "\" h=\"" + std::to_string(kCell) +
         "\" color=\"#000000\" collider=\"true\" component=\"BlankShow\" bind=\"Blanks\"/>";
  }
  s += "<object name=\"" + name + "_sign\" bind=\"sign\" w=\"10\" h=\"10\" shown=\"false\"/>";
  s += "<object name=\"" + name + "_figures\" bind=\"Figures\" anchor=\"stretch\" w=\"0\" h=\"0\"/>";
  // A pot covers the cell under the pointer; an area the cells around it; line and cross a row and a cross.
  s += shape("pot", "SkillArea", 40, 40) + shape("area", "SkillArea", 300, 300) + shape("line", "SkillArea", 600, 40) +
       shape("cross", "SkillArea", 40, 300);
  s += shape("call_x1", "Call_Area", 40, 40) + shape("call_x2_1", "Call_Area", 150, 40) +
       shape("call_x2_2", "Call_Area", 40, 150) + shape("call_x4", "Call_Area", 150, 150);
  for (const char* f : {"x4", "x1", "x2_1", "x2_2"}) s += figure(f);
  return s + "</image>";
}

/// What the screen above the battle carries for feedback (floating texts, sounds) and a particle pool: for tests
/// that read what the effects show.
inline std::string FeedbackLayout() {
  return R"(<include file="parts/feedback.xml"/>
    <object name="Particles" w="10" h="10" component="ParticleManager">
      <object name="ParticleCanvas" bind="Canvas" w="10" h="10"/>
      <template bind="particle"><object w="50" h="50" component="ParticleObj"/></template>
    </object>)";
}

/// `extra` is placed inside the battle object, after the grids.
inline std::string BattleLayout(const std::string& extra = "") {
  return R"(<screen>
  <object name="Battle" anchor="stretch" w="0" h="0" component="SkillManager BuffManager FightManager BuffHelper">
    <object name="Gone" bind="Removed" w="10" h="10"/>
    <object name="Mask" bind="Mask" w="10" h="10" shown="false"/>
    <object name="Over" bind="OverPanel" w="10" h="10" shown="false"/>
    <object name="Log" bind="FightMessage" w="10" h="10" component="FightMessage">
      <text bind="Content" w="10" h="10"/>
    </object>)" +
         GridLayout("Mine", 100, true) + GridLayout("Theirs", 1100, false) + extra + R"(
  </object>
</screen>)";
}

/// An AI whose turns the test writes.
class Scripted : public AIBase {
 public:
  explicit Scripted(std::function<void(Hero*)> turn) : turn_(std::move(turn)) {}
  void AutoSkill(Hero* hero) override {
    if (turn_) turn_(hero);
  }

 private:
  std::function<void(Hero*)> turn_;
};

/// One execution that an AI handed on: the skill, its caster, its targets and its cells (if it had any).
struct Executed {
  int skill;
  Hero* by;
  std::vector<Hero*> targets;
  std::vector<int> cells;
  bool hasCells;
};
/// An AI that records what it would hand to the skill manager instead of executing it.
template <class Base>
class Recorded : public Base {
 public:
  std::vector<Executed> executed;

 protected:
  void Execute(std::shared_ptr<SimpleSkill> skill, Hero* hero, std::vector<Hero*> targets,
               const std::vector<BlankObj>* cells) override {
    std::vector<int> at;
    if (cells)
      for (const BlankObj& c : *cells) at.push_back(c.index);
    executed.push_back({skill->Id, hero, std::move(targets), std::move(at), cells != nullptr});
  }
};

/// A skill definition file: the header fields as JSON members, and no effect steps.
inline Resources::Asset SkillAsset(int id, const std::string& property = "") {
  const std::string n = std::to_string(id);
  return {
      n, n + ".json",
      R"({"Property": {"Id": )" + n + R"(, "Name": "技)" + n + "\"" + property + R"(}, "Effect": {"effects": []}})"};
}

class BattleTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterCoreTypes();
    RegisterWorldTypes();
    RegisterBattleTypes();
  }

  BattleTest() {
    Time::SetClock([this] { return now; });
    Layouts::SetFolder(XINHUO_LAYOUTS_DIR);
    NpcInfoListMg::Init(std::make_shared<NpcInfoList>());
    HeroInfoListMg::Init(std::make_shared<HeroInfoList>());
    auto fates = std::make_shared<FateList>();
    auto fate = std::make_shared<Fate>();
    fate->Name = "游侠";
    fates->Fates.push_back(fate);
    FateInfo::Init(fates);
    auto races = std::make_shared<RaceList>();
    races->Races.push_back(std::make_shared<Race>());
    RaceInfo::Init(races);
    JobInfo::Init(std::make_shared<JobList>());
    // The normal attack and sleep, and a passive one.
    SkillInfo::Load({SkillAsset(1), SkillAsset(3, R"(, "SkillTarget": 3)"),
                     SkillAsset(50, R"(, "SkillType": 0, "SkillTarget": 3)")},
                    "SkillAssets");
    GlobalData::Data = {};
    GlobalData::Battle_Npc = nullptr;
    GlobalData::EnemyTeam.clear();
    GlobalData::IsEditorTeam = false;
    Random::Seed(7);
    engine = std::make_unique<Engine>(backend);
    engine->SetScreenBuilder(
        [this](std::string_view) { return Layouts::BuildText(BattleLayout(extraLayout), "Fight.xml"); });
    errors_before = Engine::ErrorCount();
  }
  ~BattleTest() override {
    engine.reset();
    SkillInfo::Unload();
    BuffInfo::Unload();
    Battle::Init(nullptr);
    Theme::Clear();
    Time::SetClock(nullptr);
    GlobalData::Data = {};
    GlobalData::Battle_Npc = nullptr;
    GlobalData::EnemyTeam.clear();
    GlobalData::CurrState = State::none;
    GlobalData::ActionPause = false;
  }
  void TearDown() override { engine.reset(); }

  /// A hero with these HP and speed, standing on the cells given (its footprint follows from how many).
  static std::shared_ptr<HeroInfo> Fighter(int id, const std::string& name, int hp, int speed, std::vector<int> cells) {
    auto h = std::make_shared<HeroInfo>();
    h->Id = id;
    h->Name = name;
    h->Level = 1;
    h->MaxHp = h->CurrentHp = hp;
    h->MaxMp = h->CurrentMp = 50;
    h->Speed = speed;
    h->ViolentAttack_E = 150;
    h->InTeam = true;
    const size_t n = cells.size();
    h->Position.AreaType = n == 4                                          ? HeroAreaType::x4
                           : n == 1                                        ? HeroAreaType::x1
                           : cells.size() == 2 && cells[1] == cells[0] + 1 ? HeroAreaType::x2_1
                                                                           : HeroAreaType::x2_2;
    h->Position.BlankIndex = std::move(cells);
    return h;
  }

  /// Builds a battle: the team is stored and joins the line-up, the enemies are the battle's enemy team. Every
  /// fighter that an AI drives gets `enemyTurn` (nothing by default: such a turn ends at once).
  FightManager& Fight(const std::vector<std::shared_ptr<HeroInfo>>& team,
                      const std::vector<std::shared_ptr<HeroInfo>>& enemies) {
    for (const auto& h : team) {
      HeroInfoListMg::AddHeroInfo(h);
      GlobalData::Data.Heros.push_back(h->Id);
    }
    GlobalData::EnemyTeam = enemies;
    engine->LoadScreenNow("Fight");
    FightManager& fm = *FightManager::Instance;
    uses.clear();
    fm.onUseSkill.Add([this](Hero* h, const BattleArgs& a) { uses.push_back({h, a.skill->Id, a.targets}); }, this);
    fm.OnBegin.Set(this, [this](Hero* h, const BattleArgs&) {
      if (OnPlayerTurn) {
        OnPlayerTurn(h);
      } else {
        AI().AutoSkill(h);
      }
    });
    if (scriptEnemies)
      for (Hero* h : fm.HeroList2)
        if (h->ai) h->ai = std::make_unique<Scripted>([this](Hero* hero) { Turn(hero); });
    return fm;
  }
  void Turn(Hero* hero) {
    if (enemyTurn) enemyTurn(hero);
  }

  void Frame() {
    now += 1.0 / 60;
    engine->RunFrame();
  }
  void Frames(double seconds) {
    for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) Frame();
  }
  /// A finger pressed and lifted at a point in layout units.
  void TapAt(Vec2 p) {
    engine->Arrange();
    engine->Inject(InputEvent::Of(InputEvent::Type::PointerDown, {p.x, 1080 - p.y}));
    engine->Inject(InputEvent::Of(InputEvent::Type::PointerUp, {p.x, 1080 - p.y}));
    Frame();
  }
  /// The middle of a cell of a grid, or between two neighbouring cells.
  static Vec2 CellCentre(BlankFight& grid, int index) {
    return grid.Blanks[size_t(index)]->object().WorldRect().Center();
  }
  static Vec2 Between(BlankFight& grid, std::vector<int> cells) {
    Vec2 sum;
    for (int i : cells) sum = sum + CellCentre(grid, i);
    return {sum.x / float(cells.size()), sum.y / float(cells.size())};
  }
  static std::vector<int> Indices(const std::vector<BlankObj>& cells) {
    std::vector<int> out;
    for (const auto& c : cells) out.push_back(c.index);
    return out;
  }
  int Errors() const { return Engine::ErrorCount() - errors_before; }

  /// The texts on show over a fighter, oldest first.
  static std::vector<std::string> Texts(const Hero* hero) {
    std::vector<std::string> out;
    if (!hero->TextHud) return out;
    for (auto* pool :
         {&hero->TextHud->TextHud_FlyList, &hero->TextHud->TextHud_BombList, &hero->TextHud->TextHud_BombAndFlyList})
      for (const auto& t : *pool)
        if (t && t->IsDisplay && t->text) out.push_back(t->text->text());
    return out;
  }
  static bool Shows(const Hero* hero, const std::string& text) {
    const auto all = Texts(hero);
    return std::find(all.begin(), all.end(), text) != all.end();
  }
  /// The battle log, newest line first.
  static std::string BattleLogText() { return FightMessage::Instance ? FightMessage::Instance->messageList : ""; }

  // ---- The game's own content ----

  /// The shipped skills, buffs, fates, races, monster kinds and battles in place of the test's stand-ins.
  static void UseContent() {
    const std::string root = XINHUO_CONTENT_DIR;
    SkillInfo::Load(Resources::LoadFolder(root + "/SkillAssets"), "SkillAssets");
    BuffInfo::Load(Resources::LoadFolder(root + "/BuffAssets"), "BuffAssets");
    FateInfo::Init(Table<FateList>(root, "fate.json"));
    RaceInfo::Init(Table<RaceList>(root, "race.json"));
    JobInfo::Init(Table<JobList>(root, "job.json"));
    Battle::Init(Table<BattleList>(root, "battle.json"));
  }
  template <class T>
  static std::shared_ptr<T> Table(const std::string& root, const std::string& file) {
    auto table = JsonExecute::ReadJSON<T>(root + "/data/Json/" + file, false);
    if (!table) throw std::runtime_error("no " + file);
    return std::make_shared<T>(std::move(*table));
  }
  /// A battle of the content against the team; the enemies act by the AIs of their kinds.
  FightManager& ContentBattle(int battleId, const std::vector<std::shared_ptr<HeroInfo>>& team) {
    scriptEnemies = false;
    return Fight(team, Battle::GetBattle(battleId));
  }
  /// Runs frames until the battle is decided, at most `seconds` of battle time; whether it was decided.
  bool RunToTheEnd(double seconds) {
    for (int i = 0, n = int(seconds * 60); i < n && !FightManager::Instance->Decided(); ++i) Frame();
    return FightManager::Instance->Decided();
  }
  /// Every skill use of the battle (its caster, skill and the targets kept after the hit rolls), in order.
  struct Use {
    Hero* by;
    int skill;
    std::vector<Hero*> targets;
  };
  std::vector<Use> uses;

  /// A player turn: by default the AI takes it for the player.
  std::function<void(Hero*)> OnPlayerTurn;
  /// Enemies take `enemyTurn` (true), or the AI of their kind (false).
  bool scriptEnemies = true;
  std::function<void(Hero*)> enemyTurn;
  /// Layout text added to the battle screen (`FeedbackLayout()`, ...), read when the battle is built.
  std::string extraLayout;
  double now = 0;
  test::FakeBackend backend;
  std::unique_ptr<Engine> engine;
  int errors_before = 0;
};

}  // namespace xh::testing_battle
