/*
 * Shows a battle spot, starts its fight and settles the result when the scene screen starts again.
 * Onclick leaves the spot in GlobalData::SceneBattle and loads the fight screen. Start later finds
 * it there and SettleBattle reads GlobalData::FightResult to give the rewards or let the player
 * character die. That global, not the panel's own SceneBattle, carries the spot across the change
 * of screens, and a null there means nothing is waiting to be settled.
 */
#include "story/scene/battle_spot_panel.h"

#include <stdexcept>

#include "battle/tables/battle_table.h"
#include "core/feedback/toast.h"
#include "core/global_data.h"
#include "core/registries/people.h"
#include "core/scene_jump.h"
#include "items/knapsack.h"
#include "platform/io/log.h"
#include "platform/scene/engine.h"
#include "story/scene/child_list.h"
#include "world/sim/npc_manager.h"

namespace xh {

namespace {

// Works on its own copy of the text and returns it unchanged when the hole is not found.
std::string ReplaceFirst(std::string text, std::string_view hole, const std::string& with) {
  if (const size_t at = text.find(hole); at != std::string::npos) text.replace(at, hole.size(), with);
  return text;
}

}  // namespace

void BattleObjectBtn::SetBtn(ObjectsPanel& panel, std::shared_ptr<SceneBattle> spot) {
  Panel = &panel;
  sceneBattle = std::move(spot);
  EntryLabel(object()).SetText("<color=red>" + sceneBattle->Name + "</color>");
  Button& b = EntryButton(object());
  // Clearing first leaves a single handler, so a button set twice still reacts once to a click.
  b.onClick.Clear();
  b.onClick.Add([this] { OnClick(); });
}

void BattleObjectBtn::OnClick() {
  if (!Panel) return;
  Panel->Choose(object());
  Panel->OnClickBattleObject(sceneBattle);
}

std::string SpotDropList(const xh::SceneBattle& spot) {
  std::string text;
  for (const std::string& entry : spot.Reward) {
    // A gold entry with min 10, max 20 and chance 50 becomes "金币(10-20)  掉落几率： 50".
    const BattleReward r = BattleReward::Parse(entry);
    std::string kind;
    switch (r.kind) {
      case BattleReward::Kind::gold:
        kind = "金币";
        break;
      case BattleReward::Kind::star:
        kind = "星星";
        break;
      case BattleReward::Kind::item: {
        const auto item = Knapsack::GetItemById(r.itemId);
        // An id that finds no item still gets its line: id 7 shows as "物品7".
        kind = item ? item->Name : "物品" + std::to_string(r.itemId);
        break;
      }
    }
    text += kind + "(" + std::to_string(r.min) + "-" + std::to_string(r.max) + ")  掉落几率： " +
            std::to_string(r.chance) + "\n";
  }
  return text;
}

void BattleObjectsPanel::Describe(TypeBuilder<BattleObjectsPanel>& t) {
  t.Ref("Name", &BattleObjectsPanel::Name)
      .Ref("Content", &BattleObjectsPanel::Content)
      .Ref("RefreshTime", &BattleObjectsPanel::RefreshTime)
      .Ref("ShowText", &BattleObjectsPanel::ShowText)
      .Ref("Button", &BattleObjectsPanel::Button)
      .Ref("winpanel", &BattleObjectsPanel::winpanel)
      .Ref("scrollRect", &BattleObjectsPanel::scrollRect);
  t.Op("CloseWin", &BattleObjectsPanel::CloseWin);
}

void BattleObjectsPanel::Start() {
  // The button is wired before the settling, which can throw and would otherwise leave it without
  // its handler.
  Button->onClick.Clear();
  Button->onClick.Add([this] { Onclick(); });
  SettleBattle();
}

void BattleObjectsPanel::Init(std::shared_ptr<xh::SceneBattle> sceneBattle) {
  // A null spot changes nothing; the one shown before stays.
  if (!sceneBattle) return;
  SceneBattle = std::move(sceneBattle);
  Name->SetText(SceneBattle->Name);
  Content->SetText("<color=yellow>介绍</color>\n" + (SceneBattle->Log.empty() ? "略" : SceneBattle->Log) +
                   "\n<color=yellow>掉落物品</color>\n" + SpotDropList(*SceneBattle));
  ShowTextInScroll(*Content);
  // A Time of 3 reads "距离下次刷新剩余3月"; a negative one leaves the line blank.
  RefreshTime->SetText(
      SceneBattle->Time < 0 ? "" : ReplaceFirst("距离下次刷新剩余{0}月", "{0}", std::to_string(SceneBattle->Time)));
}

void BattleObjectsPanel::Onclick() {
  if (!SceneBattle) return;
  // Zero still counts as waiting: only a negative Time lets the challenge through, in step with
  // the blank countdown line.
  if (SceneBattle->Time >= 0) {
    Toast("未到刷新时间，不可挑战", "red", TextHudType::fly_bomb);
    return;
  }
  GlobalData::EnemyTeam = Battle::GetBattle(SceneBattle->BattleId);
  GlobalData::SceneBattle = SceneBattle;
  Engine::Get().LoadScreen(std::string(SceneName::Fight), true);
}

void BattleObjectsPanel::BattleWinReuslt() {
  if (!GlobalData::SceneBattle) return;
  winpanel->SetShown(true);
  std::string text = "<color=yellow>你获得了</color>\n";
  // The call both hands out the rewards and returns the lines that tell of them, so it must run
  // once per win.
  for (const std::string& line : GiveSpotRewards(*GlobalData::SceneBattle)) text += line + "\n";
  ShowText->SetText(text);
}

void BattleObjectsPanel::CloseWin() { winpanel->SetShown(false); }

void BattleObjectsPanel::SettleBattle() {
  if (!GlobalData::SceneBattle) return;
  // The spot is settled once, even when a reward cannot be given.
  struct Clear {
    // The destructor runs on every way out, exceptions included, and only after BattleWinReuslt
    // has read the spot.
    ~Clear() { GlobalData::SceneBattle = nullptr; }
  } clear;
  if (GlobalData::FightResult) {
    log::Debug("你赢了");
    BattleWinReuslt();
    return;
  }
  log::Debug("你输了");
  // Emptied ahead of the death, so that whatever Die sets off finds no battle waiting.
  GlobalData::SceneBattle = nullptr;
  const auto player = GlobalData::GetMasterNpc();
  // A loss that finds nobody to die, or no simulation to carry it out, is an error and not a loss
  // without a price.
  if (!player) throw std::runtime_error("队伍里没有活着的主角，战败无人可死");
  if (!NpcManager::Instance) throw std::runtime_error("没有人物模拟，主角无法死去");
  NpcManager::Instance->Die(*player);
}

}  // namespace xh
