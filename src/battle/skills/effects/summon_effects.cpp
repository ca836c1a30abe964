// The summoning effects: a summon on the picked cells, a flock of chicks over the free front cells, and the
// upgrade of a mechanical summon to its next form.
#include <string>

#include "battle/fight/fight_manager.h"
#include "battle/fight/hero.h"
#include "battle/skills/effects/skill_effects.h"
#include "core/registries/tables.h"

namespace xh {
namespace {

constexpr int kChickKind = 11, kChickMax = 24, kFlockCells = 12;
constexpr const char* kChickName = "小鸡";
constexpr const char* kMechaObject = "call_高达";

/// A summon's record: the monster kind at the caster's level, with its own skill entries so that its cooldowns
/// are its own.
std::shared_ptr<HeroInfo> SummonRecord(Hero* caster, const std::string& name, int kind) {
  HeroInfoSimple spec;
  spec.Id = -1;
  spec.Level = caster->HeroInfo->Level;
  spec.Name = name;
  spec.JobId = kind;
  return JobInfo::JobTranslate(spec);
}

class Call : public ISkillEffect {
 public:
  void SkillEffect(const std::string& value, SkillMsg& msg, Cells pots) const override {
    const CallParams p = CallParams::Parse(value);
    auto info = SummonRecord(msg.From, p.name, p.kind);
    info->Position.BlankIndex.clear();
    if (pots)
      for (const BlankObj& cell : *pots) info->Position.BlankIndex.push_back(cell.index);
    FightManager::Instance->AddHeroInFighting(info, msg.From, p.max);
  }
  void Check(std::string_view value) const override { CallParams::Parse(value); }
};

class CockKingCall : public ISkillEffect {
 public:
  void SkillEffect(const std::string&, SkillMsg& msg, Cells) const override {
    BlankFight& grid = FightManager::Instance->GridOf(msg.From);
    grid.InitPutBlank();
    for (int cell : ChickCells(msg.Target)) {
      // A cell of the dozen may still be taken: by a fighter that is down, or by a footprint that begins
      // elsewhere. A chick never stands on another figure.
      if (size_t(cell) >= grid.Blanks.size() || !grid.Blanks[size_t(cell)] || grid.Blanks[size_t(cell)]->IsUse)
        continue;
      auto info = SummonRecord(msg.From, kChickName, kChickKind);
      info->Position.AreaType = HeroAreaType::x1;
      info->Position.BlankIndex = {cell};
      FightManager::Instance->AddHeroInFighting(info, msg.From, kChickMax);
    }
  }
  void Check(std::string_view) const override {}
};

/// Each form of the mechanical summon and the one it becomes, with the HP the upgrade restores.
struct MechaStep {
  const char* from;
  const char* to;
  int kind;
  int heal;
};
constexpr MechaStep kMechaSteps[] = {{"高达", "高达-改", 4, 1500}, {"高达-改", "高达-MAX", 5, 2000}};

class MohistCall : public ISkillEffect {
 public:
  void SkillEffect(const std::string&, SkillMsg& msg, Cells) const override {
    Hero* caster = msg.From;
    EffectiveAttributes(caster);
    Object* parent = caster->object().parent();
    if (!parent) return;
    Hero* mecha = nullptr;
    for (const auto& child : parent->children())
      if (child->name().find(kMechaObject) != std::string::npos) {
        mecha = child->GetComponent<Hero>();
        break;
      }
    if (!mecha) return;
    for (const MechaStep& step : kMechaSteps) {
      if (mecha->HeroInfo->Job != step.from) continue;
      auto upgraded = SummonRecord(caster, step.to, step.kind);
      upgraded->CurrentHp = mecha->HeroInfo->CurrentHp;
      // It keeps standing where it stands: the grid's occupancy follows the old footprint.
      upgraded->Position = mecha->HeroInfo->Position;
      auto own = std::make_shared<SkillList>();
      for (const auto& s : *upgraded->Skills)
        if (s) own->push_back(std::make_shared<SimpleSkill>(*s));
      upgraded->Skills = own;
      mecha->HeroInfo = upgraded;
      mecha->SetInfo();
      FightManager::Instance->HealHero(mecha, step.heal);
      return;
    }
  }
  void Check(std::string_view) const override {}
};

}  // namespace

std::vector<int> ChickCells(const std::vector<Hero*>& targets) {
  std::vector<int> cells;
  for (int i = 0; i < kFlockCells; ++i) {
    bool taken = false;
    for (const Hero* t : targets) {
      const auto& idx = t->HeroInfo->Position.BlankIndex;
      if (!idx.empty() && idx.front() == i) taken = true;
    }
    if (!taken) cells.push_back(i);
  }
  return cells;
}

std::vector<int> SummonKinds(std::string_view effect, std::string_view value) {
  if (effect == "SE_Call") return {CallParams::Parse(value).kind};
  if (effect == "SE_CockKing_Call") return {kChickKind};
  if (effect == "SE_MohistCall") {
    std::vector<int> kinds;
    for (const MechaStep& step : kMechaSteps) kinds.push_back(step.kind);
    return kinds;
  }
  return {};
}

void RegisterSummonEffects() {
  RegisterSkillEffect("SE_Call", std::make_unique<Call>());
  RegisterSkillEffect("SE_CockKing_Call", std::make_unique<CockKingCall>());
  RegisterSkillEffect("SE_MohistCall", std::make_unique<MohistCall>());
}

}  // namespace xh
