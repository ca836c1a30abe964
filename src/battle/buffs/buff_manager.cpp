/*
 * Gives fighters their buffs, ages them and takes them away. SetHeroGetBuff either folds a gift
 * into a buff already held or files one new shared object in both HeroToBuff and the list of its
 * trigger time, which BuffHelper walks. Ending takes two steps: IsOver marks a buff, then
 * FixedUpdate runs its OnExit and has RemoveHeroBuff drop it from the lists. Halos are kept apart
 * and take no part in this cycle.
 */
#include "battle/buffs/buff_manager.h"

#include <algorithm>

#include "battle/fight/hero.h"
#include "core/global_data.h"
#include "core/rules/timer.h"
#include "platform/io/log.h"
#include "platform/scene/engine.h"

namespace xh {
namespace {

// Compared by address, since a fighter may hold several buffs with the same id, such as one
// attribute change from two skills.
bool Holds(const BuffList& list, const IBuffer* b) {
  return std::any_of(list.begin(), list.end(), [b](const auto& x) { return x.get() == b; });
}

void Erase(BuffList& list, const IBuffer* b) {
  std::erase_if(list, [b](const auto& x) { return x.get() == b; });
}

std::string NameOf(const IBuffer& b) { return b.Def ? b.Def->Name : std::string(); }

}  // namespace

// BuffHelper has no event that walks `alltime`; buffs filed there act through OnEnter, OnUpdate
// and OnExit.
HeroMap<BuffList>& BuffManager::TriggerList(BuffTirggerTime time) {
  switch (time) {
    case BuffTirggerTime::begin:
      return begin;
    case BuffTirggerTime::alltime:
      return alltime;
    case BuffTirggerTime::attack:
      return attack;
    case BuffTirggerTime::beAttack:
      return beAttack;
    case BuffTirggerTime::tryUseSkill:
      return onUseSkill;
    case BuffTirggerTime::action:
      return action;
    case BuffTirggerTime::beHeal:
      return beHeal;
    case BuffTirggerTime::kill:
      return kill;
  }
  throw SkillError("buff的触发时机 " + std::to_string(static_cast<int>(time)) + " 不存在");
}

// Removal and clearing go through this list. A new trigger map must be added here too, or removed
// buffs would go on being triggered from it.
std::vector<HeroMap<BuffList>*> BuffManager::AllLists() {
  return {&HeroToBuff, &alltime, &begin, &attack, &beAttack, &action, &onUseSkill, &beHeal, &kill};
}

// Asking for the registry loads it if need be, so a definition that cannot be read shows here and
// not at the first gift.
void BuffManager::Init() { BuffInfo::IdToBuff(); }

// Gives null for a null entry, an unknown buff id or an effect type for which MakeBuffer returns
// nothing.
std::unique_ptr<IBuffer> BuffManager::GetBuffer(std::shared_ptr<const SkillBuff> skillBuff) {
  if (!skillBuff) return nullptr;
  auto def = BuffInfo::GetBuff(skillBuff->Buff);
  if (!def) return nullptr;
  auto buff = MakeBuffer(def->EffectType);
  if (!buff) return nullptr;
  buff->Def = std::move(def);
  // Read out before the call: arguments are evaluated in no fixed order, so `skillBuff` could
  // already be moved from.
  const int num = skillBuff->BuffNum;
  const float time = skillBuff->BuffTime;
  buff->SetBuffInfo(std::move(skillBuff), num, time);
  return buff;
}

void BuffManager::SetHeroGetBuff(Hero* source, Hero* target, std::shared_ptr<const SkillBuff> skillBuff,
                                 std::shared_ptr<const Skill> skill) {
  if (!target || target->IsDie) return;
  log::Debug("来源：" + (source ? source->HeroInfo->Name : std::string()) + "   对象：" + target->HeroInfo->Name);
  std::shared_ptr<IBuffer> buff = GetBuffer(skillBuff);
  if (!buff) {
    log::Debug("SetHeroGetBuff -- buff is null");
    return;
  }
  BuffList& held = HeroToBuff[target];
  log::Debug("目标" + target->object().name());
  buff->From = source;
  buff->Target = target;
  buff->Forever = skillBuff->Forever;
  buff->Skill = skill;
  const double now = Timer::time();
  const Buff& def = *buff->Def;

  switch (def.EffectType) {
    case EffectType::Buffer_AttrChange:
    case EffectType::Buffer_Resist: {
      // The same skill's modifier from the same giver is renewed, not added twice.
      if (!skill) break;
      // A gift without a skill, as GiveById makes it, skips the search and is added as a buff of
      // its own. Renewal moves the end time and leaves the amount alone: given at 10 with a
      // MaxTime of 5 and again at 13, the buff ends at 18.
      bool renewed = false;
      for (const auto& b : held)
        if (b->Skill == skill && b->SkillBuff->BuffAddAttrType == skillBuff->BuffAddAttrType && b->From == source) {
          b->OverTime = now + buff->MaxTime;
          renewed = true;
        }
      if (renewed) return;
      break;
    }
    case EffectType::Buffer_multipleDamage_poison: {
      // Poison stacks per giver, whatever its id and skill.
      for (const auto& b : held)
        if (b->Def->EffectType == EffectType::Buffer_multipleDamage_poison && b->From == source) {
          // Three layers and a gift of two from the same giver make five, and the time starts
          // over. Another giver's poison becomes a separate buff.
          b->CurrNum += skillBuff->BuffNum;
          b->OverTime = now + buff->MaxTime;
          return;
        }
      break;
    }
    default:
      for (const auto& b : held)
        if (b->Def->Id == def.Id) {
          // Here the id alone decides, whoever the giver is, and the first giver stays in From.
          // `add` raises the count and leaves the time; `refresh` can lengthen the time but not
          // shorten it, so with 8 seconds left a 5 second gift changes nothing. Any other enter
          // type drops the gift.
          const BuffEnterType enter = b->Def->BuffEnterType;
          if (enter == BuffEnterType::add || enter == BuffEnterType::add_refresh) b->CurrNum += skillBuff->BuffNum;
          if ((enter == BuffEnterType::refresh || enter == BuffEnterType::add_refresh) &&
              b->OverTime < now + buff->MaxTime)
            b->OverTime = now + buff->MaxTime;
          return;
        }
      break;
  }

  // OnEnter comes last: it finds the buff filed with its count and end time set, and it may give
  // or take buffs itself, after which `held` may no longer be valid.
  held.push_back(buff);
  TriggerList(def.BuffTirggerTime)[target].push_back(buff);
  buff->CurrNum = skillBuff->BuffNum;
  buff->OverTime = now + buff->MaxTime;
  buff->OnEnter(source, {});
}

void BuffManager::SetHeroGetBuff(Hero* source, Hero* target, int buffid, float time) {
  GiveById(source, target, buffid, time, false);
}

void BuffManager::SetHeroGetBuff_Simple(Hero* source, Hero* target, int buffid) {
  GiveById(source, target, buffid, 1, true);
}

void BuffManager::GiveById(Hero* source, Hero* target, int buffid, float time, bool forever) {
  if (!target || target->IsDie || !BuffInfo::IdToBuff().Contains(buffid)) return;
  SetHeroGetBuff(source, target, EntryById(buffid, time, forever), nullptr);
}

// The reference points into the map, or to a shared empty list, so do not keep it while buffs are
// given or removed.
const BuffList& BuffManager::GetHeroBuffs(Hero* h) {
  static const BuffList none;
  if (auto it = HeroToBuff.find(h); it != HeroToBuff.end()) return it->second;
  log::Debug("GetHeroBuffs找不到");
  return none;
}

// The first match is the oldest one, and it may have ended already. The lists keep ownership.
IBuffer* BuffManager::GetBufferFromHero(Hero* h, int buffid) {
  auto it = HeroToBuff.find(h);
  if (it == HeroToBuff.end()) return nullptr;
  for (const auto& b : it->second)
    if (b->Def->Id == buffid) return b.get();
  return nullptr;
}

void BuffManager::RemoveHeroBuff(Hero* hero, IBuffer* buff) {
  if (!buff) return;
  log::Debug("移除" + NameOf(*buff));
  // The caller may be the buff itself: it stays alive until the call returns.
  std::shared_ptr<IBuffer> keep;
  if (auto it = HeroToBuff.find(hero); it != HeroToBuff.end())
    for (const auto& b : it->second)
      if (b.get() == buff) keep = b;
  // OnExit is not called here; FixedUpdate does that first. To end a buff together with its exit,
  // set IsOver instead, or an attribute buff's modifier stays in BuffHelper's sums.
  for (HeroMap<BuffList>* map : AllLists())
    if (auto it = map->find(hero); it != map->end()) Erase(it->second, buff);
}

void BuffManager::RemoveHeroBuffBaseBuffId(Hero* hero, int buffid) {
  RemoveHeroBuff(hero, GetBufferFromHero(hero, buffid));
}

void BuffManager::RemoveHeroRelatBuff(Hero* hero) {
  // Only marks them; the exits run in the next unpaused fixed step. A buff is met in two maps, and
  // marking it twice changes nothing.
  for (HeroMap<BuffList>* map : AllLists())
    if (auto it = map->find(hero); it != map->end())
      for (const auto& b : it->second)
        if (b->SkillBuff->CanClear) b->IsOver = true;
}

void BuffManager::RemoveHeroRelatBuff_RemoveHero(Hero* hero) {
  // The modifier sums in BuffHelper are not touched; RemoveHeroAttrBuff clears those.
  for (HeroMap<BuffList>* map : AllLists()) map->erase(hero);
}

void BuffManager::Refersh() {
  ExitList.clear();
  for (HeroMap<BuffList>* map : AllLists()) map->clear();
}

void BuffManager::AddHalo(Hero* hero, std::shared_ptr<const SkillBuff> skillbuff, std::shared_ptr<const Skill> skill) {
  // A halo gets no Target, no OnEnter and no place in HeroToBuff, so it is not updated or timed.
  // It works by being read in GetHeroAttribute.
  std::shared_ptr<IBuffer> halo = GetBuffer(std::move(skillbuff));
  if (!halo) return;
  halo->Skill = std::move(skill);
  halo->From = hero;
  auto it = std::find_if(Halos.begin(), Halos.end(), [hero](const auto& e) { return e.first == hero; });
  if (it == Halos.end()) it = Halos.insert(Halos.end(), {hero, {}});
  it->second.push_back(std::move(halo));
}

const BuffList* BuffManager::GetHaloFromHero(Hero* hero) const {
  for (const auto& [giver, list] : Halos)
    if (giver == hero) return &list;
  return nullptr;
}

void BuffManager::RemoveHaloFromHero(Hero* hero) {
  // The emptied slot stays, so the giver keeps its place in the order and GetHaloFromHero returns
  // an empty list instead of null.
  for (auto& [giver, list] : Halos)
    if (giver == hero) list.clear();
}

std::vector<IBuffer*> BuffManager::GetAllHalos() const {
  std::vector<IBuffer*> all;
  for (const auto& [giver, list] : Halos)
    for (const auto& h : list) all.push_back(h.get());
  return all;
}

void BuffManager::Awake() { Instance = this; }

void BuffManager::Start() { Init(); }

void BuffManager::FixedUpdate() {
  // Buffs stand still while a fighter acts.
  if (GlobalData::ActionPause) return;
  // The keys are copied because updates and exits may add or erase fighters in HeroToBuff, which
  // could break a walk over the map itself.
  std::vector<Hero*> heroes;
  heroes.reserve(HeroToBuff.size());
  for (const auto& [hero, list] : HeroToBuff) heroes.push_back(hero);
  for (Hero* hero : heroes) {
    // By position, the length read anew: a buff added during the walk is updated in the same pass.
    for (size_t i = 0;; ++i) {
      auto it = HeroToBuff.find(hero);
      if (it == HeroToBuff.end() || i >= it->second.size()) break;
      // Shared, so the buff survives its own removal during OnUpdate and can still be asked for
      // IsOver.
      std::shared_ptr<IBuffer> b = it->second[i];
      // An ended buff does nothing more but leave: a poison ended by its holder's fall hurts no body.
      if (!b->IsOver) Engine::Guard("buff的每步更新", [&] { b->OnUpdate(); });
      if (b->IsOver && !Holds(ExitList, b.get())) ExitList.push_back(b);
    }
    // Swapped out so that an exit that changes ExitList, for instance through Refersh, does not
    // disturb this walk.
    BuffList ended;
    ended.swap(ExitList);
    for (const auto& b : ended) {
      // An earlier exit may have taken it away already, through its own exit.
      const auto held = HeroToBuff.find(hero);
      if (held == HeroToBuff.end() || !Holds(held->second, b.get())) continue;
      // The buff is still in its lists while it exits and is taken out afterwards.
      Engine::Guard("buff的结束", [&] { b->OnExit(); });
      RemoveHeroBuff(hero, b.get());
    }
  }
}

void BuffManager::Describe(TypeBuilder<BuffManager>&) {}

bool Silenced(Hero* hero) {
  if (!BuffManager::Instance) return false;
  const auto& held = BuffManager::Instance->HeroToBuff;
  const auto it = held.find(hero);
  return it != held.end() && std::any_of(it->second.begin(), it->second.end(),
                                         [](const auto& b) { return b->Def && b->Def->Name == kSilenceBuffName; });
}

}  // namespace xh
