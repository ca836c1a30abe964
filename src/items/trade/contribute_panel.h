// The donation panel: once a month for each fate, the player character gives one of three fixed sums of gold to
// a sect and gains contribution to it, with a bonus of half again for the character's own sect. Contribution is
// what the sects' stores take as payment. The month change lifts the once-a-month limit.
#pragma once

#include <memory>

#include "core/main_panel_base.h"
#include "core/records/people.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

namespace xh {

class ContributePanel : public Main_PanelBase {
 public:
  static inline Handle<ContributePanel> Instance;

  Handle<Button> OneBtn, TwoBtn, ThreeBtn, Cancel;
  /// The fate's contribution.
  Handle<Text> Get_Contribute;
  Handle<Object> Panel;
  int fateId = 0;
  std::shared_ptr<xh::NpcInfo> NpcInfo;

  /// Opens the panel for a fate.
  void Display(int fateid);
  void Init();
  void OnClick_OneBtn();
  void OnClick_TwoBtn();
  void OnClick_ThreeBtn();
  /// Gives money for contributeValue: refused with a toast when this fate had its donation this month or the
  /// gold is short; the character's own fate adds half the contribution again.
  void Contribute(int money, int contributeValue);
  void DonDisplay();

  void Awake() override { Instance = this; }
  void Start() override;
  static void Describe(TypeBuilder<ContributePanel>& t);

 private:
  /// The donation of the table's entry at that position.
  void Donate(size_t entry);
};

}  // namespace xh
