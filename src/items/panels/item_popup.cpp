/*
 * Draws an item cell, the popup that describes one item, and the list that picks a team member to
 * use it on. A click on a cell passes its item to the cell's OnClick; the popup's Display stores
 * the item, fills the texts for its kind and then chooses the buttons, which depend on the current
 * panel and the mode flags. The popup changes no bag itself: equipping, selling and using are
 * raised as events, and gifts and the like go through ItemPanelPorts. For a consumable the path is
 * OnClick_Use, the member list, then UseItem with the chosen member.
 */
#include "items/panels/item_popup.h"

#include <algorithm>
#include <charconv>

#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "items/effects/item_effect_cover.h"
#include "items/item_labels.h"
#include "items/knapsack.h"
#include "items/workshop/workshop.h"
#include "platform/io/log.h"
#include "platform/scene/engine.h"
#include "platform/widgets/scroll_view.h"

namespace xh {

namespace {

// The Show overloads skip an unset handle, so callers can pass optional buttons and absent child
// objects without a test.
void Show(const Handle<Button>& b, bool on) {
  if (b) b->object().SetShown(on);
}
void Show(const Handle<Object>& o, bool on) {
  if (o) o->SetShown(on);
}
void Show(const Handle<Text>& t, bool on) {
  if (t) t->object().SetShown(on);
}

bool InTeam(int id) {
  const auto& heros = GlobalData::Data.Heros;
  return std::find(heros.begin(), heros.end(), id) != heros.end();
}

// Both id and index must match: two swords of id 12 with indexes 3 and 4 are different pieces, and
// wearing one must not mark the other. A hero without a worn list wears nothing.
template <class P>
bool Wears(const std::vector<ItemSimpleInfo>* worn, const P& piece) {
  return worn && std::any_of(worn->begin(), worn->end(),
                             [&](const ItemSimpleInfo& w) { return w.id == piece.Id && w.index == piece.Index; });
}
// Works for a hero outside the team as well, unlike TeamWearer. Items that are neither equipment
// nor a weapon are never worn.
bool HeroWears(const HeroInfo& hero, const xh::Item& item) {
  if (const auto* e = ItemAs<Equipment>(&item)) return Wears(hero.Equipment.get(), *e);
  if (const auto* w = ItemAs<Weapon>(&item)) return Wears(hero.Weapon.get(), *w);
  return false;
}
std::shared_ptr<HeroInfo> TeamWearer(const xh::Item& item) {
  if (const auto* e = ItemAs<Equipment>(&item)) return Knapsack::GetEquipmentHeroinfoInTeam(*e);
  if (const auto* w = ItemAs<Weapon>(&item)) return Knapsack::GetWeaponHeroinfoInTeam(*w);
  return nullptr;
}

// The attribute lines of equipment: label, colour and field, in the order shown.
struct AttrLine {
  const char* label;
  const char* colour;
  // A pointer to the member, so that one loop in SetEquipment can read each attribute; a further
  // attribute needs only a row in the table below.
  int Equipment::*field;
};
constexpr AttrLine kEquipmentLines[] = {{" 物理抵抗：", "white", &Equipment::Physical_defense},
                                        {" 魔法抵抗：", "white", &Equipment::Magic_defense},
                                        {" 力量：", "red", &Equipment::Strength},
                                        {" 智力：", "blue", &Equipment::Intellect},
                                        {" 耐力：", "yellow", &Equipment::Stamina},
                                        {" 敏捷：", "green", &Equipment::Agility}};

}  // namespace

// ---- Main_ItemBtn ----

void Main_ItemBtn::Describe(TypeBuilder<Main_ItemBtn>& t) {
  t.Ref("Name", &Main_ItemBtn::Name).Ref("Num", &Main_ItemBtn::Num).Ref("SignObj", &Main_ItemBtn::SignObj);
}

void Main_ItemBtn::SetIsSigned(bool on) {
  signed_ = on;
  Show(SignObj, on);
}

// Marks the item as worn only if this very hero wears it. The overload without a hero marks it
// when any team member does, as suits the shared bag.
void Main_ItemBtn::Set(const std::shared_ptr<Item>& item, const HeroInfo& heroInfo) {
  // The item is tested before HeroWears dereferences it; a null one still reaches Fill, which
  // raises the error.
  Fill(item, item && HeroWears(heroInfo, *item));
}

void Main_ItemBtn::Set(const std::shared_ptr<Item>& item) { Fill(item, item && TeamWearer(*item) != nullptr); }

void Main_ItemBtn::Fill(const std::shared_ptr<Item>& item, bool worn) {
  if (!item) throw std::invalid_argument("物品格子没有物品");
  Name->SetText(item->Name);
  // A single item shows no number. The visibility is set on each fill because cells are reused: a
  // cell that showed 5 may now hold a sword.
  Show(Num, item->Num > 1);
  if (item->Num > 1) Num->SetText(std::to_string(item->Num));
  SetIsSigned(worn);
  auto* button = object().GetComponent<Button>();
  if (!button) throw std::runtime_error("物品格子不是按钮");
  // The handler shares ownership of the item, so a click still has a valid record even if the item
  // has left the bag since the cell was filled.
  button->onClick.Set(this, [this, item] { OnClick(item); });
}

// ---- ChoseUserPanel ----

void ChoseUserPanel::Describe(TypeBuilder<ChoseUserPanel>& t) {
  t.Tmpl("PreUserObj", &ChoseUserPanel::PreUserObj).Ref("ExcuteBtn", &ChoseUserPanel::ExcuteBtn);
  t.Ref("content", &ChoseUserPanel::content).Ref("Panel", &ChoseUserPanel::Panel);
  t.Op("DontDisplay", &ChoseUserPanel::DontDisplay);
}

void ChoseUserPanel::Awake() {
  ExcuteBtn->onClick.Set(this, [this] { OnClick_Excute(); });
  // Climbs from the parent until some ancestor carries the popup; one that is already set is kept.
  // If none is found the handle stays empty and OnClick_Excute uses nothing.
  if (Object* o = object().parent())
    for (; o && !main_ItemShowPanel; o = o->parent()) main_ItemShowPanel = o->GetComponent<Main_ItemShowPanel>();
}

void ChoseUserPanel::Display() {
  // The rows are rebuilt at every opening, so the list shows the present team and starts with
  // nobody chosen.
  Init();
  Panel->SetShown(true);
}

void ChoseUserPanel::DontDisplay() { Panel->SetShown(false); }

void ChoseUserPanel::Init() {
  Object& rows = ListEntries(*content);
  Engine::DestroyChildren(rows);
  // The old row handles and the choice are dropped together with the rows. From here herosObj is
  // filled in step with Data.Heros: entry i stands for the team's member i.
  herosObj.clear();
  OnSignObj = {};
  chosen_ = -1;
  const auto& heros = GlobalData::Data.Heros;
  for (size_t i = 0; i < heros.size(); ++i) {
    Object* row = PreUserObj.Instantiate(rows);
    // The row's name carries its team index, which the click handler below reads back.
    row->SetName(std::to_string(i));
    const auto hero = HeroInfoListMg::GetHeroInfo(heros[i]);
    // A member without a hero record is shown by id, so the rows still line up with the team.
    if (Object* label = row->Child(0))
      if (auto* text = label->GetComponent<Text>()) text->SetText(hero ? hero->Name : std::to_string(heros[i]));
    // The second child is the chosen mark, hidden until ClickHero shows it.
    Show(Handle<Object>(row->Child(1)), false);
    if (auto* button = row->GetComponent<Button>()) {
      // A handle is captured and tested instead of a bare pointer, since Init destroys rows.
      button->onClick.Set(this, [this, h = Handle<Object>(row)] {
        if (!h) return;
        int at = 0;
        const std::string& name = h->name();
        // Parses without throwing: a row named "2" chooses member 2, and a name that does not
        // begin with a number is ignored.
        if (std::from_chars(name.data(), name.data() + name.size(), at).ec == std::errc()) ClickHero(at);
      });
    }
    herosObj.emplace_back(row);
  }
}

void ChoseUserPanel::ClickHero(int index) {
  if (index < 0 || static_cast<size_t>(index) >= herosObj.size() || !herosObj[index]) return;
  // The former mark is hidden before the new one is shown, so at most one row is marked, also when
  // the same row is clicked twice.
  if (OnSignObj) Show(Handle<Object>(OnSignObj->Child(1)), false);
  OnSignObj = herosObj[index];
  chosen_ = index;
  Show(Handle<Object>(OnSignObj->Child(1)), true);
}

void ChoseUserPanel::OnClick_Excute() {
  if (!OnSignObj || chosen_ < 0) return;
  const auto& heros = GlobalData::Data.Heros;
  // The index was taken when the list was built, so it is checked again against the team as it is
  // now.
  if (static_cast<size_t>(chosen_) >= heros.size()) return;
  const auto member = HeroInfoListMg::GetHeroInfo(heros[chosen_]);
  DontDisplay();
  if (member && main_ItemShowPanel) main_ItemShowPanel->UseItem(member);
}

// ---- Main_ItemShowPanel ----

void Main_ItemShowPanel::Describe(TypeBuilder<Main_ItemShowPanel>& t) {
  t.Ref("Name", &Main_ItemShowPanel::Name).Ref("Kind", &Main_ItemShowPanel::Kind);
  t.Ref("NumT", &Main_ItemShowPanel::NumT).Ref("Num", &Main_ItemShowPanel::Num);
  t.Ref("SellPrice", &Main_ItemShowPanel::SellPrice).Ref("Introduction", &Main_ItemShowPanel::Introduction);
  t.Ref("Quality", &Main_ItemShowPanel::Quality).Ref("Property", &Main_ItemShowPanel::Property);
  t.Ref("BeEquipment", &Main_ItemShowPanel::BeEquipment);
  t.Ref("EquipmentBtn", &Main_ItemShowPanel::EquipmentBtn).Ref("DontEquipBtn", &Main_ItemShowPanel::DontEquipBtn);
  t.Ref("UseBtn", &Main_ItemShowPanel::UseBtn).Ref("SellBtn", &Main_ItemShowPanel::SellBtn);
  // The optional buttons may be missing from a scene's popup; the code that shows them tests their
  // handles first.
  t.OptionalRef("GetBtn", &Main_ItemShowPanel::GetBtn).OptionalRef("StealBtn", &Main_ItemShowPanel::StealBtn);
  t.OptionalRef("GetAfterDieBtn", &Main_ItemShowPanel::GetAfterDieBtn);
  t.OptionalRef("GiveBtn", &Main_ItemShowPanel::GiveBtn);
  t.OptionalRef("ChooseRefineBtn", &Main_ItemShowPanel::ChooseRefineBtn);
  t.Ref("SpecialPropertyPanel", &Main_ItemShowPanel::SpecialPropertyPanel).Ref("Panel", &Main_ItemShowPanel::Panel);
  t.Ref("ChoseUserPanel", &Main_ItemShowPanel::ChoseUserPanel);
  t.Op("OnClick_Equipment", &Main_ItemShowPanel::OnClick_Equipment);
  t.Op("OnClick_DontEquip", &Main_ItemShowPanel::OnClick_DontEquip);
  t.Op("OnClick_Use", &Main_ItemShowPanel::OnClick_Use);
  t.Op("OnClick_Sell", &Main_ItemShowPanel::OnClick_Sell);
  t.Op("OnClick_ChooseRefine", &Main_ItemShowPanel::OnClick_ChooseRefine);
  t.Op("OnClick_Give", &Main_ItemShowPanel::OnClick_Give);
  t.Op("OnClick_Get", &Main_ItemShowPanel::OnClick_Get);
  t.Op("OnClick_Steal", &Main_ItemShowPanel::OnClick_Steal);
  t.Op("OnClick_GetAfterDie", &Main_ItemShowPanel::OnClick_GetAfterDie);
  t.Op("DontDisplay", &Main_ItemShowPanel::DontDisplay);
}

void Main_ItemShowPanel::Display(const std::shared_ptr<xh::Item>& item, const std::shared_ptr<HeroInfo>& heroInfo) {
  if (!item) throw std::invalid_argument("物品说明没有物品");
  // Stored before the kind is handled, because SetOtherItemBtn and the click handlers read Item
  // and not the argument.
  Item = item;
  // One popup serves all kinds, so the parts that only some kinds use are hidden first and each
  // branch turns its own back on. Without this a material would keep the properties of the sword
  // shown before it.
  Show(SpecialPropertyPanel, false);
  Show(Num, false);
  Show(NumT, false);
  Show(BeEquipment, false);
  SetProperty("");
  Name->SetText(item->Name);
  SellPrice->SetText(std::to_string(item->SellPrice));
  Introduction->SetText(item->Introduction);
  if (auto label = FindLabel(item->Quality)) Quality->SetText(std::string(*label));
  if (auto* e = ItemAs<Equipment>(item.get())) {
    SetEquipment(*e, heroInfo);
  } else if (auto* w = ItemAs<Weapon>(item.get())) {
    SetWeapon(*w, heroInfo);
  } else if (auto* c = ItemAs<Consumable>(item.get())) {
    // Equipment, weapons and consumables are told by class, because their branches need the fields
    // of that class. Materials and plain items need only the common fields and are told by
    // ItemType.
    SetConsumable(*c);
  } else if (item->ItemType == ItemType::Material) {
    SetCounted(*item, "材料");
    SetOtherItemBtn();
  } else if (item->ItemType == ItemType::None) {
    SetCounted(*item, "其他");
    SetOtherItemBtn();
  }
  Panel->SetShown(true);
}

void Main_ItemShowPanel::DontDisplay() {
  // The member list belongs to the item shown, so it closes with the popup.
  if (ChoseUserPanel) ChoseUserPanel->DontDisplay();
  Panel->SetShown(false);
}

void Main_ItemShowPanel::SetCounted(const xh::Item& item, const std::string& kind) {
  Kind->SetText(kind);
  Show(Num, true);
  Show(NumT, true);
  Num->SetText(std::to_string(item.Num));
}

void Main_ItemShowPanel::SetEquipment(const Equipment& equipment, const std::shared_ptr<HeroInfo>& heroInfo) {
  Kind->SetText("装备" + std::string(FindLabel(equipment.EquipmentType).value_or("")));
  std::string lines;
  // Attributes of 0 get no line. With Strength 5 and the rest 0 the text is the single line "
  // 力量：<color=red>5</color>"; a negative value is shown.
  for (const auto& l : kEquipmentLines)
    if (const int v = equipment.*l.field; v != 0)
      lines += std::string(l.label) + "<color=" + l.colour + ">" + std::to_string(v) + "</color>\n";
  if (!equipment.SpecialAttr.empty()) lines += ItemEffectCover::EquipmentSpecialAttr(equipment.SpecialAttr);
  SetProperty(lines);
  Show(SpecialPropertyPanel, true);
  // Two answers are passed: who in the team wears the piece, and whether the hero on view does.
  // The second is needed for a hero outside the team, whom the team search cannot find.
  SetEquipmentBtn(Knapsack::GetEquipmentHeroinfoInTeam(equipment), heroInfo,
                  heroInfo && Wears(heroInfo->Equipment.get(), equipment));
}

void Main_ItemShowPanel::SetWeapon(const Weapon& weapon, const std::shared_ptr<HeroInfo>& heroInfo) {
  Kind->SetText("武器" + std::string(FindLabel(weapon.WeaponType).value_or("")));
  std::string lines;
  // Base damage is printed without a colour and left out when 0; rolled attributes follow in the
  // same wording as for equipment.
  if (weapon.DefaultDamage != 0) lines += " 物理加成：" + std::to_string(weapon.DefaultDamage) + "\n";
  if (weapon.PowerDamage != 0) lines += " 法术加成：" + std::to_string(weapon.PowerDamage) + "\n";
  if (!weapon.SpecialAttr.empty()) lines += ItemEffectCover::EquipmentSpecialAttr(weapon.SpecialAttr);
  SetProperty(lines);
  Show(SpecialPropertyPanel, true);
  SetEquipmentBtn(Knapsack::GetWeaponHeroinfoInTeam(weapon), heroInfo,
                  heroInfo && Wears(heroInfo->Weapon.get(), weapon));
}

void Main_ItemShowPanel::SetConsumable(const Consumable& consumable) {
  SetCounted(consumable, "消耗品" + std::string(FindLabel(consumable.ConsumableType).value_or("")));
  SetProperty(ItemEffectCover::ConsumableEffect(consumable.Effect));
  Show(SpecialPropertyPanel, true);
  SetOtherItemBtn();
}

void Main_ItemShowPanel::SetProperty(const std::string& text) {
  Property->SetText(text);
  // The details are as tall as their lines, so that the scroll view around them reaches the last one.
  if (Property->object().parent() && Property->object().parent()->parent() &&
      Property->object().parent()->parent()->GetComponent<ScrollView>())
    ShowTextInScroll(*Property);
}

void Main_ItemShowPanel::SetWorn(const std::string& wearer) {
  BeEquipment->SetText("已装备-" + wearer);
  Show(BeEquipment, true);
}

// Starts from a fixed state with only the sell button on, then adjusts it for the panel in front,
// so no button is left over from the item shown before.
void Main_ItemShowPanel::SetEquipmentBtn(const std::shared_ptr<HeroInfo>& wearer,
                                         const std::shared_ptr<HeroInfo>& heroInfo, bool heroWears) {
  Show(UseBtn, false);
  Show(SellBtn, true);
  Show(EquipmentBtn, false);
  Show(DontEquipBtn, false);
  Show(BeEquipment, false);
  if (GlobalData::CurrPanel == PanelKind::Roel) {
    Show(SellBtn, false);
    Show(EquipmentBtn, true);
    // For a team member, a piece worn by anyone in the team offers removal and names that wearer,
    // who may be someone other than heroInfo; otherwise equipping is offered. For a hero outside
    // the team only the name is added, and only if that hero wears it.
    if (heroInfo && InTeam(heroInfo->Id)) {
      if (wearer) {
        Show(DontEquipBtn, true);
        Show(EquipmentBtn, false);
        SetWorn(wearer->Name);
      }
    } else if (heroInfo && heroWears) {
      SetWorn(heroInfo->Name);
    }
  }
  if (GlobalData::CurrPanel == PanelKind::Knapsack && wearer) SetWorn(wearer->Name);
  // Runs last, since an active mode must override the buttons chosen above.
  SetModeButtons(true, {&EquipmentBtn, &DontEquipBtn, &SellBtn});
}

void Main_ItemShowPanel::SetOtherItemBtn() {
  Show(EquipmentBtn, false);
  Show(DontEquipBtn, false);
  bool use = false, sell = true;
  // Consumables of type fight get no use button here. Items of other kinds keep use at false.
  if (const auto* c = ItemAs<Consumable>(Item.get())) use = c->ConsumableType != ConsumableType::fight;
  // A plain item with a price of 0 cannot be sold, so its button is hidden; the other kinds keep
  // it whatever their price.
  if (Item->ItemType == ItemType::None) sell = Item->SellPrice != 0;
  Show(UseBtn, use);
  Show(SellBtn, sell);
  SetModeButtons(false, {&EquipmentBtn, &DontEquipBtn, &SellBtn, &UseBtn});
}

// Each mode button that turns on hides the usual actions in the list, so selling is not offered
// while, say, a gift is being chosen. A button absent from the scene is skipped and hides nothing.
void Main_ItemShowPanel::SetModeButtons(bool piece, std::initializer_list<Handle<Button>*> hide) {
  const auto mode = [&](Handle<Button>& b, bool on) {
    if (!b) return;
    Show(b, on);
    if (on)
      for (Handle<Button>* h : hide) Show(*h, false);
  };
  // The person panel's actions show only once it is there to answer them.
  const bool npc = static_cast<bool>(ItemPanelPorts::NpcAction);
  const bool view = npc && GlobalData::IsViewNpcHeroPanel;
  mode(StealBtn, view);
  mode(GetBtn, view);
  // The port is tested before it is called, so with no handler set the viewed person counts as
  // living.
  mode(GetAfterDieBtn, view && ItemPanelPorts::ViewedPersonDead && ItemPanelPorts::ViewedPersonDead());
  mode(GiveBtn, npc && GlobalData::IsShow_GiveItemPanel);
  // Offered for equipment and weapons alone, and only while a workshop exists to receive the
  // choice.
  mode(ChooseRefineBtn, piece && EquipmentMakePanel::Instance &&
                            (GlobalData::IsEquipmentRefinePanel || GlobalData::IsEquipmentRefreshPanel));
}

void Main_ItemShowPanel::OnClick_Equipment() {
  if (!Item) return;
  const auto hero = GlobalData::ClickedHeroInfo;
  if (auto w = ItemAs<Weapon>(Item)) {
    if (OnWeapon.Empty()) {
      log::Debug("null");
    } else {
      OnWeapon(hero, w);
      // Drawn again after the handler has run, so that the wearer is looked up in the changed worn
      // lists. The equipment branch keeps the same order.
      SetWeapon(*w, hero);
    }
  } else if (auto e = ItemAs<Equipment>(Item)) {
    if (OnEquipment.Empty()) {
      log::Debug("null");
    } else {
      OnEquipment(hero, e);
      SetEquipment(*e, hero);
    }
  } else {
    log::Debug("Main_ItemShowPanel-Start- Item无效的标号");
  }
  // Set after the redraw, so the popup ends with removal on offer in place of equipping.
  Show(BeEquipment, true);
  Show(EquipmentBtn, false);
  Show(DontEquipBtn, true);
}

void Main_ItemShowPanel::OnClick_DontEquip() {
  if (!Item) return;
  // The last member of the team who wears the piece takes it off.
  std::shared_ptr<HeroInfo> wearer;
  // There is no break, so a later wearer replaces an earlier one. The wearer is looked up afresh
  // at the click, which makes it independent of the hero for whom the popup was opened.
  for (int id : GlobalData::Data.Heros)
    if (const auto hero = HeroInfoListMg::GetHeroInfo(id); hero && HeroWears(*hero, *Item)) wearer = hero;
  if (wearer) {
    if (auto w = ItemAs<Weapon>(Item)) DontOnWeapon(wearer, w);
    if (auto e = ItemAs<Equipment>(Item)) DontOnEquipment(wearer, e);
  }
  Show(BeEquipment, false);
  Show(EquipmentBtn, true);
  Show(DontEquipBtn, false);
}

void Main_ItemShowPanel::OnClick_Use() { ChoseUserPanel->Display(); }

void Main_ItemShowPanel::OnClick_Sell() {
  if (!Item) return;
  // An unconnected sell button is a wiring error and is raised, whereas a missing equip handler is
  // only logged.
  if (OnSell.Empty()) throw std::logic_error("物品面板的“出售”没有处理者");
  OnSell(Item);
}

// Called by the member list with the chosen hero; an item that is not a consumable ends it here.
void Main_ItemShowPanel::UseItem(const std::shared_ptr<HeroInfo>& hi) {
  auto consumable = ItemAs<Consumable>(Item);
  if (!consumable || !hi) return;
  // The handler returns how many are left. With 3 left the popup stays open showing 3, ready for
  // another use; with 0 the stack is gone and the popup closes.
  const int left = OnUse("使用", hi, consumable);
  if (left == 0) {
    DontDisplay();
  } else {
    Num->SetText(std::to_string(left));
  }
  ChoseUserPanel->DontDisplay();
}

void Main_ItemShowPanel::OnClick_ChooseRefine() {
  if (!Item || !EquipmentMakePanel::Instance) return;
  // A local copy keeps the piece alive through the calls below, even if one of them changes Item.
  const auto item = Item;
  // The piece is handed over first, then the popup closes, and EndChoosing comes last, when the
  // workshop already has its choice.
  EquipmentMakePanel::Instance->ChooseEquipment(item);
  DontDisplay();
  EquipmentMakePanel::Instance->EndChoosing();
}

// The person panel's buttons differ only in the action they pass; without a handler or an item the
// click does nothing.
void Main_ItemShowPanel::Npc(NpcItemAction action) {
  if (!Item || !ItemPanelPorts::NpcAction) return;
  ItemPanelPorts::NpcAction(action, Item);
}

}  // namespace xh
