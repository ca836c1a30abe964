// The bag tab, its item popup and member picker, and the smith's workshop, as a player meets them on the main
// screen of a quick start: the shipped tables and the real layouts. Each test fills the shared bag it needs, and
// can compare the whole purse (gold, stars, every bag entry and what the team wears) before and after an action.
#pragma once

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "items/knapsack.h"
#include "items/panels/bag_panel.h"
#include "items/workshop/workshop.h"
#include "platform/widgets/scroll_view.h"
#include "ui/ui_fixture.h"

namespace xh::testing_ui {

class BagFixture : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    if (HasFatalFailure()) return;
    Open("Main");
    for (int id : GlobalData::Data.Heros) {
      const auto hero = HeroInfoListMg::GetHeroInfo(id);
      hero->Equipment->clear();
      hero->Weapon->clear();
    }
    *PlayerHero()->ItemArray = {};
    PlayerNpc()->Gold = 0;
    GlobalData::Data.Star = 0;
  }

  static Main_KnapsackPanel& Bag() { return *EquipmentMakePanel::Bag; }
  static Main_ItemShowPanel& Popup() { return *Bag().ShowPanel; }
  static EquipmentMakePanel& Workshop() { return *EquipmentMakePanel::Instance; }
  static std::shared_ptr<HeroInfo> Member(size_t at) {
    return HeroInfoListMg::GetHeroInfo(GlobalData::Data.Heros.at(at));
  }

  /// A living person with a hero record joins the player's team and is returned.
  static std::shared_ptr<HeroInfo> JoinSomebody() {
    for (const auto& p : NpcInfoListMg::GetAllNpcs()) {
      if (p->Die || p->Id == GlobalData::Data.Heros.front()) continue;
      if (auto hero = HeroInfoListMg::GetHeroInfo(p->Id)) {
        GlobalData::Data.Heros.push_back(p->Id);
        hero->Equipment->clear();
        hero->Weapon->clear();
        return hero;
      }
    }
    ADD_FAILURE() << "nobody to join the team";
    return nullptr;
  }

  /// Puts items into the shared bag; a piece gets the next instance number.
  static std::shared_ptr<Item> Add(int id, int num = 1) { return Knapsack::AddItem(*PlayerHero(), id, num, -1); }

  /// The bag tab opened by its tab button, on the tab given by its button's field.
  void OpenBag(Handle<Button> Main_KnapsackPanel::*tab = nullptr) {
    Tap("BagTabBtn");
    ASSERT_TRUE(Bag().object().shown());
    if (tab) Tap((Bag().*tab)->object().name());
  }
  static Object& Cells() { return *Bag().Content->GetComponent<ScrollView>()->content; }
  /// The names in the bag list, in list order.
  static std::string Listed() {
    std::string out;
    for (auto& cell : Cells().children()) out += cell->GetComponent<Main_ItemBtn>()->Name->text() + ";";
    return out;
  }
  /// A tap on the list cell that shows this name.
  void TapEntry(const std::string& name) {
    Frame();
    for (auto& cell : Cells().children())
      if (cell->GetComponent<Main_ItemBtn>()->Name->text() == name) return TapObject(*cell);
    FAIL() << name << " is not listed";
  }

  /// Gold, stars, every entry of the shared bag and every worn entry of the team, as one text.
  static std::string Purse() {
    std::ostringstream out;
    out << "gold " << PlayerNpc()->Gold << " star " << GlobalData::Data.Star << "\n";
    const ItemArray& bag = *PlayerHero()->ItemArray;
    const auto entries = [&](const auto& list) {
      for (const auto& e : list) out << e->Id << "x" << e->Num << " ";
      out << "\n";
    };
    const auto pieces = [&](const auto& list) {
      for (const auto& p : list) out << p->Id << "#" << p->Index << "[" << p->SpecialAttr << "] ";
      out << "\n";
    };
    entries(bag.Items);
    entries(bag.consumables);
    entries(bag.materials);
    pieces(bag.equipments);
    pieces(bag.weapons);
    for (int id : GlobalData::Data.Heros) {
      const auto hero = HeroInfoListMg::GetHeroInfo(id);
      out << hero->Name << ":";
      for (const auto& w : *hero->Equipment) out << " e" << w.id << "#" << w.index;
      for (const auto& w : *hero->Weapon) out << " w" << w.id << "#" << w.index;
      out << "\n";
    }
    return out.str();
  }
};

}  // namespace xh::testing_ui
