// The deeds a person does for itself (buying gear, study, hunting, work for the fate, small accidents), the rules
// by which a person outside the player's team uses and wears what its bag holds, and the item transfers between
// two people.

#include <algorithm>
#include <climits>
#include <string>

#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/people.h"
#include "core/rules/balance.h"
#include "items/knapsack.h"
#include "platform/io/log.h"
#include "platform/io/random.h"
#include "world/life/life_record.h"
#include "world/sim/condition.h"
#include "world/sim/npc_manager.h"
#include "world/sim/people_lookup.h"

namespace xh {

namespace {

// An item id: WorkForMoney hands these out, and WillUseOnSelf compares the size of the stack with
// the hero's level.
constexpr int kLevelBook = 16;
// Buy takes the slot with the lowest grade, so this must stay above 4, the highest grade still to
// be bought, or a finished slot would be chosen before an unfinished one.
constexpr int kBestGrade = 10;  // the slot holds the best quality and needs nothing

HeroInfo& HeroOf(const NpcInfo& npc) { return sim::HeroOf(npc.Id, "生计"); }

// The entry is stamped with the scene and point the person has at this moment, so a deed that
// involves a journey has to move the person first.
void Write(NpcInfo& npc, LifeKind kind, std::optional<std::string> extra = {}) {
  AppendExperience(npc, LifeEntry::Now(kind, npc.sceneId, npc.scenePotId, npc.Id, {}, std::move(extra)));
}

/// The grade to buy after a piece of this quality.
int NextGrade(Quality quality) {
  switch (quality) {
    case Quality::Common:
      return 1;
    case Quality::Delicate:
      return 2;
    case Quality::Rare:
      return 3;
    case Quality::Epic:
      return 4;
    case Quality::Legendary:
      return kBestGrade;
  }
  return 0;
}

/// The catalogue's quality of a worn entry; a piece the catalogue does not know counts as the lowest of all.
int CatalogueQuality(const ItemSimpleInfo& worn) {
  const auto item = Knapsack::GetItemById(worn.id);
  return item ? static_cast<int>(item->Quality) : -1;
}

// The three words are matched again in LikeWeaponOrNot. A kind added to only one of the two would
// be bought but not worn, or worn but not bought. Fates without a favoured weapon get nullptr.
const std::vector<int>* WeaponListOf(int fate) {
  const std::string* kind = EnvironmentSetting::LikeWeapon.Find(fate);
  if (!kind) return nullptr;
  if (*kind == "剑") return &EnvironmentSetting::Equipment_sword;
  if (*kind == "斧") return &EnvironmentSetting::Equipment_axe;
  if (*kind == "杖") return &EnvironmentSetting::Equipment_rod;
  return nullptr;
}

ItemSimpleInfo WornEntry(int id, int index, int num, const std::string& special) { return {id, index, num, special}; }

std::string CatalogueName(int itemid) {
  const auto item = Knapsack::GetItemById(itemid);
  return item ? item->Name : std::string();
}

void UseOnSelf(HeroInfo& hero, int id) { Knapsack::HeroAUseItemForHeroB(hero, hero, id); }

/// A piece keeps its special attributes on the way.
bool Transfer(HeroInfo& from, HeroInfo& to, int itemid, int index, int num) {
  // The attributes are read before the removal, after which the bag may no longer hold the piece.
  // Id and index together name one piece, as several can share an id.
  std::string special;
  for (const auto& p : from.ItemArray->equipments)
    if (p->Id == itemid && p->Index == index) special = p->SpecialAttr;
  for (const auto& p : from.ItemArray->weapons)
    if (p->Id == itemid && p->Index == index) special = p->SpecialAttr;
  // If the removal fails, the receiver gets nothing and the callers stop before writing any life
  // entry.
  if (!Knapsack::RemoveItem(from, itemid, index, num)) return false;
  const auto added = Knapsack::AddItem(to, itemid, num, -1);
  if (added && added->ItemType == ItemType::Equipment)
    std::static_pointer_cast<Equipment>(added)->SpecialAttr = special;
  if (added && added->ItemType == ItemType::Weapon) std::static_pointer_cast<Weapon>(added)->SpecialAttr = special;
  return true;
}

}  // namespace

// Only the first worn entry counts. Bare hands and a weapon the catalogue does not know both ask
// for grade 0, the cheapest start.
int NpcManager::BuyWhatWeapon(HeroInfo& heroInfo) {
  if (heroInfo.Weapon->empty()) return 0;
  const auto item = Knapsack::GetItemById(heroInfo.Weapon->front().id);
  return item ? NextGrade(item->Quality) : 0;
}

int NpcManager::BuyWhatEquipment(HeroInfo& heroInfo, EquipmentType equipmentType) {
  for (const auto& worn : *heroInfo.Equipment) {
    const auto item = Knapsack::GetEquipment(worn.id);
    if (item && item->EquipmentType == equipmentType) return NextGrade(item->Quality);
  }
  return 0;
}

// Improves the weakest slot by one step and travels to a city for it. Every refusal comes before
// the gold is touched, so a false result leaves the person unchanged.
bool NpcManager::Buy(NpcInfo& npcInfo) {
  NpcInfo& a = npcInfo;
  HeroInfo& hero = HeroOf(a);
  struct Slot {
    int grade;
    const std::vector<int>* items;
  };
  const Slot slots[] = {
      {BuyWhatWeapon(hero), WeaponListOf(hero.Fate)},
      {BuyWhatEquipment(hero, EquipmentType::Head), &EnvironmentSetting::Equipment_head},
      {BuyWhatEquipment(hero, EquipmentType::Chest), &EnvironmentSetting::Equipment_chest},
      {BuyWhatEquipment(hero, EquipmentType::Leg), &EnvironmentSetting::Equipment_leg},
      {BuyWhatEquipment(hero, EquipmentType::Boots), &EnvironmentSetting::Equipment_boot},
  };
  const Slot* chosen = &slots[0];
  // Strictly lower, so on a tie the earlier slot wins: with a Rare weapon (grade 3) and nothing on
  // head or chest (both 0), the head is served first.
  for (const Slot& s : slots)
    if (s.grade < chosen->grade) chosen = &s;
  const auto& prices = EnvironmentSetting::PriceList;
  if (chosen->grade < 0 || chosen->grade >= static_cast<int>(prices.size())) return false;
  const int price = prices[static_cast<size_t>(chosen->grade)];
  if (a.Gold < price) return false;
  // The same grade indexes the price list and the slot's item list, so it is checked against the
  // length of both.
  if (!chosen->items || chosen->grade >= static_cast<int>(chosen->items->size())) return false;
  const int id = (*chosen->items)[static_cast<size_t>(chosen->grade)];
  // In these lists -1 marks a grade that the slot has no item for.
  if (id == -1) return false;
  // SetGold takes a change, not a new balance, hence the minus sign.
  a.SetGold(-price);
  Knapsack::AddItem(hero, id, 1, -1);
  // AddItem only fills the bag; this pass puts the new piece on. It goes through the whole bag, so
  // it may also use up consumables.
  CheckItems(a);
  const std::vector<int>* cities[] = {&EnvironmentSetting::OneCity, &EnvironmentSetting::TwoCity,
                                      &EnvironmentSetting::ThreeCity};
  // The upper bound of Range is not drawn, so this gives 0 to 2: first one of the three groups,
  // each as likely, then a scene within it.
  const auto& cityList = *cities[Random::Range(1, 4) - 1];
  sim::MoveToRandomPot(a, cityList[static_cast<size_t>(Random::Range(0, static_cast<int>(cityList.size())))]);
  Write(a, LifeKind::Purchase, LifeEntry::ItemExtra(CatalogueName(id), 1));
  return true;
}

// Teaches at most one skill per call: the first in the fate's list that the hero lacks.
bool NpcManager::Study(NpcInfo& npcInfo) {
  NpcInfo& a = npcInfo;
  HeroInfo& hero = HeroOf(a);
  if (static_cast<int>(hero.Skills->size()) >= GlobalData::MaxSkillNum) return false;
  const std::vector<int>* skills = EnvironmentSetting::FateToSkill.Find(a.Fate);
  if (!skills) return false;  // a fate that teaches nothing
  for (size_t p = 0; p < skills->size(); ++p) {
    // The required contribution grows with the place in the list: one share for the first skill,
    // three for the third. Once a place is out of reach all later ones are too, so the search can
    // stop. Contribution is only compared here, not reduced.
    if (a.Contribution < EnvironmentSetting::FateToSkillSpend * static_cast<int>(p + 1)) return false;
    const int id = (*skills)[p];
    if (HeroInfo::CheckHaveSkillOrNot(hero, id)) continue;
    hero.Skills->push_back(std::make_shared<SimpleSkill>(id, 1, 0));
    sim::MoveToRandomPot(a, EnvironmentSetting::FateToPot.At(a.Fate));
    Write(a, LifeKind::Study, std::to_string(id));
    return true;
  }
  return false;
}

// Gold and books come from two tables read with the same band, so BattlePot_exp needs an entry for
// each one in BattlePot_gold.
void NpcManager::WorkForMoney(NpcInfo& npcInfo) {
  NpcInfo& a = npcInfo;
  HeroInfo& hero = HeroOf(a);
  const auto& grounds = EnvironmentSetting::BattlePot_gold;
  // Ten levels make a band: level 7 hunts in band 0 and level 25 in band 2. Levels beyond the
  // table use its last ground.
  const int band = std::clamp(hero.Level / 10, 0, static_cast<int>(grounds.size()) - 1);
  const auto& [scene, gold] = grounds[static_cast<size_t>(band)];
  sim::MoveToRandomPot(a, scene);
  a.SetGold(gold);
  const int books = EnvironmentSetting::BattlePot_exp[static_cast<size_t>(band)].second;
  // The returned bag entry goes straight to GetNewItem, so the hero may use the books in the same
  // month.
  if (const auto entry = Knapsack::AddItem(hero, kLevelBook, books, -1)) GetNewItem(a, hero, entry);
  Write(a, LifeKind::Hunt);
}

void NpcManager::WorkForFate(NpcInfo& npcInfo) {
  NpcInfo& a = npcInfo;
  const int* home = EnvironmentSetting::FateToPot.Find(a.Fate);
  // A fate without a home scene leads to a personal action instead and earns no contribution.
  if (!home) return PersonalAction(a);
  sim::MoveToRandomPot(a, *home);
  // Compared by subtraction because the sum itself could overflow; the total stops at INT_MAX.
  a.Contribution = a.Contribution > INT_MAX - EnvironmentSetting::ContributeValue
                       ? INT_MAX
                       : a.Contribution + EnvironmentSetting::ContributeValue;
  Write(a, LifeKind::Work);
}

void NpcManager::Accident_Get(NpcInfo& npcInfo) {
  npcInfo.SetGold(100);
  // The amount is spelled out in this text, so it has to change together with the number passed to
  // SetGold.
  Write(npcInfo, LifeKind::Find, std::string("100金"));
}

// Takes one random piece of gear that is not worn; consumables are not touched. With fewer than
// two loose pieces the person finds gold instead.
void NpcManager::Accident_Lose(NpcInfo& npcInfo) {
  NpcInfo& a = npcInfo;
  HeroInfo& hero = HeroOf(a);
  const ItemArray& bag = *hero.ItemArray;
  // Worn pieces stay in the bag and the worn lists only point to them, so they are subtracted. Six
  // pieces with four worn leave n = 2, and k is then 0 or 1.
  const long n = static_cast<long>(bag.equipments.size() + bag.weapons.size()) -
                 static_cast<long>(hero.Equipment->size()) - static_cast<long>(hero.Weapon->size());
  if (n < 2) return Accident_Get(a);
  int k = Random::Range(0, static_cast<int>(std::min<long>(n, INT_MAX)));
  std::shared_ptr<Item> lost;
  int lostIndex = 0;
  // Both calls count down the same k, so the loose equipment and the loose weapons form one row,
  // equipment first. Once a piece is found, the second walk returns at once.
  auto walk = [&](const auto& pieces, const std::vector<ItemSimpleInfo>& worn) {
    for (const auto& piece : pieces) {
      if (lost) return;
      // Id and index must both match; otherwise wearing one piece would shield every other piece
      // of the same id.
      const bool isWorn = std::any_of(worn.begin(), worn.end(), [&](const ItemSimpleInfo& w) {
        return w.id == piece->Id && w.index == piece->Index;
      });
      if (isWorn) continue;
      if (k-- == 0) {
        lost = piece;
        lostIndex = piece->Index;
      }
    }
  };
  walk(bag.equipments, *hero.Equipment);
  walk(bag.weapons, *hero.Weapon);
  // Reached when the worn lists and the bag disagree, so that fewer loose pieces were met than n
  // promised.
  if (!lost) {
    log::Debug("丢东西：没有找到未穿戴的物品");
    return;
  }
  // Put into words before the removal, which may alter the piece or its count.
  const std::string what = lost->Name + "*" + std::to_string(lost->Num);
  Knapsack::RemoveItem(hero, lost->Id, lostIndex, lost->Num);
  log::Debug("丢东西" + what);
  Write(a, LifeKind::Loss, what);
}

void NpcManager::Accident(NpcInfo& npcInfo) {
  Write(npcInfo, LifeKind::Fall);
  Condition c = Condition::Parse(npcInfo.State);
  // Set, not added: a second fall puts the value back to 3. The other parts of the condition pass
  // through Parse and ToString.
  c.light = 3;
  npcInfo.State = c.ToString();
}

bool NpcManager::WillUseOnSelf(const NpcInfo& npcInfo, const HeroInfo& heroInfo, const Item& item) const {
  if (item.ItemType != ItemType::Consumable) return false;
  switch (item.Id) {
    case 84:
      return npcInfo.Age > 16;
    case kLevelBook:
      // The stack must hold at least as many books as the hero has levels: a hero of level 12
      // keeps 11 books and starts using them at 12. At MaxLevel they are left alone.
      return heroInfo.Level < DataConfig::MaxLevel && item.Num >= heroInfo.Level;
    case 54:
    case 55:
      return IsHurt(npcInfo);
    default:
      return false;
  }
}

// Decides what becomes of an item in the bag: a consumable may be used, while gear is put on if
// its slot is empty or holds something worse. Members of the player's team are left alone, so
// nothing is used or swapped behind the player's back.
void NpcManager::GetNewItem(NpcInfo& npcInfo, HeroInfo& heroInfo, const std::shared_ptr<Item>& item) {
  if (!item || sim::InTeam(heroInfo.Id)) return;
  HeroInfo& hero = heroInfo;
  ItemArray& bag = *hero.ItemArray;
  switch (item->ItemType) {
    case ItemType::Consumable: {
      if (WillUseOnSelf(npcInfo, hero, *item)) UseOnSelf(hero, item->Id);
      // Capped after the use, so the rule above still sees the full stack. Whatever exceeds the
      // limit is gone.
      item->Num = std::min(item->Num, EnvironmentSetting::NpcItemMaxNum);
      return;
    }
    case ItemType::Weapon: {
      const auto it = std::find_if(bag.weapons.begin(), bag.weapons.end(),
                                   [&](const std::shared_ptr<Weapon>& w) { return w->Id == item->Id; });
      // A weapon of a kind the hero's fate does not favour stays in the bag, even if the hand is
      // empty.
      if (it == bag.weapons.end() || !LikeWeaponOrNot(hero, **it)) return;
      const Weapon& piece = **it;
      const ItemSimpleInfo entry = WornEntry(piece.Id, piece.Index, piece.Num, piece.SpecialAttr);
      if (hero.Weapon->empty())
        hero.Weapon->push_back(entry);
      else if (CatalogueQuality(hero.Weapon->front()) < static_cast<int>(piece.Quality))
        hero.Weapon->front() = entry;
      return;
    }
    case ItemType::Equipment: {
      for (const auto& piece : std::vector<std::shared_ptr<Equipment>>(bag.equipments)) {
        if (piece->Id != item->Id) continue;
        const ItemSimpleInfo entry = WornEntry(piece->Id, piece->Index, piece->Num, piece->SpecialAttr);
        auto& worn = *hero.Equipment;
        // The slot is found by equipment type, which keeps one worn piece per type. A worn entry
        // the catalogue does not know matches no type and is passed over.
        const auto slot = std::find_if(worn.begin(), worn.end(), [&](const ItemSimpleInfo& w) {
          const auto def = Knapsack::GetEquipment(w.id);
          return def && def->EquipmentType == piece->EquipmentType;
        });
        if (slot == worn.end())
          worn.push_back(entry);
        else if (CatalogueQuality(*slot) < static_cast<int>(piece->Quality))
          *slot = entry;
      }
      return;
    }
    default:
      return;
  }
}

// Offers the bag to GetNewItem piece by piece, gear before consumables. Each stack is used at most
// once per pass, so a large one is worked off over several calls.
void NpcManager::CheckItems(NpcInfo& npcInfo) {
  HeroInfo& hero = HeroOf(npcInfo);
  ItemArray& bag = *hero.ItemArray;
  // By position, re-reading the length: a stack used up moves the next one into its place, which waits a turn.
  for (size_t i = 0; i < bag.equipments.size(); ++i) GetNewItem(npcInfo, hero, bag.equipments[i]);
  for (size_t i = 0; i < bag.weapons.size(); ++i) GetNewItem(npcInfo, hero, bag.weapons[i]);
  for (size_t i = 0; i < bag.consumables.size(); ++i) GetNewItem(npcInfo, hero, bag.consumables[i]);
}

bool NpcManager::LikeWeaponOrNot(const HeroInfo& heroInfo, const Weapon& weapon) {
  const std::string* kind = EnvironmentSetting::LikeWeapon.Find(heroInfo.Fate);
  if (!kind) return false;
  return (*kind == "剑" && weapon.WeaponType == WeaponType::Sword) ||
         (*kind == "斧" && weapon.WeaponType == WeaponType::Axe) ||
         (*kind == "杖" && weapon.WeaponType == WeaponType::Rod);
}

// The item goes from npcA to npcB, and the entry is appended for both.
void NpcManager::Gift(NpcInfo& npcA, NpcInfo& npcB, int itemid, int index, int num) {
  if (!Transfer(HeroOf(npcA), HeroOf(npcB), itemid, index, num)) return;
  AppendExperience(npcA, npcB,
                   LifeEntry::Now(LifeKind::Gift, npcA.sceneId, npcA.scenePotId, npcA.Id, npcB.Id,
                                  LifeEntry::ItemExtra(CatalogueName(itemid), num)));
}

// Here npcA is the taker, so the bags are passed the other way round. Only the thief's record gets
// the entry, and the relation between the two is not touched.
void NpcManager::Steal(NpcInfo& npcA, NpcInfo& npcB, int itemid, int index, int num) {
  if (!Transfer(HeroOf(npcB), HeroOf(npcA), itemid, index, num)) return;
  AppendExperience(npcA, LifeEntry::Now(LifeKind::Theft, npcA.sceneId, npcA.scenePotId, npcA.Id, npcB.Id,
                                        LifeEntry::ItemExtra(CatalogueName(itemid), num)));
}

// Moves the item as Steal does, but openly: the entry is appended for both, and the relation value
// of the pair is set with -2000.
void NpcManager::Rob(NpcInfo& npcA, NpcInfo& npcB, int itemid, int index, int num) {
  if (!Transfer(HeroOf(npcB), HeroOf(npcA), itemid, index, num)) return;
  NpcRelativeNet::SetRelatValue(npcA.Id, npcB.Id, -2000);
  AppendExperience(npcA, npcB,
                   LifeEntry::Now(LifeKind::Robbery, npcA.sceneId, npcA.scenePotId, npcA.Id, npcB.Id,
                                  LifeEntry::ItemExtra(CatalogueName(itemid), num)));
}

}  // namespace xh
