// Using a consumable outside battle. Each key of the effect string has one handler in a table; a handler
// answers how the use goes on: the count to remove so far stays or is replaced, or the use stops at once.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/people.h"
#include "core/registries/ports.h"
#include "core/registries/registry_error.h"
#include "core/registries/tables.h"
#include "core/rules/balance.h"
#include "items/effects/effect_string.h"
#include "items/knapsack.h"
#include "items/ports.h"
#include "platform/io/log.h"
#include "platform/io/random.h"

namespace xh {
namespace {

constexpr char kKnown[] = "已经学会这个技能了";
constexpr char kLearnt[] = "学习成功！";
constexpr char kFull[] = "不能学习更多了";
constexpr char kMaxLevel[] = "已达最大等级";
constexpr char kShort[] = "还差{}个可以使用";

/// The youngest a person grows by the "life" entry; a married person or one with child stops at adulthood.
constexpr int kYoungestAge = 16;
constexpr int kAdultAge = EnvironmentSetting::Intimacy_minAge;

struct Use {
  HeroInfo& a;
  HeroInfo& b;
  const Consumable& entry;          // A's bag entry: its Num is the books A holds
  std::shared_ptr<NpcInfo> person;  // B's living person, or null
};

/// What an entry leaves of the use: Keep leaves the count, Count replaces it, Stop ends the use with nothing removed.
struct Outcome {
  enum Kind { Keep, Count, Stop } kind = Keep;
  int count = 0;
};
constexpr Outcome kKeep{Outcome::Keep, 0};
constexpr Outcome kStop{Outcome::Stop, 0};
constexpr Outcome Counted(int n) { return {Outcome::Count, n}; }

void Toast(const std::string& text) {
  if (ItemPorts::Toast)
    ItemPorts::Toast(text);
  else
    log::Info(text);
}

bool IsPlayerCharacter(const HeroInfo& hero) {
  return !GlobalData::Data.Heros.empty() && GlobalData::Data.Heros.front() == hero.Id;
}

SkillList& SkillsOf(HeroInfo& hero) {
  if (!hero.Skills) hero.Skills = std::make_shared<SkillList>();
  return *hero.Skills;
}

int BaseRaceOf(int raceId) {
  // A person of an unregistered race rolls faces as base race 0, which every face list has.
  try {
    return RaceInfo::GetRace(raceId)->BaseRaceId;
  } catch (const RegistryError&) {
    return 0;
  }
}

Outcome LearnSkill(Use& u, const EffectEntry& e) {
  if (HeroInfo::CheckHaveSkillOrNot(u.b, e.whole)) {
    Toast(kKnown);
    return kStop;
  }
  auto& skills = SkillsOf(u.b);
  if (int(skills.size()) >= GlobalData::MaxSkillNum) {
    Toast(kFull);
    return kStop;
  }
  skills.push_back(std::make_shared<SimpleSkill>(e.whole, 1, 0));
  Toast(kLearnt);
  return Counted(1);
}

Outcome LevelUp(Use& u, const EffectEntry&) {
  int64_t level = u.b.Level;
  const int64_t books = u.entry.Num;
  if (level >= DataConfig::MaxLevel) {
    Toast(kMaxLevel);
    return kKeep;
  }
  if (books < level) {
    if (IsPlayerCharacter(u.a)) Toast(fmt::format(kShort, level - books));
    return kKeep;
  }
  // Raising level L to L + 1 costs L books; one use climbs as far as the books pay.
  int64_t used = 0;
  while (used + level <= books && level < DataConfig::MaxLevel) {
    used += level;
    ++level;
  }
  u.b.Level = int(level);
  return Counted(int(used));
}

Outcome ChangeFate(Use& u, const EffectEntry& e) {
  if (!u.person) return kStop;
  HeroInfoListMg::ChangeFate(u.b, e.whole);
  return Counted(1);
}

Outcome ChangeRace(Use& u, const EffectEntry& e) {
  if (!u.person) return kStop;
  HeroInfoListMg::ChangeRace(u.b, e.whole);
  if (ItemPorts::ChangeRaceFace) ItemPorts::ChangeRaceFace(*u.person, RaceInfo::GetRace(e.whole)->BaseRaceId);
  return Counted(1);
}

Outcome Forget(Use& u, const EffectEntry& e) {
  if (e.whole != 1) SkillsOf(u.b).clear();
  return Counted(1);
}

Outcome Heal(Use& u, const EffectEntry& e) {
  log::Debug(u.b.Name + "治疗伤势");
  if (!u.person) return kStop;
  if (!ItemPorts::Heal) {
    log::Warn("没有接上人物模拟，无法治疗伤势");
    return kStop;
  }
  ItemPorts::Heal(*u.person, e.whole);
  return Counted(1);
}

// The three entries on the person alone are passed over for a hero without a living person.

Outcome SwitchSex(Use& u, const EffectEntry&) {
  if (!u.person) return kKeep;
  NpcInfo& p = *u.person;
  p.Sex = p.Sex == 0 ? 1 : 0;
  std::optional<std::vector<int>> faces;
  if (ItemPorts::RandomFace) faces = ItemPorts::RandomFace(p.Sex, BaseRaceOf(p.Race));
  p.Faces = faces ? std::move(*faces) : std::vector<int>(10, 0);
  if (RegistryPorts::FaceValue) p.FaceValue = RegistryPorts::FaceValue(p.Faces);
  if (auto couple = NpcRelativeNet::GetCouple(p.Id)) couple->relation = RelationKind::friend_;
  TalentInfoListMg::SetNpcinfo(p);
  return Counted(1);
}

Outcome NewCharacter(Use& u, const EffectEntry&) {
  if (!u.person) return kKeep;
  u.person->Character = Random::Range(-1, 2);
  return Counted(1);
}

Outcome GrowYounger(Use& u, const EffectEntry& e) {
  if (!u.person) return kKeep;
  NpcInfo& p = *u.person;
  const bool bound = NpcRelativeNet::GetCouple(p.Id) || (ItemPorts::WithChild && ItemPorts::WithChild(p));
  const int floor = std::min(p.Age, bound ? kAdultAge : kYoungestAge);
  p.Age = int(std::max<int64_t>(floor, int64_t(p.Age) - e.whole));
  return Counted(1);
}

using Handler = Outcome (*)(Use&, const EffectEntry&);
struct KeyHandler {
  EffectKey key;
  Handler handler;
};
constexpr KeyHandler kHandlers[] = {
    {EffectKey::skill, LearnSkill}, {EffectKey::exp, LevelUp},
    {EffectKey::fate, ChangeFate},  {EffectKey::race, ChangeRace},
    {EffectKey::forget, Forget},    {EffectKey::heal, Heal},
    {EffectKey::sex, SwitchSex},    {EffectKey::character, NewCharacter},
    {EffectKey::life, GrowYounger},
};

Handler HandlerOf(EffectKey key) {
  for (const auto& h : kHandlers)
    if (h.key == key) return h.handler;
  return nullptr;
}

}  // namespace

void Knapsack::HeroAUseItemForHeroB(HeroInfo& heroInfoA, HeroInfo& heroInfoB, int id) {
  if (!heroInfoA.ItemArray) return;
  std::shared_ptr<Consumable> found;
  for (const auto& c : heroInfoA.ItemArray->consumables)
    if (c && c->Id == id) {
      found = c;
      break;
    }
  if (!found) return;

  const EffectString effect = EffectString::Parse(found->Effect);
  Use use{heroInfoA, heroInfoB, *found, NpcInfoListMg::GetNpcInfo(heroInfoB.Id)};
  int count = 0;
  for (const auto& entry : effect.entries) {
    const Handler handler = HandlerOf(entry.key);
    if (!handler) continue;
    const Outcome out = handler(use, entry);
    if (out.kind == Outcome::Stop) return;
    if (out.kind == Outcome::Count) count = out.count;
  }
  RemoveItem(heroInfoA, id, 0, count);
}

}  // namespace xh
