// The effects that change HP and MP, move action bars, age people, lengthen or end buffs, kill, revive, use an
// item, play a sound or show a particle effect.
#include <algorithm>
#include <iterator>

#include "battle/buffs/buff_manager.h"
#include "battle/fight/battle_items.h"
#include "battle/fight/fight_manager.h"
#include "battle/fight/hero.h"
#include "battle/skills/effects/effect_feedback.h"
#include "battle/skills/effects/skill_effects.h"
#include "core/feedback/particles.h"
#include "core/feedback/sounds.h"
#include "core/registries/people.h"
#include "platform/io/log.h"
#include "platform/scene/engine.h"
#include "platform/widgets/theme.h"

namespace xh {
namespace {

// Kill hands this to the ordinary hurt operation as damage and does not set the fallen state
// itself.
constexpr int kKillDamage = 9999999;

// Used by the Check methods alone. CheckSkill catches the SkillError and files it under the skill
// and step, so the message needs to name only the value and the reason.
[[noreturn]] void Refuse(std::string_view value, const std::string& what) {
  throw SkillError("参数 \"" + std::string(value) + "\"：" + what);
}

/// The HP change and the MP change differ only in these.
struct ChangeRow {
  const char* debugLine;
  // Decides three things: which key means the maximum, where a custom name is searched for, and
  // which FightManager operation applies the amount.
  bool mp;
};

class ChangeHpMp : public ISkillEffect {
 public:
  explicit ChangeHpMp(ChangeRow row) : row_(row) {}

  void SkillEffect(const std::string& value, SkillMsg& msg, Cells) const override {
    log::Debug(row_.debugLine);
    EffectiveAttributes(msg.From);
    // Parsed before anything changes, so a string that cannot be read throws with no fighter
    // healed.
    const HealParams p = HealParams::Parse(value);
    const std::vector<Hero*> receivers = HealReceivers(p, msg, row_.mp);
    if (p.scope == HealScope::myteam && !row_.mp) {
      log::Debug(std::to_string(receivers.size()));
      for (Hero* h : receivers) log::Debug("-" + h->HeroInfo->Name);
    }
    for (Hero* h : receivers) {
      // Worked out anew for each receiver because baseTarget changes whose attributes count. With
      // key "hp" and weight 0.1, a caster of 1000 maximum HP gives everyone 100, while baseTarget
      // gives a receiver of 500 maximum HP 50.
      const auto base = EffectiveAttributes(p.baseTarget ? h : msg.From);
      // The cast drops the fraction towards zero: weight 0.25 of 150 is 37.5 and becomes 37.
      const int amount = static_cast<int>(HealValueOf(*base, p.key, p.weight, row_.mp));
      if (row_.mp)
        FightManager::Instance->HealHeroMp(h, amount);
      else
        FightManager::Instance->HealHero(h, amount);
    }
  }

  void Check(std::string_view value) const override {
    const HealParams p = HealParams::Parse(value);
    if (p.scope == HealScope::other) Refuse(value, "不认识的范围 \"" + p.scopeWord + "\"");
    // The key must fit the effect: "mp" is refused for an HP change, as "hp" is for an MP change,
    // because HealValueOf would turn either into 0.
    if (p.key != (row_.mp ? "mp" : "hp") && p.key != "ad" && p.key != "ap" && p.key != "v")
      Refuse(value, "不认识的依据 \"" + p.key + "\"");
  }

