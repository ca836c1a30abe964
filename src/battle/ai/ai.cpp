/*
 * Plays the turns of fighters that act on their own. GetAI matches a job name to an AI object; its
 * AutoSkill lists the living fighters of both sides, ChooseSkill sorts the ready skills,
 * UseSkillCheck turns the chosen skill's target kind into fighters, and Execute hands the result
 * to SkillManager. Scripted bosses put their own step before, after or in place of that path. The
 * lists are taken once per turn, so fighters called in during it are not in them. What a boss
 * remembers between turns sits in its AI object, and FightManager and SkillManager must exist.
 */
#include "battle/ai/ai.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "battle/buffs/buff.h"
#include "battle/buffs/buff_manager.h"
#include "battle/fight/fight_manager.h"
#include "battle/fight/hero.h"
#include "battle/grid/blank_fight.h"
#include "battle/skills/skill_info.h"
#include "battle/skills/skill_manager.h"
#include "core/registries/tables.h"
#include "platform/io/log.h"
#include "platform/io/random.h"
#include "platform/widgets/theme.h"

namespace xh {
namespace {

// The skills and kind that the bosses' scripted turns name by id.
constexpr int kCallChicks = 71, kGuardMaster = 72, kDarkBolt = 76, kCallLimbs = 77;
constexpr int kMonkeyKingJob = 14;

// Throwing here spares the callers a null test; without a battle even the two sides cannot be told
// apart.
FightManager& Fight() {
  if (!FightManager::Instance) throw std::runtime_error("战斗画面上没有战斗控制");
  return *FightManager::Instance;
}

// Membership of HeroList alone decides the side: a fighter not found there is treated as one of
// HeroList2.
bool OnPlayerSide(const Hero* hero) {
  const auto& mine = Fight().HeroList;
  return std::find(mine.begin(), mine.end(), hero) != mine.end();
}

// The list must not be empty, and the index relies on Range leaving out its upper bound: three
// entries need 0 to 2. The result refers into the list, so callers copy it at once.
template <class T>
const T& Pick(const std::vector<T>& from) {
  return from[size_t(Random::Range(0, int(from.size())))];
}

/// Effective HP at or below half the effective maximum (integer division).
bool AtHalfHp(Hero* hero) {
  // With a maximum of 101 the limit is 50: a fighter with 50 HP counts as hurt, one with 51 does
  // not.
  const auto attrs = EffectiveAttributes(hero);
  return attrs->CurrentHp <= attrs->MaxHp / 2;
}

/// A unit of a monster kind for a boss's summon, with its own skill entries and a 2 × 2 footprint.
std::shared_ptr<HeroInfo> SummonRecord(const Hero& boss, const std::string& name, int jobId, std::vector<int> cells) {
  HeroInfoSimple spec;
  spec.Id = -1;
  spec.Level = boss.HeroInfo->Level;
  spec.Name = name;
  spec.JobId = jobId;
  auto unit = JobInfo::JobTranslate(spec);
  // The entries are copied into a list of the unit's own, so a cooldown or an added skill, such as
  // the one 黑手 gives its guardians, cannot reach another holder of the entries that JobTranslate
  // returned.
  auto skills = std::make_shared<SkillList>();
  for (const auto& s : *unit->Skills)
    if (s) skills->push_back(std::make_shared<SimpleSkill>(*s));
  unit->Skills = skills;
  // The AI is chosen by Job, and 黑暗大法师 finds its standing limbs by it, so the summon's name goes
  // here too.
  unit->Job = name;
  unit->Position.AreaType = HeroAreaType::x4;
  unit->Position.BlankIndex = std::move(cells);
  return unit;
}

template <class T>
std::unique_ptr<AIBase> MakeAI() {
  return std::make_unique<T>();
}

}  // namespace

// Each call makes a new object, so counters and flags start afresh for each fighter. The job must
// match a table name exactly; any other gets the default AI.
std::unique_ptr<AIBase> FightManager::GetAI(const xh::HeroInfo& heroInfo) {
  static const std::pair<std::string_view, std::unique_ptr<AIBase> (*)()> kBosses[] = {
      {"鸡中霸王", MakeAI<AI_CockKing>},      {"拳师", MakeAI<AI_Boxing>},
      {"大黄", MakeAI<AI_Boxing_Dog>},        {"猴王", MakeAI<AI_MonkeyKing>},
      {"猴王候补", MakeAI<AI_MonkeyKing_LL>}, {"黑暗大法师", MakeAI<AI_DarkMage>},
      {"黑手", MakeAI<AI_BlackHand>},         {"被污染的世界意志", MakeAI<AI_World>},
  };
  for (const auto& [job, make] : kBosses)
    if (heroInfo.Job == job) return make();
  return std::make_unique<AI>();
}

std::vector<Hero*> AI::GetNoDieHero(const std::vector<Hero*>& heroes) {
  std::vector<Hero*> out;
  for (Hero* h : heroes)
    if (h && !h->IsDie) out.push_back(h);
  return out;
}

// The result holds the fighter's own entries in list order, not copies, so a change to a chosen
// entry stays with the fighter. Entries without a definition are dropped, which lets ChooseSkill
// use the definition without a null test.
std::vector<std::shared_ptr<SimpleSkill>> AI::GetSignTypeSkill(const HeroInfo& heroInfo, SkillType skilltype) {
  std::vector<std::shared_ptr<SimpleSkill>> out;
  if (!heroInfo.Skills) return out;
  for (const auto& s : *heroInfo.Skills) {
    if (!s) continue;
    const auto def = SkillInfo::GetSkillById(s->Id);
    if (def && def->Property.SkillType == skilltype) out.push_back(s);
  }
  return out;
}

std::vector<Hero*> AI::Enemies(Hero* hero) {
  return GetNoDieHero(OnPlayerSide(hero) ? Fight().HeroList2 : Fight().HeroList);
}

std::vector<Hero*> AI::Teammates(Hero* hero) {
  return GetNoDieHero(OnPlayerSide(hero) ? Fight().HeroList : Fight().HeroList2);
}

// `cells` is set only for a summon, which needs room on the grid, and is null for the rest.
// ChooseSkill merely skips its cost test without a SkillManager; the turn then stops here.
void AI::Execute(std::shared_ptr<SimpleSkill> skill, Hero* hero, std::vector<Hero*> targets,
                 const std::vector<BlankObj>* cells) {
  if (!SkillManager::Instance) throw std::runtime_error("战斗画面上没有技能管理");
  SkillManager::Instance->ExecuteSkill(std::move(skill), hero, std::move(targets), cells);
}

void AI::Announce(Hero* hero, const std::string& text) {
  hero->ShowTextHub(text, hero->ScreenPosition(), 3, Theme::Get("red"), TextHudType::fly);
}

void AI::AutoSkill(Hero* hero) {
  const auto enemys = Enemies(hero), teammates = Teammates(hero);
  UseSkillCheck(hero, enemys, teammates, ChooseSkill(hero, enemys, teammates));
}

std::shared_ptr<SimpleSkill> AI::ChooseSkill(Hero* hero, const std::vector<Hero*>&, const std::vector<Hero*>&) {
  const auto normal = [] { return std::make_shared<SimpleSkill>(1, 1, 0); };
  if (!hero->HeroInfo->Skills || hero->HeroInfo->Skills->empty()) return normal();
  // Ready skills are sorted by whom they hit, and the first non-empty list in this order supplies
  // a random pick. With one single-enemy skill and three group skills ready, the single one is
  // used.
  std::vector<std::shared_ptr<SimpleSkill>> single, group, other;
  for (const auto& s : GetSignTypeSkill(*hero->HeroInfo, SkillType::active)) {
    if (s->CD != 0) continue;
    // A skill whose cost the fighter cannot pay waits, as it does for a player: a healer out of MP fights on.
    if (SkillManager::Instance && !SkillManager::Instance->SatSkillNeed(hero, *s)) continue;
    const auto& p = SkillInfo::GetSkillById(s->Id)->Property;
    const bool atEnemies = p.SkillTarget == SkillTarget::enemy || p.SkillTarget == SkillTarget::allenemy;
    switch (p.AreaType) {
      case AreaType::call_x1:
      case AreaType::call_x2_1:
      case AreaType::call_x2_2:
      case AreaType::call_x4: {
        // A summon with room on the fighter's own grid comes before everything else.
        BlankFight* grid = OnPlayerSide(hero) ? Fight().MyTeam.get() : Fight().EnemyTeam.get();
        // These breaks leave the switch, not the loop: a summon without a grid or without room is
        // passed over and the next skill is looked at.
        if (!grid) break;
        const auto cells = grid->GetFreeBlanks(p.AreaType);
        if (!cells) break;
        // The first summon in list order that fits is used at once. The null returned after it
        // tells UseSkillCheck that the turn's skill is already spent.
        Execute(s, hero, {}, &*cells);
        return nullptr;
      }
      case AreaType::area:
      case AreaType::line:
      case AreaType::cross:
        (atEnemies ? group : other).push_back(s);
        break;
      // Here the target kind decides, not the area: a skill on all enemies counts as a group
      // skill, while one on allies, on the user or on `both` goes to the last list.
      case AreaType::pot:
        if (p.SkillTarget == SkillTarget::allenemy)
          group.push_back(s);
        else if (p.SkillTarget == SkillTarget::enemy)
          single.push_back(s);
        else
          other.push_back(s);
        break;
    }
  }
  for (const auto* list : {&single, &group, &other})
    if (!list->empty()) return Pick(*list);
  return normal();
}

// Returning without Execute means that no skill was used, which is how a turn with nobody to aim
// at ends.
void AI::UseSkillCheck(Hero* Source, const std::vector<Hero*>& Enemys, const std::vector<Hero*>& Teammates,
                       std::shared_ptr<SimpleSkill> simpleSkill) {
  if (!simpleSkill) return;
  const auto def = SkillManager::GetSkill(simpleSkill->Id);
  if (!def) return;
  std::vector<Hero*> targets;
  switch (def->Property.SkillTarget) {
    case SkillTarget::our:
      if (Teammates.empty()) return;
      targets = {Pick(Teammates)};
      break;
    case SkillTarget::enemy: {
      if (Enemys.empty()) return;
      // If any enemy carries the taunt, the pick is made among the taunting ones only: with three
      // enemies of whom one taunts, that one is hit. `both` below picks among all enemies and
      // ignores taunts.
      std::vector<Hero*> taunting;
      for (Hero* e : Enemys)
        if (BuffManager::Instance && BuffManager::Instance->GetBufferFromHero(e, kTauntBuffId)) taunting.push_back(e);
      targets = {Pick(taunting.empty() ? Enemys : taunting)};
      break;
    }
    case SkillTarget::both:
      if (Enemys.empty()) return;
      targets = {Pick(Enemys)};
      break;
    case SkillTarget::self:
      targets = {Source};
      break;
    case SkillTarget::all:
      // Enemies come first, then the teammates not yet listed, so no teammate is added twice.
      targets = Enemys;
      for (Hero* t : Teammates)
        if (std::find(targets.begin(), targets.end(), t) == targets.end()) targets.push_back(t);
      break;
    case SkillTarget::allour:
      targets = Teammates;
      break;
    case SkillTarget::allenemy:
      targets = Enemys;
      break;
    default:
      return;
  }
  Execute(std::move(simpleSkill), Source, std::move(targets), nullptr);
}

// In the first row 21 is the kind, 85 the skill, and 16, 17, 22, 23 the cells: two neighbours and
// the two that lie six further on. AutoSkill and BossPlayOf read these by position, so the order
// must stay.
AI_BlackHand::AI_BlackHand()
    : kings{{"青龙", {21, 85, 16, 17, 22, 23}},
            {"朱雀", {21, 86, 12, 13, 18, 19}},
            {"白虎", {21, 87, 4, 5, 10, 11}},
            {"玄武", {21, 88, 0, 1, 6, 7}}} {}

void AI_BlackHand::AutoSkill(Hero* hero) {
  const auto enemys = Enemies(hero), teammates = Teammates(hero);
  // `chang` lets the change happen once, at the first turn that starts at half HP or less; healing
  // above the limit does not undo it.
  if (!chang && AtHalfHp(hero)) {
    chang = true;
    Fight().HealHero(hero, EffectiveAttributes(hero)->MaxHp / 2);
    for (const auto& [name, entry] : kings) {
      auto guardian = SummonRecord(*hero, name, entry[0], {entry.begin() + 2, entry.end()});
      guardian->Skills->push_back(std::make_shared<SimpleSkill>(entry[1], 1, 0));
      log::Debug(std::to_string(entry.size()));
      // A null result is not stored, so the loop over fourKing needs no test.
      if (Hero* called = Fight().AddHeroInFighting(guardian, hero, 4)) fourKing.push_back(called);
    }
    Announce(hero, "四相显现");
    for (Hero* e : enemys)
      if (e->object().name().find("call") != std::string::npos) Fight().CallObjDie(e);
    Announce(hero, "清除所有召唤物");
  }
  // The guardians act after every turn of the boss.
  if (chang)
    for (Hero* king : fourKing) king->ActionReady();
  UseSkillCheck(hero, enemys, teammates, ChooseSkill(hero, enemys, teammates));
}

void AI_Boxing_Dog::AutoSkill(Hero* hero) {
  const auto enemys = Enemies(hero), teammates = Teammates(hero);
  // Only living teammates are searched, so a fallen 拳师 is not guarded. The skill goes straight to
  // Execute because its target is already known, and it takes up the whole turn.
  const auto master = std::find_if(teammates.begin(), teammates.end(),
                                   [](Hero* t) { return t->HeroInfo->Job == "拳师" && AtHalfHp(t); });
  if (master != teammates.end()) {
    Execute(std::make_shared<SimpleSkill>(kGuardMaster, 1, 0), hero, {*master}, nullptr);
    return;
  }
  UseSkillCheck(hero, enemys, teammates, ChooseSkill(hero, enemys, teammates));
}

void AI_CockKing::AutoSkill(Hero* hero) {
  const auto enemys = Enemies(hero), teammates = Teammates(hero);
  // The count includes the boss itself: with three living teammates beside it the total is 4 and
  // it calls chicks, with four it is 5 and it fights normally.
  if (teammates.size() > 4) {
    UseSkillCheck(hero, enemys, teammates, ChooseSkill(hero, enemys, teammates));
    return;
  }
  Execute(std::make_shared<SimpleSkill>(kCallChicks, 1, 0), hero, teammates, nullptr);
}

// These rows hold no skill: the kind is followed directly by the four cells, so the footprint
// starts at index 1, not 2 as for the guardians.
AI_DarkMage::AI_DarkMage()
    : wedgets{{"左手", {17, 16, 17, 22, 23}},
              {"右手", {17, 12, 13, 18, 19}},
              {"左脚", {18, 4, 5, 10, 11}},
              {"右脚", {18, 0, 1, 6, 7}}} {}

void AI_DarkMage::AutoSkill(Hero* hero) {
  const auto enemys = Enemies(hero), teammates = Teammates(hero);
  for (const auto& [name, entry] : wedgets) {
    // Only the living are in `teammates`, so a limb that has fallen counts as missing and is
    // called again.
    const bool standing =
        std::any_of(teammates.begin(), teammates.end(), [&](Hero* t) { return t->HeroInfo->Job == name; });
    if (standing) continue;
    Fight().AddHeroInFighting(SummonRecord(*hero, name, entry[0], {entry.begin() + 1, entry.end()}), hero, 1);
    Execute(std::make_shared<SimpleSkill>(kCallLimbs, 1, 0), hero, enemys, nullptr);
    // One limb per turn: if 左手 and 右脚 are both missing, 左手 is called now and 右脚 on the next turn.
    // The bolt is cast only while all four stand.
    return;
  }
  UseSkillCheck(hero, enemys, teammates, std::make_shared<SimpleSkill>(kDarkBolt, 1, 0));
}

void AI_MonkeyKing_LL::AutoSkill(Hero* hero) {
  const auto enemys = Enemies(hero), teammates = Teammates(hero);
  const std::vector<Hero*>& side = OnPlayerSide(hero) ? Fight().HeroList : Fight().HeroList2;
  // Stays empty when no 猴王 is on this side, and value_or then keeps the fighter as it is.
  std::optional<bool> kingDown;
  for (Hero* h : side)
    if (h && h->HeroInfo->Job == "猴王") kingDown = h->IsDie;
  if (kingDown.value_or(false)) {
    const HeroInfo& was = *hero->HeroInfo;
    HeroInfoSimple spec;
    spec.Id = was.Id;
    spec.JobId = kMonkeyKingJob;
    spec.Level = was.Level;
    spec.Name = was.Name;
    spec.Position = was.Position;
    auto king = JobInfo::JobTranslate(spec);
    auto skills = std::make_shared<SkillList>();
    for (const auto& s : *king->Skills)
      if (s) skills->push_back(std::make_shared<SimpleSkill>(*s));
    king->Skills = skills;
    // The figure stays where it stands, so its record keeps the cells it takes.
    king->Position = was.Position;
    king->Job = "猴王";
    king->Name = "猴王";
    // `was` refers into the record replaced here, which may be freed by the assignment, so
    // everything needed from it has been read above.
    hero->HeroInfo = king;
    if (hero->Name_txt) hero->Name_txt->SetText("猴王");
  }
  // ChooseSkill reads the record anew, so a fighter changed above already uses its new skills this
  // turn.
  UseSkillCheck(hero, enemys, teammates, ChooseSkill(hero, enemys, teammates));
}

void AI_World::AutoSkill(Hero* hero) {
  const auto enemys = Enemies(hero), teammates = Teammates(hero);
  UseSkillCheck(hero, enemys, teammates, ChooseSkill(hero, enemys, teammates));
  // The count is taken before the increment: the first turn has n = 0 and announces 9, the tenth
  // has n = 9, announces 0 and adds a bolt to its normal skill. On the eleventh the boss dies and
  // the battle is ended.
  const int n = flag++;
  if (n == 9) {
    Announce(hero, "倒计时" + std::to_string(9 - n));
    UseSkillCheck(hero, enemys, teammates, std::make_shared<SimpleSkill>(kDarkBolt, 1, 0));
  } else if (n == 10) {
    Announce(hero, "叮~" + std::to_string(9 - n));
    hero->SetDie(true);
    Fight().FightOver();
  } else {
    Announce(hero, "倒计时" + std::to_string(9 - n));
  }
}

BossPlay BossPlayOf(std::string_view job) {
  BossPlay play;
  // Reading the bosses' own tables keeps this answer in step with what they call. Repeats are
  // kept: 黑手 gives kind 21 four times and skills 85 to 88.
  const auto called = [&](const std::vector<std::pair<std::string, std::vector<int>>>& table, bool withSkill) {
    for (const auto& [name, entry] : table) {
      if (entry.empty()) continue;
      play.kinds.push_back(entry[0]);
      if (withSkill && entry.size() > 1) play.skills.push_back(entry[1]);
    }
  };
  if (job == "鸡中霸王") {
    play.skills = {kCallChicks};
  } else if (job == "大黄") {
    play.skills = {kGuardMaster};
  } else if (job == "黑手") {
    called(AI_BlackHand().kings, true);
  } else if (job == "黑暗大法师") {
    play.skills = {kDarkBolt, kCallLimbs};
    // `false` because the second number of a limb's row is a cell: 左手 would otherwise report 16 as
    // a skill.
    called(AI_DarkMage().wedgets, false);
  } else if (job == "猴王候补") {
    play.kinds = {kMonkeyKingJob};
  }
  return play;
}

}  // namespace xh
