// The pieces that every item list shares: a list cell (`Main_ItemBtn`), the item popup that shows one bag entry
// and offers what may be done with it (`Main_ItemShowPanel`), and the member picker that chooses who a
// consumable is used on (`ChoseUserPanel`). The popup decides which buttons it shows from the tab that is open
// and the mode flags of GlobalData; what its sell, wear, take-off and use buttons do is up to the panel that
// owns it, which subscribes to its delegates once, under its own key.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/records/hero.h"
#include "core/records/item.h"
#include "platform/scene/event.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

namespace xh {

/// What the person panel does with an entry shown in the popup: the gift in give mode, and asking for,
/// stealing or taking from the dead in a person's view.
enum class NpcItemAction { Give, Get, Steal, GetAfterDie };

/// The hooks of the person panel. Unset, the popup shows none of its buttons for them.
struct ItemPanelPorts {
  static inline std::function<void(NpcItemAction action, const std::shared_ptr<Item>& item)> NpcAction;
  /// Whether the person of the person panel is dead; unset counts as alive.
  static inline std::function<bool()> ViewedPersonDead;
};

/// A delegate whose handlers give a result: every handler runs in subscription order and the last one's result
/// is the call's. A call without a handler is an error naming the delegate.
template <class R, class... A>
class ResultEvent {
 public:
  void Set(const void* owner, std::function<R(A...)> fn) {
    Remove(owner);
    handlers_.push_back({owner, std::move(fn)});
  }
  void Remove(const void* owner) {
    std::erase_if(handlers_, [owner](const auto& h) { return h.first == owner; });
  }
  bool Empty() const { return handlers_.empty(); }
  R operator()(const char* name, A... args) const {
    if (handlers_.empty()) throw std::logic_error(std::string("物品面板的“") + name + "”没有处理者");
    const auto snapshot = handlers_;
    R result{};
    for (const auto& h : snapshot) result = h.second(args...);
    return result;
  }

 private:
  std::vector<std::pair<const void*, std::function<R(A...)>>> handlers_;
};

/// The entry as its kind's record, which its ItemType tells (bag lists and the catalogue keep the two in step),
/// or null for another kind.
template <class T>
T* ItemAs(Item* item) {
  if (!item) return nullptr;
  constexpr ItemType want = std::is_same_v<T, Equipment>    ? ItemType::Equipment
                            : std::is_same_v<T, Weapon>     ? ItemType::Weapon
                            : std::is_same_v<T, Consumable> ? ItemType::Consumable
                                                            : ItemType::Material;
  return item->ItemType == want ? static_cast<T*>(item) : nullptr;
}
template <class T>
const T* ItemAs(const Item* item) {
  return ItemAs<T>(const_cast<Item*>(item));
}
template <class T>
std::shared_ptr<T> ItemAs(const std::shared_ptr<Item>& item) {
  return ItemAs<T>(item.get()) ? std::static_pointer_cast<T>(item) : nullptr;
}

/// One cell of an item list: the name, the count above 1, and the marker of a worn piece.
class Main_ItemBtn : public Component {
 public:
  Handle<Text> Name, Num;
  Handle<Object> SignObj;
  Event<std::shared_ptr<Item>> OnClick;

  /// The worn marker shows when this hero wears the piece.
  void Set(const std::shared_ptr<Item>& item, const HeroInfo& heroInfo);
  /// The worn marker shows when any member of the player's team wears the piece.
  void Set(const std::shared_ptr<Item>& item);
  bool IsSigned() const { return signed_; }
  void SetIsSigned(bool on);

  static void Describe(TypeBuilder<Main_ItemBtn>& t);

 private:
  void Fill(const std::shared_ptr<Item>& item, bool worn);
  bool signed_ = false;
};

class Main_ItemShowPanel;

/// Lists the player's team and hands the chosen member to the popup.
class ChoseUserPanel : public Component {
 public:
  Template PreUserObj;
  Handle<Button> ExcuteBtn;
  /// The parent of the rows, or a scroll view whose content is.
  Handle<Object> content;
  /// The picker's dialog, shown and hidden as a whole.
  Handle<Object> Panel;
  Handle<Object> OnSignObj;
  std::vector<Handle<Object>> herosObj;
  Handle<Main_ItemShowPanel> main_ItemShowPanel;

  void Display();
  void DontDisplay();
  void Init();
  void ClickHero(int index);
  /// Nothing happens while no member is chosen.
  void OnClick_Excute();

  void Awake() override;
  void Start() override { OnSignObj = {}; }
  static void Describe(TypeBuilder<ChoseUserPanel>& t);

 private:
  int chosen_ = -1;
};

class Main_ItemShowPanel : public Component {
 public:
  Handle<Text> Name, Kind, NumT, Num, SellPrice, Introduction, Quality, Property, BeEquipment;
  Handle<Button> EquipmentBtn, DontEquipBtn, UseBtn, SellBtn;
  Handle<Button> GetBtn, StealBtn, GetAfterDieBtn, GiveBtn, ChooseRefineBtn;
  Handle<Object> SpecialPropertyPanel;
  /// The popup's dialog, shown and hidden as a whole.
  Handle<Object> Panel;
  Handle<xh::ChoseUserPanel> ChoseUserPanel;

  /// The entry shown: the bag's own record.
  std::shared_ptr<xh::Item> Item;

  Event<std::shared_ptr<xh::Item>> OnSell;
  Event<std::shared_ptr<HeroInfo>, std::shared_ptr<Equipment>> OnEquipment, DontOnEquipment;
  Event<std::shared_ptr<HeroInfo>, std::shared_ptr<Weapon>> OnWeapon, DontOnWeapon;
  /// Returns how many of the consumable are left.
  ResultEvent<int, std::shared_ptr<HeroInfo>, std::shared_ptr<Consumable>> OnUse;

  void Display(const std::shared_ptr<xh::Item>& item, const std::shared_ptr<HeroInfo>& heroInfo);
  void DontDisplay();
  /// The member picker's choice: the owner's use handler runs on that member.
  void UseItem(const std::shared_ptr<HeroInfo>& hi);

  void OnClick_Equipment();
  void OnClick_DontEquip();
  void OnClick_Use();
  void OnClick_Sell();
  void OnClick_ChooseRefine();
  void OnClick_Give() { Npc(NpcItemAction::Give); }
  void OnClick_Get() { Npc(NpcItemAction::Get); }
  void OnClick_Steal() { Npc(NpcItemAction::Steal); }
  void OnClick_GetAfterDie() { Npc(NpcItemAction::GetAfterDie); }

  static void Describe(TypeBuilder<Main_ItemShowPanel>& t);

 private:
  void SetEquipment(const Equipment& equipment, const std::shared_ptr<HeroInfo>& heroInfo);
  void SetWeapon(const Weapon& weapon, const std::shared_ptr<HeroInfo>& heroInfo);
  void SetConsumable(const Consumable& consumable);
  /// The kind text and the count, for the kinds that stack.
  void SetCounted(const xh::Item& item, const std::string& kind);
  /// The buttons of a worn piece, for the wearer found in the team or the hero shown.
  void SetEquipmentBtn(const std::shared_ptr<HeroInfo>& wearer, const std::shared_ptr<HeroInfo>& heroInfo,
                       bool heroWears);
  void SetOtherItemBtn();
  /// The mode buttons that both kinds share; `hide` are the buttons that a shown mode button replaces.
  void SetModeButtons(bool piece, std::initializer_list<Handle<Button>*> hide);
  void Npc(NpcItemAction action);
  void SetWorn(const std::string& wearer);
  void SetProperty(const std::string& text);
};

}  // namespace xh
