#include "ui/creation/people_list_panel.h"

#include <algorithm>
#include <charconv>

#include "core/feedback/toast.h"
#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/map_factory.h"
#include "core/registries/people.h"
#include "core/registries/tables.h"
#include "core/scene_jump.h"
#include "items/knapsack.h"
#include "platform/io/log.h"
#include "platform/scene/engine.h"
#include "platform/widgets/button.h"
#include "platform/widgets/scroll_view.h"
#include "ui/creation/lineage.h"
#include "world/sim/npc_manager.h"

namespace xh {
namespace {

const char* CharacterWord(int character) {
  switch (character) {
    case 1:
      return "善";
    case 0:
      return "中庸";
    case -1:
      return "恶";
  }
  return "";
}

bool InTeam(int id) {
  const auto& team = GlobalData::Data.Heros;
  return std::find(team.begin(), team.end(), id) != team.end();
}

std::string PlaceOf(const NpcInfo& npc) {
  const auto map = MapFactory::GetMap(npc.sceneId);
  if (!map) return "";
  std::string place = map->Name + "-";
  for (const auto& pot : map->ScenePots)
    if (pot && pot->Id == npc.scenePotId) {
      place += pot->Name;
      break;
    }
  return place;
}

}  // namespace

Object& PeopleListPanel::Entries() const {
  // A scrolling list holds its entries in the view's content.
  if (auto* view = Npc_Content->GetComponent<ScrollView>(); view && view->content) return *view->content;
  return *Npc_Content;
}

void PeopleListPanel::Clear() {
  CurrNpc = nullptr;
  for (Handle<Text>* t : {&Name, &Sex, &Fate, &Age, &Race, &Character, &Pot, &Prestige}) (*t)->SetText("");
  // Destroying detaches at once, so the entries are collected first.
  std::vector<Object*> entries;
  for (auto& entry : Entries().children()) entries.push_back(entry.get());
  for (Object* entry : entries) Engine::Destroy(entry);
  FaceSet->object().SetShown(false);
}

void PeopleListPanel::AddEntry(const NpcInfo& npc) {
  Object* entry = PreNpcObj.Instantiate(Entries());
  entry->SetName(std::to_string(npc.Id));
  if (Object* label = entry->Child(0))
    if (auto* text = label->GetComponent<Text>()) text->SetText("<color=white>" + npc.Xing + npc.Ming + "</color>");
  auto* button = entry->GetComponent<Button>();
  if (!button) throw std::runtime_error("名单的条目不是按钮");
  button->onClick.Add([this, entry = Handle<Object>(entry)] {
    if (!entry) return;
    int id = 0;
    const std::string& name = entry->name();
    if (std::from_chars(name.data(), name.data() + name.size(), id).ec != std::errc()) return;
    NpcDetail(NpcInfoListMg::GetNpcInfo_IncludeDie(id));
  });
}

void PeopleListPanel::NpcDetail(const std::shared_ptr<NpcInfo>& npcInfo) {
  if (!npcInfo) return;
  const NpcInfo& npc = *npcInfo;
  CurrNpc = npcInfo;
  FaceSet->object().SetShown(true);
  FaceSet->SetFace(npc);
  Name->SetText(npc.Xing + npc.Ming);
  Age->SetText(std::to_string(npc.Age));
  if (npc.Sex == 1) Sex->SetText("女");
  if (npc.Sex == 0) Sex->SetText("男");
  Fate->SetText(FateInfo::GetFate(npc.Fate)->Name);
  Race->SetText(RaceInfo::GetRace(npc.Race)->Name);
  Prestige->SetText(std::to_string(npc.Contribution));
  Character->SetText(CharacterWord(npc.Character));
  Pot->SetText(ShowsTeamAsPlace() && InTeam(npc.Id) ? "队伍中" : PlaceOf(npc));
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
  tempf = 0;
  Clear();
  const auto& team = GlobalData::Data.Heros;
  for (size_t i = 1; i < team.size(); ++i) {
    const auto npc = NpcInfoListMg::GetNpcInfo(team[i]);
    if (!npc || npc->Die) continue;
    AddEntry(*npc);
  }
  const auto dead = team.empty() ? nullptr : HeroInfoListMg::GetHeroInfo(team.front());
  const int coins = dead ? lineage::WishCoins(dead->Level) : 0;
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
