// The developer panel on the settings tab, hidden until the help button's developer unlock shows it: months and
// years pass without spending action points, the slot is saved and loaded, the people and player data go back to
// the data-file set, a further population is made, and any catalogue item or skill book is granted to the player
// character. Keys Q (a new team member) and W (a month) work while it is shown.
//
// Loads go through the loader's own checked readers: a damaged slot or data file shows its fault and changes
// nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/type_info.h"
#include "platform/widgets/dropdown.h"
#include "platform/widgets/input_field.h"

namespace xh {

class CheatTool : public Component {
 public:
  Handle<Object> GetItemPanel;
  Handle<Dropdown> item_dropdown;
  Handle<xh::InputField> InputField;
  Handle<Object> GetSkillPanel;
  Handle<Dropdown> skill_Dropdown;

  /// One month: full action points, the date and the people's month (their year too at a new year); the rest of
  /// the calendar's monthly update does not run.
  void NextMouth();
  void NextYear();
  /// The settings tab's save, without its toast.
  void OnClick_Save();
  /// Reads the current slot whole, checked against the data-file set, then hands its records over.
  void LoadGame();
  /// The people, heroes, relations and player data of the data-file set, read whole before any is handed over.
  void Load();
  void ReSpanNpc();
  void CreateNpc();
  void ShowItemPanel();
  /// Grants the chosen item to the player character: one piece of gear, or the typed count of anything else.
  void OnClick_Get();
  void ShowSkillPanel();
  void OnClick_GetSkill();
  void CloseItemPanel();
  void CloseSkillPanel();

  /// Every catalogue item as "id:name": equipment, weapons, consumables, plain items, materials.
  static std::vector<std::string> ItemOptions();
  /// Every skill as "id:name", in the skill table's order.
  static std::vector<std::string> SkillOptions();
  /// The id an option stands for: the number before its first ':'.
  static std::optional<int> IdOfOption(std::string_view option);

  void Update() override;
  static void Describe(TypeBuilder<CheatTool>& t);

 private:
  void ReloadTables();
  std::string Chosen(const Handle<Dropdown>& list) const;
};

}  // namespace xh
