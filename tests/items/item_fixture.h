// A small item table and a player's team for the catalogue and bag tests: the player character 1 and member 2
// share the bag of hero 1; hero 3 is somebody outside the team with a bag of their own.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/tables.h"
#include "items/knapsack.h"
#include "items/ports.h"
#include "platform/io/log.h"

namespace xh::testing_items {

// Builds one definition of kind T. The type argument is stored as given and not compared with T,
// which lets a test build a row whose kind does not fit its list.
template <class T>
std::shared_ptr<T> Row(int id, std::string name, ItemType type) {
  auto row = std::make_shared<T>();
  row->Id = id;
  row->Name = std::move(name);
  row->ItemType = type;
  row->Num = 7;  // a definition's count means nothing; copies must not carry it
  return row;
}

inline std::shared_ptr<Equipment> Gear(int id, std::string name, EquipmentType slot) {
  auto row = Row<Equipment>(id, std::move(name), ItemType::Equipment);
  row->EquipmentType = slot;
  row->SpecialAttr = "Strength:a+:1-3#";  // a template with ranges, which a new piece must not carry
  return row;
}

inline std::shared_ptr<Weapon> Blade(int id, std::string name) {
  auto row = Row<Weapon>(id, std::move(name), ItemType::Weapon);
  row->WeaponType = WeaponType::Sword;
  row->SpecialAttr = "Agility:a+:1-2#";
  return row;
}

// Makes new rows on each call, so a test may change its table without touching another's. Tests
// rely on the order and the number of rows, for example on exactly three consumables and on
// equipments[1], and on id 56 being in two lists.
inline ItemArray TestTable() {
  ItemArray t;
  t.Items = {Row<Item>(66, "霹雳弹", ItemType::None)};
  // The template of all made books: they keep its quality, prices, introduction and consumable
  // type, while id, name and effect are replaced.
  auto book = Row<Consumable>(57, "残卷", ItemType::Consumable);
  book->Quality = Quality::Rare;
  book->BuyPrice = 300;
  book->SellPrice = 120;
  book->Introduction = "书页泛黄，字迹却清楚。";
  book->ConsumableType = ConsumableType::main;
  book->Effect = "exp:1";
  t.consumables = {Row<Consumable>(54, "金创药", ItemType::Consumable), book,
                   Row<Consumable>(56, "桂花糕", ItemType::Consumable)};
  t.equipments = {Gear(20, "布帽", EquipmentType::Head), Gear(21, "铁盔", EquipmentType::Head),
                  Gear(90, "铜戒", EquipmentType::Ring), Gear(91, "玉戒", EquipmentType::Ring),
                  Gear(25, "短褂", EquipmentType::Chest)};
  t.weapons = {Blade(40, "木剑"), Blade(41, "青钢剑")};
  t.materials = {Row<Material>(60, "人族遗骨", ItemType::Material), Row<Material>(56, "桂花", ItemType::Material)};
  return t;
}

// Gives each test freshly loaded registries, so that changes to heroes, bags or the catalogue do
// not carry over. A derived fixture that overrides SetUp or TearDown has to call these as well.
class ItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Knapsack::Init(std::make_shared<ItemArray>(TestTable()));
    GlobalData::Data = {};
    // Has to follow the reset above, which would empty the team again.
    GlobalData::Data.Heros = {1, 2};
    // Knows skills 5 and 1 only; any other id gives nullopt, which makes its book impossible.
    ItemPorts::SkillName = [](int id) -> std::optional<std::string> {
      static const std::map<int, std::string> names = {{5, "铁布衫"}, {1, "普通攻击"}};
      auto it = names.find(id);
      if (it == names.end()) return std::nullopt;
      return it->second;
    };
    auto fates = std::make_shared<FateList>();
    fates->Fates = {MakeFate(3, "剑宗")};
    FateInfo::Init(fates);
    auto races = std::make_shared<RaceList>();
    races->Races = {MakeRace(2, "狐族")};
    RaceInfo::Init(races);
    auto heroes = std::make_shared<HeroInfoList>();
    heroes->HeroinfoList = {Hero(1), Hero(2), Hero(3)};
    HeroInfoListMg::Init(heroes);
    // The log keeps a pointer to this fixture's member, so TearDown must withdraw it before the
    // fixture is destroyed.
    log::CaptureForTests(&log_);
  }
  void TearDown() override {
    log::CaptureForTests(nullptr);
    ItemPorts::SkillName = nullptr;
  }

  static std::shared_ptr<Fate> MakeFate(int id, std::string name) {
    auto f = std::make_shared<xh::Fate>();
    f->FateId = id;
    f->Name = std::move(name);
    return f;
  }
  static std::shared_ptr<Race> MakeRace(int id, std::string name) {
    auto r = std::make_shared<xh::Race>();
    r->RaceId = id;
    r->Name = std::move(name);
    return r;
  }
  // Only the id is set; level, fate, race and the rest keep their defaults, and tests count on
  // fate and race starting at 0.
  static std::shared_ptr<HeroInfo> Hero(int id) {
    auto h = std::make_shared<HeroInfo>();
    h->Id = id;
    return h;
  }

  // These three dereference the lookup unchecked, so they need the heroes that SetUp registers. A
  // reference taken before another SetUp belongs to the earlier set of heroes.
  HeroInfo& Pc() { return *HeroInfoListMg::GetHeroInfo(1); }
  HeroInfo& Member() { return *HeroInfoListMg::GetHeroInfo(2); }
  HeroInfo& Outsider() { return *HeroInfoListMg::GetHeroInfo(3); }

  std::vector<std::string> log_;
};

}  // namespace xh::testing_items
