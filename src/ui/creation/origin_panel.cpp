/*
 * Turns the presses on the creation form into a new player character. Awake wires the buttons,
 * Start captions the race buttons, and a press on a choice goes through Choose, which recolours
 * its group and stores the value in sex, race or character. Display keeps the name of the story to
 * run. OnClick_OkBtn checks the names, has Set make the player character, then creates the world's
 * people, closes the form and hands the kept name to WorldPorts::StoryLoad.
 */
#include "ui/creation/origin_panel.h"

#include <array>

#include "core/feedback/toast.h"
#include "core/registries/people.h"
#include "core/registries/tables.h"
#include "platform/io/log.h"
#include "ui/button_label.h"
#include "ui/creation/lineage.h"
#include "world/ports.h"
#include "world/sim/npc_manager.h"

namespace xh {
namespace {

// The values index the rows of the button table in Choose, so their order must match it; kGroups
// is the number of rows.
enum Group { kSex, kRace, kCharacter, kGroups };

// Indexed by button position: good stores 1, middle 0, bad -1.
constexpr int kCharacters[3] = {1, 0, -1};

}  // namespace

void OriginPanel::Describe(TypeBuilder<OriginPanel>& t) {
  DescribeBase(t);
  t.Ref("xing", &OriginPanel::xing).Ref("ming", &OriginPanel::ming);
  t.Ref("Sex_N_Btn", &OriginPanel::Sex_N_Btn).Ref("Sex_V_Btn", &OriginPanel::Sex_V_Btn);
  t.Ref("Race_1_Btn", &OriginPanel::Race_1_Btn).Ref("Race_2_Btn", &OriginPanel::Race_2_Btn);
  t.Ref("Race_3_Btn", &OriginPanel::Race_3_Btn).Ref("Race_4_Btn", &OriginPanel::Race_4_Btn);
  t.Ref("Character_good_Btn", &OriginPanel::Character_good_Btn);
  t.Ref("Character_m_Btn", &OriginPanel::Character_m_Btn);
  t.Ref("Character_bad_Btn", &OriginPanel::Character_bad_Btn);
  t.Ref("Random_Btn", &OriginPanel::Random_Btn).Ref("Ok_Btn", &OriginPanel::Ok_Btn);
  t.Ref("Panel", &OriginPanel::Panel);
  t.Op("DonDisplay", &OriginPanel::DonDisplay);
}

void OriginPanel::Awake() {
  Instance = this;
  ColourLabel(*Sex_N_Btn, "red");
  const std::array<std::pair<Handle<Button>*, std::pair<int, int>>, 9> choices = {{
      {&Sex_N_Btn, {kSex, 0}},
      {&Sex_V_Btn, {kSex, 1}},
      {&Race_1_Btn, {kRace, 0}},
      {&Race_2_Btn, {kRace, 1}},
      {&Race_3_Btn, {kRace, 2}},
      {&Race_4_Btn, {kRace, 3}},
      {&Character_good_Btn, {kCharacter, 0}},
      {&Character_m_Btn, {kCharacter, 1}},
      {&Character_bad_Btn, {kCharacter, 2}},
  }};
  // Clearing first leaves a button with this one handler. The lambda copies choice, because the
  // local array is gone by the time of a click.
  for (auto [button, choice] : choices) {
    (*button)->onClick.Clear();
    (*button)->onClick.Add([this, choice] { Choose(choice.first, choice.second); });
  }
  Random_Btn->onClick.Clear();
  Random_Btn->onClick.Add([this] { OnClick_RandomBtn(); });
  Ok_Btn->onClick.Clear();
  Ok_Btn->onClick.Add([this] { OnClick_OkBtn(); });
}

void OriginPanel::Start() {
  // The race buttons are captioned with the names of the race table.
  const Handle<Button>* buttons[] = {&Race_1_Btn, &Race_2_Btn, &Race_3_Btn, &Race_4_Btn};
  for (int i = 0; i < 4; ++i) {
    const auto row = RaceInfo::GetRace(kRaces[i]);
    // A race without a row in the table keeps the caption its button already has.
    if (!row) continue;
    for (auto& child : (*buttons[i])->object().children())
      if (auto* label = child->GetComponent<Text>()) label->SetText(row->Name);
  }
}

void OriginPanel::Choose(int group, int index) {
  // Rows with fewer than four buttons are filled up with null pointers, which the loop below
  // skips.
  Button* groups[kGroups][4] = {{Sex_N_Btn.get(), Sex_V_Btn.get()},
                                {Race_1_Btn.get(), Race_2_Btn.get(), Race_3_Btn.get(), Race_4_Btn.get()},
                                {Character_good_Btn.get(), Character_m_Btn.get(), Character_bad_Btn.get()}};
  for (int i = 0; i < 4; ++i)
    if (Button* b = groups[group][i]) ColourLabel(*b, i == index ? "red" : "white");
  switch (group) {
    case kSex:
      sex = index;
      break;
    case kRace:
      // The button position is not the race id: the second button, index 1, stores kRaces[1],
      // which is 2.
      race = kRaces[index];
      break;
    default:
      character = kCharacters[index];
      break;
  }
}

void OriginPanel::Display(std::string _result) {
  result = std::move(_result);
  Panel->SetShown(true);
  Main_PanelBase::Display();
}

void OriginPanel::DonDisplay() {
  Panel->SetShown(false);
  Main_PanelBase::DontDisplay();
}

void OriginPanel::OnClick_RandomBtn() {
  const auto name = sex != 0 ? NpcInfoTool::GenerateNameForWoman() : NpcInfoTool::GenerateNameForMan();
  xing->SetText(name[0]);
  ming->SetText(name[1]);
}

// MakePlayerCharacter empties the registries of people and heroes, so this must run before the
// world's people are created.
void OriginPanel::Set() {
  if (!NpcManager::Instance) throw std::runtime_error("没有人物模拟，无从创建角色");
  lineage::MakePlayerCharacter(*NpcManager::Instance, xing->text(), ming->text(), sex, race, character);
}

void OriginPanel::OnClick_OkBtn() {
  // An empty name would make the saved slot read as an empty one.
  if (!lineage::IsChineseName(xing->text()) || !lineage::IsChineseName(ming->text())) {
    Toast("名字请输入汉字", "red", TextHudType::fly_bomb);
    return;
  }
  Set();
  // The order matters: run before Set, the people made here would be wiped with the registries.
  NpcManager::Instance->CreateInitNpc();
  Toast("创建成功", "red", TextHudType::fly_bomb);
  DonDisplay();
  if (WorldPorts::StoryLoad)
    WorldPorts::StoryLoad(result);
  else
    log::Warnf("没有接上剧情，创建后的剧情“{}”未能开始", result);
}

}  // namespace xh
