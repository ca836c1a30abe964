// The dealings of the person panel. Each one walks its gates in a fixed order; the first gate that holds answers
// with a dialogue script or a floating text and ends the dealing. The monthly flags, the energy and every
// exchange of items live here, so that a refusal never leaves half an effect behind.
#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "battle/grid/blank_fight.h"
#include "core/feedback/toast.h"
#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/map_factory.h"
#include "core/registries/people.h"
#include "core/rules/balance.h"
#include "items/knapsack.h"
#include "items/panels/bag_panel.h"
#include "platform/io/log.h"
#include "platform/io/random.h"
#include "platform/scene/engine.h"
#include "story/people/npc_object_panel.h"
#include "story/people/people_ports.h"
#include "story/people/person_words.h"
#include "story/scene/scene_pos_manager.h"
#include "world/life/life_record.h"
#include "world/sim/condition.h"
#include "world/sim/npc_manager.h"
#include "world/sim/people_lookup.h"

namespace xh {
namespace {

using ES = EnvironmentSetting;
constexpr int kFlagCount = 7;

/// The pair's record; a pair that never met gets a neutral one.
NpcRelative& Pair(const NpcInfo& a, const NpcInfo& b) { return *NpcRelativeNet::GetNpcRelative(a.Id, b.Id); }

void AddAffinity(const NpcInfo& a, const NpcInfo& b, int value) { NpcRelativeNet::SetRelatValue(a.Id, b.Id, value); }

/// The same entry in the player character's record and then in the person's. The place is where the player
/// stands: the player character's own record keeps the place it was made at, not the player's walk.
void Record(LifeKind kind, NpcInfo& player, NpcInfo& person) {
  const auto& d = GlobalData::Data;
  AppendExperience(player, person, LifeEntry::Now(kind, d.sceneId, d.scenePotId, player.Id, person.Id));
}

/// An answer that may change how the person stands to the player: the script, then the card filled anew.
void Answer(NpcObjectPanel& panel, const std::shared_ptr<NpcInfo>& person, const char* key) {
  panel.StartDialog(key);
  panel.Init(person);
}

int QualityOf(const Item& item) { return static_cast<int>(item.Quality); }

bool IsPieceKind(const Item& item) { return item.ItemType == ItemType::Equipment || item.ItemType == ItemType::Weapon; }

/// The bag's own typed record of an entry, found by identity; null when the entry is not in that list.
template <class T>
std::shared_ptr<T> Find(const std::vector<std::shared_ptr<T>>& list, const Item& entry) {
  for (const auto& e : list)
    if (static_cast<const Item*>(e.get()) == &entry) return e;
  return nullptr;
}

/// What left a bag: its id and count, and for a worn kind its instance number and special attributes.
struct Taken {
  int id = 0, count = 0;
  bool piece = false;
  int index = -1;
  std::string attr;
  explicit operator bool() const { return count > 0; }
};

/// Takes `count` units of the entry out of the giver's bag (a worn kind's instance whole). Nothing is taken
/// when the bag no longer holds the entry, or holds fewer: the popup may show an entry that a press before has
/// used up.
Taken Take(HeroInfo& giver, const std::shared_ptr<Item>& item, int count) {
  if (!item || !giver.ItemArray || count <= 0) return {};
  ItemArray& bag = *giver.ItemArray;
  const auto piece = [&](const auto& p) -> Taken {
    if (!Knapsack::RemoveItem(giver, p->Id, p->Index, 1)) return {};
    return {p->Id, 1, true, p->Index, p->SpecialAttr};
  };
  if (auto e = Find(bag.equipments, *item)) return piece(e);
  if (auto w = Find(bag.weapons, *item)) return piece(w);
  bool removed = false;
  if (auto c = Find(bag.consumables, *item))
    removed = Knapsack::RemoveItem(giver, c, count);
  else if (auto m = Find(bag.materials, *item))
    removed = Knapsack::RemoveItem(giver, m, count);
  else if (auto i = Find(bag.Items, *item))
    removed = Knapsack::RemoveItem(giver, i, count);
  if (!removed) return {};
  return {item->Id, count, false, -1, {}};
}

/// Puts into the receiver's bag what Take removed: a worn kind's instance keeps its number and attributes.
std::shared_ptr<Item> Put(HeroInfo& receiver, const Taken& taken) {
  if (!taken.piece) return Knapsack::AddItem(receiver, taken.id, taken.count, -1);
  const auto keepAttr = [&](auto added) -> std::shared_ptr<Item> {
    if (added) added->SpecialAttr = taken.attr;
    return added;
  };
  if (Knapsack::GetEquipment(taken.id))
    return keepAttr(Knapsack::SetPlayerGetEquipment(receiver, taken.id, taken.index));
  return keepAttr(Knapsack::SetPlayerGetWeapon(receiver, taken.id, taken.index));
}

bool Holds(HeroInfo& hero, const Item& entry) {
  if (!hero.ItemArray) return false;
  const ItemArray& bag = *hero.ItemArray;
  return Find(bag.Items, entry) || Find(bag.consumables, entry) || Find(bag.equipments, entry) ||
         Find(bag.weapons, entry) || Find(bag.materials, entry);
}

/// One unit from the giver to the receiver; the entry the receiver got, or null when nothing moved.
std::shared_ptr<Item> MoveOne(HeroInfo& giver, HeroInfo& receiver, const std::shared_ptr<Item>& item) {
  const Taken taken = Take(giver, item, 1);
  return taken ? Put(receiver, taken) : nullptr;
}

/// The chance out of 100 that a theft is caught.
int TheftChance(const NpcInfo& player, const HeroInfo& playerHero, const HeroInfo& personHero, RelationKind kind,
                const Item& item) {
  int sum = player.FaceValue <= ES::FaceValue_Bad || player.FaceValue >= ES::FaceValue_Good ? 20 : 10;
  if (playerHero.Level < personHero.Level) sum += 10;
  sum += QualityOf(item) * 10;
  static constexpr std::array<std::pair<RelationKind, int>, 6> byKind{{{RelationKind::none, 20},
                                                                       {RelationKind::parent, -10},
                                                                       {RelationKind::peer, -10},
                                                                       {RelationKind::friend_, -10},
                                                                       {RelationKind::couple, -10},
                                                                       {RelationKind::enemy, 40}}};
  for (const auto& [k, add] : byKind)
    if (k == kind) sum += add;
  return sum;
}

bool Liked(const Item& item) {
  return (item.ItemType == ItemType::Consumable || item.ItemType == ItemType::Material) &&
         std::ranges::find(ES::NpcItemsForLike, item.Id) != ES::NpcItemsForLike.end();
}

/// The people a dealing needs: the player character and the person shown, both with hero records. Null members
/// mean that the dealing cannot take place (no person shown, or the player character is the person).
struct Parties {
  std::shared_ptr<NpcInfo> player, person;
  std::shared_ptr<HeroInfo> playerHero, personHero;
  explicit operator bool() const { return player && person && playerHero && personHero && player != person; }
};

Parties PartiesOf(const std::shared_ptr<NpcInfo>& person) {
  Parties p{GlobalData::GetMasterNpc(), person, nullptr, nullptr};
  if (p.player) p.playerHero = HeroInfoListMg::GetHeroInfo(p.player->Id);
  if (p.person) p.personHero = HeroInfoListMg::GetHeroInfo(p.person->Id);
  return p;
}

Main_KnapsackPanel* PlayerBag(Handle<Main_KnapsackPanel>& known) {
  if (!known)
    if (auto* bag = Engine::Get().FindComponent<Main_KnapsackPanel>()) known = Handle<Main_KnapsackPanel>(bag);
  return known.get();
}

void ShowPersonBag() {
  if (PeoplePorts::ShowPersonBag) PeoplePorts::ShowPersonBag();
}

void CheckItems(NpcInfo& person) {
  if (NpcManager::Instance) NpcManager::Instance->CheckItems(person);
}

/// The place of a dealing's flag in an entry of `Data.ActionSets`; a type outside the seven counts as the first.
size_t FlagPlace(NpcInteractionType type) {
  const int place = static_cast<int>(type);
  return place < 0 || place >= kFlagCount ? 0 : static_cast<size_t>(place);
}

/// The flags of an entry when it is the person's, or none.
std::optional<std::string_view> FlagsOf(std::string_view entry, const std::string& id) {
  const size_t hash = entry.find('#');
  if (hash == std::string_view::npos || entry.substr(0, hash) != id) return std::nullopt;
  return entry.substr(hash + 1);
}

/// The first two gates of a dealing: a person younger than it asks, and the dead. True when one of them answered.
bool TooYoungOrDead(NpcObjectPanel& panel, const NpcInfo& person, int minAge) {
  if (person.Age < minAge) {
    panel.StartDialog("年幼");
    return true;
  }
  if (person.Die) {
    panel.StartDialog("死亡");
    return true;
  }
  return false;
}

/// A dealing of the menu that may be used once per person and month.
struct Monthly {
  int minAge;
  /// Whether an enemy turns it down ("敌对").
  bool enemyRefuses;
  NpcInteractionType flag;
  /// The answer when the month's flag is already taken.
  const char* used;
  int energy;
};

/// Walks a monthly dealing's gates in their order: age, death, enmity, the month's flag and the energy. True when
/// the dealing goes ahead, its flag then set and its energy spent.
bool GoesAhead(NpcObjectPanel& panel, const Parties& p, const Monthly& d) {
  const auto& person = p.person;
  if (TooYoungOrDead(panel, *person, d.minAge)) return false;
  if (d.enemyRefuses && Pair(*p.player, *person).relation == RelationKind::enemy) {
    Answer(panel, person, "敌对");
    return false;
  }
  if (!panel.CanInteractionOrNot(*person, d.flag)) {
    Answer(panel, person, d.used);
    return false;
  }
  if (!panel.SetEnergy(d.energy)) return false;
  panel.SetInteractionNote(*person, d.flag);
  return true;
}

}  // namespace

bool NpcObjectPanel::CanInteractionOrNot(const xh::NpcInfo& npc, NpcInteractionType type) const {
  const size_t place = FlagPlace(type);
  const std::string id = std::to_string(npc.Id);
  for (const std::string& entry : GlobalData::Data.ActionSets)
    if (const auto flags = FlagsOf(entry, id); flags && place < flags->size() && (*flags)[place] == '1') return false;
  return true;
}

void NpcObjectPanel::SetInteractionNote(const xh::NpcInfo& npc, NpcInteractionType type) {
  const size_t place = FlagPlace(type);
  const std::string id = std::to_string(npc.Id);
  auto& sets = GlobalData::Data.ActionSets;
  std::string* last = nullptr;
  std::string flags(kFlagCount, '0');
  for (std::string& entry : sets)
    if (const auto found = FlagsOf(entry, id)) {
      last = &entry;
      flags = std::string(*found);
    }
  // A damaged entry too short for the flag is filled out with unused flags.
  if (flags.size() <= place) flags.resize(kFlagCount, '0');
  flags[place] = '1';
  if (last)
    *last = id + "#" + flags;
  else
    sets.push_back(id + "#" + flags);
}

bool NpcObjectPanel::SetEnergy(int value) {
  int& energy = GlobalData::Data.EnergyValue;
  if (energy < value) {
    Toast("精力值不足", "yellow", TextHudType::fly);
    return false;
  }
  energy -= value;
  if (ScenePosManager::Instance) ScenePosManager::Instance->SetEnergyValueText();
  return true;
}

void NpcObjectPanel::OnClick_Talk() {
  const Parties p = PartiesOf(NpcInfo);
  if (!p || !GoesAhead(*this, p, {ES::Action_minAge, true, NpcInteractionType::Talk, "拒绝切磋", ES::TalkEnergyValue}))
    return;
  const auto person = p.person;
  AddAffinity(*person, *p.player, ES::TalkAddValue);
  Record(LifeKind::Greeting, *p.player, *person);
  Answer(*this, person, "亲近");
}

void NpcObjectPanel::OnClick_match() {
  const Parties p = PartiesOf(NpcInfo);
  if (!p ||
      !GoesAhead(*this, p, {ES::Action_minAge, true, NpcInteractionType::Match, "拒绝切磋", ES::MatchEnergyValue}))
    return;
  Answer(*this, p.person, "同意切磋");
}

void NpcObjectPanel::OnClick_attack() {
  const Parties p = PartiesOf(NpcInfo);
  // Whoever the person is to the player, an enemy included, may be attacked.
  if (!p ||
      !GoesAhead(*this, p, {ES::Action_AdultAge, false, NpcInteractionType::Attack, "拒绝袭击", ES::DamageEnergyValue}))
    return;
  const auto person = p.person;
  AddAffinity(*person, *p.player, ES::AttackReduceValue);
  Record(LifeKind::Attack, *p.player, *person);
  Answer(*this, person, "同意袭击");
}

void NpcObjectPanel::OnClick_gift() {
  const Parties p = PartiesOf(NpcInfo);
  if (!p) return;
  const auto person = p.person;
  if (TooYoungOrDead(*this, *person, ES::Action_minAge)) return;
  if (CanInteractionOrNot(*person, NpcInteractionType::Give)) {
    Main_KnapsackPanel* bag = PlayerBag(knapsackPanel);
    if (!bag) return log::Warn("本界面没有背包，送不了礼");
    GlobalData::IsShow_GiveItemPanel = true;
    bag->Display();
  } else {
    StartDialog("拒绝切磋");
  }
  Init(person);
}

void NpcObjectPanel::OnClick_Give(const std::shared_ptr<Item>& item) {
  const Parties p = PartiesOf(NpcInfo);
  if (!p || !item || !Holds(*p.playerHero, *item)) return;
  const auto person = p.person;
  if (!SetEnergy(ES::GiveEnergyValue)) return;
  const int worth = QualityOf(*item) * 500 + 500;
  std::shared_ptr<Item> added;
  if (Liked(*item)) {
    // A liked gift is used up at once: it pleases twice and never reaches the bag.
    if (!Take(*p.playerHero, item, 1)) return;
    AddAffinity(*person, *p.player, worth);
  } else {
    added = MoveOne(*p.playerHero, *p.personHero, item);
    if (!added) return;
  }
  SetInteractionNote(*person, NpcInteractionType::Give);
  if (Main_KnapsackPanel* bag = PlayerBag(knapsackPanel)) bag->DontDisplay();
  GlobalData::IsShow_GiveItemPanel = false;
  AddAffinity(*person, *p.player, worth);
  StartDialog("赠送");
  if (added && NpcManager::Instance) NpcManager::Instance->GetNewItem(*person, *p.personHero, added);
  Init(person);
}

void NpcObjectPanel::OnClick_get(const std::shared_ptr<Item>& item) {
  const Parties p = PartiesOf(NpcInfo);
  if (!p || !item || !Holds(*p.personHero, *item)) return;
  const auto person = p.person;
  // The energy goes first: a request turned down still costs it.
  if (!SetEnergy(ES::GetEnergyValue) || TooYoungOrDead(*this, *person, ES::Action_minAge)) return;
  const int worth = QualityOf(*item) * 1000 + 1000;
  if (CanInteractionOrNot(*person, NpcInteractionType::Need) && Pair(*p.player, *person).relatValue > worth &&
      MoveOne(*p.personHero, *p.playerHero, item)) {
    SetInteractionNote(*person, NpcInteractionType::Need);
    ShowPersonBag();
    CheckItems(*person);
    AddAffinity(*person, *p.player, -worth);
    StartDialog("同意索取");
  } else {
    StartDialog("拒绝索取");
  }
  Init(person);
}

void NpcObjectPanel::OnClick_getAfterDie(const std::shared_ptr<Item>& item) {
  const Parties p = PartiesOf(NpcInfo);
  // Only the dead give up their whole bag.
  if (!p || !item || !p.person->Die) return;
  const Taken taken = Take(*p.personHero, item, IsPieceKind(*item) ? 1 : item->Num);
  if (!taken) return;
  Put(*p.playerHero, taken);
  ShowPersonBag();
  Init(p.person);
}

void NpcObjectPanel::OnClick_steal(const std::shared_ptr<Item>& item) {
  const Parties p = PartiesOf(NpcInfo);
  if (!p || !item || !Holds(*p.personHero, *item) ||
      !GoesAhead(*this, p, {ES::Action_minAge, false, NpcInteractionType::Steal, "拒绝偷窃", ES::StealEnergyValue}))
    return;
  const auto person = p.person;
  const int chance = TheftChance(*p.player, *p.playerHero, *p.personHero, Pair(*person, *p.player).relation, *item);
  if (chance < Random::Range(0, 101)) {
    if (MoveOne(*p.personHero, *p.playerHero, item)) {
      ShowPersonBag();
      CheckItems(*person);
    }
    return Answer(*this, person, "偷窃成功");
  }
  AddAffinity(*person, *p.player, ES::StealReduceValue);
  Answer(*this, person, "偷窃失败");
}

void NpcObjectPanel::OnClick_friend() {
  const Parties p = PartiesOf(NpcInfo);
  if (!p) return;
  const auto person = p.person;
  if (TooYoungOrDead(*this, *person, ES::Action_AdultAge)) return;
  const NpcRelative& pair = Pair(*p.player, *person);
  if (pair.relation == RelationKind::friend_) return StartDialog("已结交");
  if (pair.relatValue < ES::FriendNeedValue || pair.relation != RelationKind::none)
    return Answer(*this, person, "拒绝结交");
  NpcRelativeNet::SetRelation(person->Id, p.player->Id, RelationKind::friend_);
  Record(LifeKind::Friendship, *p.player, *person);
  Answer(*this, person, "同意结交");
}

void NpcObjectPanel::OnClick_marry() {
  const Parties p = PartiesOf(NpcInfo);
  if (!p) return;
  const auto person = p.person;
  if (TooYoungOrDead(*this, *person, ES::Intimacy_minAge)) return;
  if (!sim::Adult(*p.player)) return Answer(*this, person, "拒绝结婚");
  const NpcRelative& pair = Pair(*p.player, *person);
  if (pair.relation == RelationKind::couple) return StartDialog("已结婚");
  // Any living spouse refuses the match, not only the first one on record; the widowed are free.
  for (const auto& couple : NpcRelativeNet::GetNpcRelatives_baseRelativeKind(person->Id, RelationKind::couple)) {
    const int other = couple->npcAId == person->Id ? couple->npcBId : couple->npcAId;
    if (other == p.player->Id) continue;
    if (const auto spouse = NpcInfoListMg::GetNpcInfo(other); spouse && !spouse->Die) return StartDialog("拒绝结婚");
  }
  if (pair.relatValue < ES::MarryNeedValue || p.player->Sex == person->Sex ||
      (pair.relation != RelationKind::none && pair.relation != RelationKind::friend_))
    return Answer(*this, person, "拒绝结婚");
  NpcRelativeNet::SetRelation(person->Id, p.player->Id, RelationKind::couple);
  Record(LifeKind::Marriage, *p.player, *person);
  Answer(*this, person, "同意结婚");
}

void NpcObjectPanel::OnClick_PPP() {
  const Parties p = PartiesOf(NpcInfo);
  if (!p) return;
  const auto person = p.person;
  if (person->Die) return StartDialog("死亡");
  if (!sim::Adult(*person)) return StartDialog("年幼");
  if (!sim::Adult(*p.player)) return Answer(*this, person, "拒绝切磋");
  if (!CanInteractionOrNot(*person, NpcInteractionType::PPP)) return Answer(*this, person, "拒绝切磋");
  SetInteractionNote(*person, NpcInteractionType::PPP);
  // Only the player character's own spouse, and never while the woman of the two is expecting.
  if (Pair(*p.player, *person).relation != RelationKind::couple) return Answer(*this, person, "拒绝切磋");
  const xh::NpcInfo& woman = p.player->Sex == 1 ? *p.player : *person;
  if (!woman.State.empty() && Condition::Parse(woman.State).pregnancy != 0) return Answer(*this, person, "拒绝切磋");
  if (NpcManager::Instance) NpcManager::Instance->Fuck(*p.player, *person, true);
  Answer(*this, person, "同意PPP");
}

namespace {

/// A new member takes the first free place of the line-up while it has room, so that they fight at once; without
/// room they wait beside it on the team tab.
void StandInLine(HeroInfo& member) {
  std::set<int> taken;
  int standing = 0;
  for (int id : GlobalData::Data.Heros) {
    const auto hero = HeroInfoListMg::GetHeroInfo(id);
    if (!hero || !hero->InTeam || hero.get() == &member) continue;
    ++standing;
    taken.insert(hero->Position.BlankIndex.begin(), hero->Position.BlankIndex.end());
  }
  const auto cells = standing < GlobalData::MaxTeamNum
                         ? FirstFreeFootprint(member.Position.AreaType, [&](int i) { return !taken.contains(i); })
                         : std::nullopt;
  if (!cells) {
    member.InTeam = false;
    return Toast(member.Name + "在阵外候着：去“队伍”里编排站位", "yellow", TextHudType::fly);
  }
  member.InTeam = true;
  member.Position.BlankIndex = *cells;
}

}  // namespace

void NpcObjectPanel::OnClick_Play() {
  const Parties p = PartiesOf(NpcInfo);
  if (!p) return;
  const auto person = p.person;
  if (TooYoungOrDead(*this, *person, ES::Action_AdultAge)) return;
  if (static_cast<int>(GlobalData::Data.Heros.size()) >= GlobalData::GetMaxHeroNum())
    return Toast("已达到最大入队人数！", "red", TextHudType::fly);
  if (p.playerHero->Level < p.personHero->Level) return Toast("等级低于对方", "red", TextHudType::fly);
  if (Pair(*p.player, *person).relatValue < ES::TeamNeedValue || sim::InTeam(person->Id))
    return Answer(*this, person, "拒绝入队");
  StartDialog("同意入队");
  p.personHero->Equipment = std::make_shared<std::vector<ItemSimpleInfo>>();
  p.personHero->Weapon = std::make_shared<std::vector<ItemSimpleInfo>>();
  GlobalData::Data.Heros.push_back(person->Id);
  StandInLine(*p.personHero);
  if (ScenePosManager::Instance) ScenePosManager::Instance->InitScenePots(MapFactory::GetMap(GlobalData::Data.sceneId));
  Init(person);
}

void NpcObjectPanel::OnClick_Sign() {
  if (!NpcInfo) return;
  auto& signs = GlobalData::Data.SignNpcs;
  if (std::ranges::find(signs, NpcInfo->Id) != signs.end()) return Toast("已经标记过！", "red", TextHudType::fly);
  if (static_cast<int>(signs.size()) >= GlobalData::MaxSignNpcNum)
    return Toast("最多可以标记10个人！", "red", TextHudType::fly);
  signs.push_back(NpcInfo->Id);
  Toast("标记成功！", "green", TextHudType::fly);
}

}  // namespace xh
