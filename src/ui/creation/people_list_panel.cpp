/*
 * Fills the two lists of people and carries out the succession. Tapping an entry, or drawing a
 * random heir, ends in NpcDetail, which stores the person in CurrNpc and fills the detail view.
 * HeritPanel's confirm passes CurrNpc to lineage::Succeed and jumps to the main scene once that
 * accepts.
 */
#include "ui/creation/people_list_panel.h"

#include "core/feedback/toast.h"
#include "core/global_data.h"
#include "core/registries/people.h"
#include "core/scene_jump.h"
#include "items/knapsack.h"
#include "platform/io/log.h"
#include "ui/creation/lineage.h"
#include "world/sim/npc_manager.h"

namespace xh {

void PeopleListPanel::Clear() {
  CurrNpc = nullptr;
  PersonDetailTexts::Clear();
  PersonEntries::Clear(*Npc_Content);
}

void PeopleListPanel::AddEntry(const NpcInfo& npc) {
  // The lists of heirs and of the dead mark no one: every entry is written as a living person's.
  PersonEntries::Add(PreNpcObj, *Npc_Content, npc, "<color=white>" + npc.Xing + npc.Ming + "</color>",
                     [this](Object& entry) {
                       // The person is looked up by id at the tap, among the dead too, so the
                       // entry still opens after a death.
                       if (const auto id = PersonEntries::IdOf(entry))
                         NpcDetail(NpcInfoListMg::GetNpcInfo_IncludeDie(*id));
                     });
}

void PeopleListPanel::NpcDetail(const std::shared_ptr<NpcInfo>& npcInfo) {
  // A random walk that ends without an heir leaves the earlier person on show and picked.
  if (!npcInfo) return;
  CurrNpc = npcInfo;
  Fill(*npcInfo, ShowsTeamAsPlace());
}

void PeopleListPanel::Dontdisplay() { Panel->SetShown(false); }

void HeritPanel::Describe(TypeBuilder<HeritPanel>& t) {
  DescribeList(t);
  t.Op("OnClick_RandomHerit", &HeritPanel::OnClick_RandomHerit);
  t.Op("OnClick_OkHerit", &HeritPanel::OnClick_OkHerit);
}

void HeritPanel::Display() {
  Init();
  Panel->SetShown(true);
}

void HeritPanel::Init() {
  // NextRandomHeir steps the cursor before it looks, so the first press starts at index 1, past
  // the dead player character.
  tempf = 0;
  Clear();
  const auto& team = GlobalData::Data.Heros;
  // Place 0 of the team is the dead player character, who cannot be an heir.
  for (size_t i = 1; i < team.size(); ++i) {
    const auto npc = NpcInfoListMg::GetNpcInfo(team[i]);
    if (!npc || npc->Die) continue;
    AddEntry(*npc);
  }
  const auto dead = PlayerHero();
  const int coins = dead ? lineage::WishCoins(dead->Level) : 0;
  // The coins go into the dead one's bag, which Succeed later hands to the heir. Level 37 gives 37
  // / 10 = 3 coins.
  if (coins != 0) Knapsack::AddItem(*dead, lineage::kWishCoinId, coins, -1);
  Toast("获得" + std::to_string(coins) + "个许愿币", "yellow", TextHudType::fly);
}

void HeritPanel::OnClick_RandomHerit() {
  if (!NpcManager::Instance) throw std::runtime_error("没有人物模拟，无从寻找传人");
  if (auto heir = lineage::NextRandomHeir(*NpcManager::Instance, tempf)) NpcDetail(heir);
}

void HeritPanel::OnClick_OkHerit() {
  if (!CurrNpc) return;
  switch (lineage::Succeed(NpcManager::Instance.get(), CurrNpc)) {
    case lineage::Refusal::none:
      break;
    case lineage::Refusal::heirDied:
      Toast("此人已经故去，无法继承", "red", TextHudType::fly_bomb);
      // Succeed refuses before it changes anything, so the panel stays open and another heir can
      // be picked.
      return;
    case lineage::Refusal::noHeir:
    case lineage::Refusal::noPlayer:
      log::Warn("传承找不到主角或传人的记录");
      return;
  }
  Panel->SetShown(false);
  SceneJump::Instance().JumpToScene(SceneName::Main);
}

void DieRolePanel::Describe(TypeBuilder<DieRolePanel>& t) { DescribeList(t); }

void DieRolePanel::Display() {
  Init();
  Panel->SetShown(true);
}

void DieRolePanel::Init() {
  Clear();
  log::Debugf("已故主角 {} 人", GlobalData::Data.DieRoles.size());
  for (int id : GlobalData::Data.DieRoles)
    if (const auto npc = NpcInfoListMg::GetNpcInfo_IncludeDie(id)) AddEntry(*npc);
}

}  // namespace xh
