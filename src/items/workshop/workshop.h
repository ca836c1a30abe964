// The smith's workshop: refining gives a piece of the player character's bag its special attributes for the
// first time, for the gold and materials of its recipe; re-forging rolls them again for stars, one more than
// the piece's quality. The piece is chosen in the bag tab, which the workshop borrows; while either mode is
// open its flag in GlobalData tells the bag what to list and keeps the tab bar still. However the workshop
// closes, both flags are cleared.
#pragma once

#include <memory>

#include "core/main_panel_base.h"
#include "core/records/item.h"
#include "core/records/refine.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

namespace xh {

class Main_KnapsackPanel;

class EquipmentRefineInfoMg {
 public:
  static inline std::shared_ptr<EquipmentRefineInfoList> equipmentRefineInfoList;

  static void Init(std::shared_ptr<EquipmentRefineInfoList> eril) { equipmentRefineInfoList = std::move(eril); }
  /// The first recipe of the piece in file order, or null.
  static std::shared_ptr<EquipmentRefineInfo> GetRefineInfo(int equipmentId);
};

class EquipmentMakePanel : public Main_PanelBase {
 public:
  static inline Handle<EquipmentMakePanel> Instance;
  /// The bag tab of the screen, which registers itself when no other does.
  static inline Handle<Main_KnapsackPanel> Bag;

  Handle<Main_KnapsackPanel> knapsackPanel;
  Handle<Button> ChooseEuiqmentBtn, Ok_Btn, Cancel_Btn;
  Handle<Text> ChoosedEquipment, Spend;
  Handle<Object> Panel;
  /// The material rows: a name text as the first child of the first child, the count text as the second child.
  std::vector<Handle<Object>> Matericals;
  std::shared_ptr<EquipmentRefineInfo> equipmentRefineInfo;
  std::shared_ptr<xh::Item> Item, ReItem;
  Handle<Button> ReChooseEuiqmentBtn, Re_Ok_Btn, Re_Cancel_Btn;
  Handle<Text> ReChoosedEquipment, F_Content, S_Content, ReSpend;
  Handle<Object> RePanel;

  /// Refine mode.
  void Display() override;
  /// Re-forge mode.
  void ReDisplay();
  void DontDisplay() override { DonDisplay(); }
  void Init();
  void RefreshMaterical();
  void Re_Init();
  /// Opens the bag tab to choose a piece; the workshop steps aside until the bag closes.
  void OnClick_ChooseEuiqmentBtn();
  void ChooseEquipment(const std::shared_ptr<xh::Item>& item);
  /// The bag's choice is made: the bag closes and the workshop comes back.
  void EndChoosing();
  /// The workshop comes back after the bag closed.
  void ShowAgain();
  void OnClick_Ok_Btn();
  void OnClick_ReOk_Btn();
  void OnClick_Cancel_Btn() { DonDisplay(); }
  void OnClick_ReCancel_Btn() { DonDisplay(); }
  void DonDisplay();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  static void Describe(TypeBuilder<EquipmentMakePanel>& t);

 private:
  /// Whether a material row was short when the piece was chosen.
  std::vector<bool> short_;
};

}  // namespace xh