 private:
  ChangeRow row_;
};

class ActionSilder : public ISkillEffect {
 public:
  void SkillEffect(const std::string& value, SkillMsg& msg, Cells) const override {
    EffectiveAttributes(msg.From);
    // Read once ahead of the loop, so either every target is moved by the same amount or, on a bad
    // number, none is.
    const float amount = ParseDecimalParam(value, "行动条增量");
    for (Hero* t : msg.Target) t->AddActionSilder(amount);
  }
  void Check(std::string_view value) const override { ParseDecimalParam(value, "行动条增量"); }
};

class AddAge : public ISkillEffect {
 public:
  void SkillEffect(const std::string& value, SkillMsg& msg, Cells) const override {
    EffectiveAttributes(msg.From);
    const int years = ParseWholeParam(value, "年数");
    for (Hero* t : msg.Target) {
      // The years go onto the registry's person, found by id, and not onto the fighter's battle
      // record. A fighter without such a person is passed over and shows no text.
      const auto person = NpcInfoListMg::GetNpcInfo(t->HeroInfo->Id);
      if (!person) continue;
      person->Age += years;
      ShowOver(t, "寿命减少" + std::to_string(years), "grey", TextHudType::fly);
    }
  }
  void Check(std::string_view value) const override { ParseWholeParam(value, "年数"); }
};

// Gives no new buff: it doubles the CurrNum of one that a living target already holds, so 3
// becomes 6 and 0 stays 0. A target without the buff is left alone, and one listed twice is
// doubled twice.
class AddBuff : public ISkillEffect {
 public:
  void SkillEffect(const std::string& value, SkillMsg& msg, Cells) const override {
    const int id = ParseWholeParam(value, "状态编号");
    // Comes after the parse, so a bad id throws even when no buff manager exists.
    if (!BuffManager::Instance) return;
    for (Hero* t : msg.Target)
      if (!t->IsDie)
        if (IBuffer* b = BuffManager::Instance->GetBufferFromHero(t, id)) b->CurrNum *= 2;
  }
  void Check(std::string_view value) const override { ParseWholeParam(value, "状态编号"); }
};

class RemoveBuff : public ISkillEffect {
 public:
  void SkillEffect(const std::string& value, SkillMsg& msg, Cells) const override {
    const RemoveBuffParams p = RemoveBuffParams::Parse(value);
    if (!BuffManager::Instance) return;
    std::vector<Hero*> candidates;
    switch (p.scope) {
      case RemoveBuffParams::Scope::source:
        candidates = {msg.From};
        break;
      case RemoveBuffParams::Scope::target:
        candidates = msg.Target;
        break;
      case RemoveBuffParams::Scope::myteam:
        candidates = FightManager::Instance->HeroList;
        break;
      case RemoveBuffParams::Scope::enemyteam:
        candidates = FightManager::Instance->HeroList2;
        break;
      // An unknown scope leaves the candidates empty, so the loop below has nothing to do.
      case RemoveBuffParams::Scope::other:
        break;
    }
    BuffManager& buffs = *BuffManager::Instance;
    for (Hero* c : candidates) {
      if (c->IsDie) continue;
      // The lookup by id serves the single mode alone; the other modes choose from the held list,
      // and BuffsToEnd ignores the null passed here.
      IBuffer* found = p.mode == RemoveBuffParams::Mode::single ? buffs.GetBufferFromHero(c, p.buffId) : nullptr;
      // Only marked: the buff engine runs the exits and removes them on its next tick.
      for (IBuffer* b : BuffsToEnd(p, found, buffs.GetHeroBuffs(c))) b->IsOver = true;
    }
  }
  void Check(std::string_view value) const override {
    const RemoveBuffParams p = RemoveBuffParams::Parse(value);
    if (p.scope == RemoveBuffParams::Scope::other) Refuse(value, "不认识的范围 \"" + p.scopeWord + "\"");
    if (p.mode == RemoveBuffParams::Mode::other) Refuse(value, "不认识的方式 \"" + p.modeWord + "\"");
  }
};

// An empty value strikes each target and "myself" strikes the caster. Any other word does nothing
// in battle, which is why Check refuses it.
class Kill : public ISkillEffect {
 public:
  void SkillEffect(const std::string& value, SkillMsg& msg, Cells) const override {
    EffectiveAttributes(msg.From);
    if (value.empty())
      for (Hero* t : msg.Target) FightManager::Instance->SetHeroGetHurt(msg.From, t, kKillDamage);
    else if (value == "myself")
      FightManager::Instance->SetHeroGetHurt(msg.From, msg.From, kKillDamage);
  }
  void Check(std::string_view value) const override {
    if (!value.empty() && value != "myself") Refuse(value, "只能为空或 myself");
  }
};

// Brings back fallen targets with 1 HP and no MP, written straight to the record instead of going
// through HealHero. A living target keeps its HP and MP and merely gets a red text, if there is a
// TextHud to show it.
class Revive : public ISkillEffect {
 public:
  void SkillEffect(const std::string&, SkillMsg& msg, Cells) const override {
    EffectiveAttributes(msg.From);
    for (Hero* t : msg.Target) {
      if (t->IsDie) {
        t->SetDie(false);
        t->HeroInfo->CurrentHp = 1;
        t->HeroInfo->CurrentMp = 0;
      } else if (TextHud::Instance) {
        TextHud::Instance->Show(std::string("目标还没挂"), t->ScreenPosition(), 3, Theme::Get("red"), TextHudType::fly);
      }
    }
  }
  void Check(std::string_view) const override {}
};

class UseItem : public ISkillEffect {
 public:
  void SkillEffect(const std::string&, SkillMsg& msg, Cells) const override {
    EffectiveAttributes(msg.From);
    // The item comes from the message, not from the step's parameter, so there is nothing in the
    // parameter for Check to examine. The item operation runs once for each target.
    for (Hero* t : msg.Target) UseItemForHeroInFighting(msg.From, t, msg.value);
  }
  void Check(std::string_view) const override {}
};

class Music : public ISkillEffect {
 public:
  void SkillEffect(const std::string& value, SkillMsg& msg, Cells) const override {
    EffectiveAttributes(msg.From);
    const int clip = ParseWholeParam(value, "音效");
    if (AudioManager::Instance) AudioManager::Instance->Play(clip);
  }
  void Check(std::string_view value) const override {
    const int clip = ParseWholeParam(value, "音效");
    // The number is an index into kClips, so its size is already out of range: with 3 clips, 0 to
    // 2 pass. The range is tested only here; SkillEffect hands on the number as parsed.
    if (clip < 0 || clip >= static_cast<int>(std::size(AudioManager::kClips)))
      Refuse(value, "没有这个音效（0 到 " + std::to_string(std::size(AudioManager::kClips) - 1) + "）");
  }
};

// The whole value is the particle's name, shown once at each target's place on the screen. Without
// a ParticleManager the step does nothing.
class PlayParticle : public ISkillEffect {
 public:
  void SkillEffect(const std::string& value, SkillMsg& msg, Cells) const override {
    log::Debug("执行攻击特效");
    EffectiveAttributes(msg.From);
    if (!ParticleManager::Instance) return;
    for (Hero* t : msg.Target) ParticleManager::Instance->ShowParticle(value, t->ScreenPosition(), 1);
  }
  void Check(std::string_view value) const override {
    if (value.empty()) Refuse(value, "没有特效名");
  }
};

}  // namespace

// With key "ad", 80 attack damage and weight 1.5 this gives 120. Key "v" ignores the attributes
// and returns 1.5 itself, which ChangeHpMp then cuts to 1. The result stays a float so that the
// caller truncates once, at the end.
float HealValueOf(const HeroInfo& a, std::string_view key, float weight, bool mp) {
  if (key == (mp ? "mp" : "hp")) return static_cast<float>(mp ? a.MaxMp : a.MaxHp) * weight;
  if (key == "ad") return static_cast<float>(a.AttackDamage) * weight;
  if (key == "ap") return static_cast<float>(a.AttackPower) * weight;
  if (key == "v") return weight;
  return 0;
}

// The team scopes ask FightManager for living fighters, relative to the caster. The scopes myself
// and target return their fighters without looking at IsDie.
std::vector<Hero*> HealReceivers(const HealParams& p, const SkillMsg& msg, bool mp) {
  Hero* caster = msg.From;
  switch (p.scope) {
    case HealScope::myself:
      return {caster};
    case HealScope::target:
      return msg.Target;
    case HealScope::myteam:
      return FightManager::Instance->GetLivingHerosFromMyTeam(caster);
    case HealScope::enemyteam:
      return FightManager::Instance->GetLivingHerosFromEnemyTeam(caster);
    case HealScope::custom: {
      Object* found = nullptr;
      if (mp) {
        // An MP change searches the whole engine for the name. An HP change looks only at direct
        // children of the caster's own parent, so the same name can reach a fighter in one case
        // and nobody in the other.
        found = Engine::Get().Find(p.custom);
      } else if (Object* parent = caster->object().parent()) {
        for (const auto& child : parent->children())
          if (child->name() == p.custom) {
            // The first child of that name wins; later ones with the same name are not reached.
            found = child.get();
            break;
          }
      }
      // No fighter of that name: the change reaches nobody.
      Hero* h = found ? found->GetComponent<Hero>() : nullptr;
      if (h) return {h};
      return {};
    }
    case HealScope::other:
      break;
  }
  return {};
}

// The pointers returned still belong to the held list, so they are good only while it keeps those
// buffs. For example, of a clearable plus, a permanent weaken and a clearable weaken, mode weaken
// returns just the last.
std::vector<IBuffer*> BuffsToEnd(const RemoveBuffParams& p, IBuffer* found, const BuffList& held) {
  // A buff without a SkillBuff has no flags to read and counts as untouchable in every mode,
  // single included.
  const auto touchable = [](const IBuffer& b) { return b.SkillBuff && b.SkillBuff->CanClear && !b.SkillBuff->Forever; };
  std::vector<IBuffer*> out;
  if (p.mode == RemoveBuffParams::Mode::single) {
    if (found && touchable(*found)) out.push_back(found);
    return out;
  }
  for (const auto& b : held) {
    if (!b || !touchable(*b)) continue;
    // Mode all needs no definition, but plus and weaken read the type from Def, so a buff lacking
    // one matches neither. An unknown mode matches nothing.
    const bool match = p.mode == RemoveBuffParams::Mode::all ||
                       (b->Def && p.mode == RemoveBuffParams::Mode::plus && b->Def->BuffType == BuffType::plus) ||
                       (b->Def && p.mode == RemoveBuffParams::Mode::weaken && b->Def->BuffType == BuffType::weaken);
    if (match) out.push_back(b.get());
  }
  return out;
}

// These names are what a skill file writes as a step's effect. Renaming one here makes CheckSkill
// report every step that still uses the old name. HP and MP share one class and differ by their
// row.
void RegisterOtherEffects() {
  RegisterSkillEffect("SE_Hp", std::make_unique<ChangeHpMp>(ChangeRow{"执行生命更改效果", false}));
  RegisterSkillEffect("SE_Mp", std::make_unique<ChangeHpMp>(ChangeRow{"执行法力值更改效果", true}));
  RegisterSkillEffect("SE_ActionSilder", std::make_unique<ActionSilder>());
  RegisterSkillEffect("SE_AddAge", std::make_unique<AddAge>());
  RegisterSkillEffect("SE_AddBuff", std::make_unique<AddBuff>());
  RegisterSkillEffect("SE_RemoveBuff", std::make_unique<RemoveBuff>());
  RegisterSkillEffect("SE_Kill", std::make_unique<Kill>());
  RegisterSkillEffect("SE_Revive", std::make_unique<Revive>());
  RegisterSkillEffect("SE_UseItem", std::make_unique<UseItem>());
  RegisterSkillEffect("SE_Music", std::make_unique<Music>());
  RegisterSkillEffect("SE_PlayParticle", std::make_unique<PlayParticle>());
}

}  // namespace xh
