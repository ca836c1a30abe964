/*
 * Runs a donation from button to balance. Display stores the fate and refreshes the texts through
 * Init, and the three sum buttons go through Donate, which picks a price entry, to Contribute,
 * which checks, charges and credits. All of them work on the fateId that Display last set, while
 * the contribution and the monthly mark live in GlobalData.
 */
#include "items/trade/contribute_panel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/feedback/toast.h"
#include "core/global_data.h"
#include "core/rules/balance.h"
#include "items/player.h"

namespace xh {

void ContributePanel::Display(int fateid) {
  fateId = fateid;
  // Runs before the panel is shown: without a living player character TradePlayer throws here and
  // the panel stays hidden.
  Init();
  Panel->SetShown(true);
  Main_PanelBase::Display();
}

void ContributePanel::Init() {
  NpcInfo = TradePlayer();
  Get_Contribute->SetText(std::to_string(GlobalData::GetContribute(fateId)));
  const Handle<Button>* buttons[] = {&OneBtn, &TwoBtn, &ThreeBtn};
  // The position links button and table entry: label i must quote the same entry that Donate(i)
  // charges. A button without a child, or whose first child has no Text, keeps its label.
  for (size_t i = 0; i < std::size(buttons); ++i)
    if (Object* label = (*buttons[i])->object().Child(0))
      if (auto* text = label->GetComponent<Text>())
        text->SetText("捐献" + std::to_string(DataConfig::GoldToContributeValue[i].first) + "金");
}

void ContributePanel::Donate(size_t entry) {
  const auto [gold, contribution] = DataConfig::GoldToContributeValue[entry];
  Contribute(gold, contribution);
}

void ContributePanel::OnClick_OneBtn() { Donate(0); }
void ContributePanel::OnClick_TwoBtn() { Donate(1); }
void ContributePanel::OnClick_ThreeBtn() { Donate(2); }

void ContributePanel::Contribute(int money, int contributeValue) {
  if (!NpcInfo) NpcInfo = TradePlayer();
  Data& d = GlobalData::Data;
  GlobalData::GetContribute(fateId);  // enters a fate the record does not list yet
  const auto at = std::find(d.FateToContribute_Fate.begin(), d.FateToContribute_Fate.end(), fateId);
  // The position in the fate list also indexes the parallel time list; at() below throws if that
  // list is shorter.
  const size_t i = size_t(at - d.FateToContribute_Fate.begin());
  if (d.FateToContribute_Time.at(i) == 1) {
    Toast("每月只能捐献一次", "red", TextHudType::fly);
    return;
  }
  if (NpcInfo->Gold < money) {
    Toast("你的钱不够", "red", TextHudType::fly);
    return;
  }
  // Both refusals have returned by now, so a refused donation neither uses up the month nor costs
  // gold.
  d.FateToContribute_Time[i] = 1;
  NpcInfo->SetGold(-int64_t(money));
  Toast("捐献成功", "green", TextHudType::fly);
  GlobalData::SetContribute(fateId, contributeValue);
  if (fateId == NpcInfo->Fate) {
    // The cast drops the fraction: at a weight of 0.5, a contribution of 25 gives a bonus of 12.
    // It is credited on top of the base amount above.
    const int bonus = int(float(contributeValue) * DataConfig::ContributeAddWeight);
    Toast("职业额外增加" + std::to_string(bonus), "green", TextHudType::fly);
    GlobalData::SetContribute(fateId, bonus);
  }
  Get_Contribute->SetText(std::to_string(GlobalData::GetContribute(fateId)));
}

void ContributePanel::DonDisplay() {
  Panel->SetShown(false);
  Main_PanelBase::DontDisplay();
}

void ContributePanel::Start() {
  const std::pair<Handle<Button>*, void (ContributePanel::*)()> bindings[] = {
      {&OneBtn, &ContributePanel::OnClick_OneBtn},
      {&TwoBtn, &ContributePanel::OnClick_TwoBtn},
      {&ThreeBtn, &ContributePanel::OnClick_ThreeBtn},
      {&Cancel, &ContributePanel::DontDisplay},
  };
  // Clearing first leaves one handler per button even if Start runs again; a second one would
  // donate twice per click.
  for (const auto& [button, handler] : bindings) {
    (*button)->onClick.Clear();
    (*button)->onClick.Add([this, handler] { (this->*handler)(); });
  }
}

void ContributePanel::Describe(TypeBuilder<ContributePanel>& t) {
  DescribeBase(t);
  t.Ref("OneBtn", &ContributePanel::OneBtn).Ref("TwoBtn", &ContributePanel::TwoBtn);
  t.Ref("ThreeBtn", &ContributePanel::ThreeBtn).Ref("Cancel", &ContributePanel::Cancel);
  t.Ref("Get_Contribute", &ContributePanel::Get_Contribute).Ref("Panel", &ContributePanel::Panel);
}

}  // namespace xh
