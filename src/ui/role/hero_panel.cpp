/*
 * Builds the hero list, keeps one entry selected and drives the three tabs from that selection. A
 * tap travels from the entry's button through its OnClick event to Main_HeroObj_OnClick, which
 * moves the marker, stores the selection and refreshes the texts and the open tab. Opening the
 * panel selects its entry through the same event, so both routes leave the same state. The
 * selection is mirrored in GlobalData::ClickedHeroInfo, which other code reads, and has to change
 * together with it. Tab changes go through ShowTab, which opens one tab and closes the other two.
 */
#include "ui/role/hero_panel.h"

#include <stdexcept>

#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/people.h"
#include "platform/io/log.h"
#include "platform/scene/engine.h"
#include "platform/widgets/scroll_view.h"
#include "ui/role/npc_simple_panel.h"

namespace xh {

void Main_HeroObj::Describe(TypeBuilder<Main_HeroObj>& t) {
  t.Ref("Name", &Main_HeroObj::Name).Ref("BeCheck", &Main_HeroObj::BeCheck);
}

void Main_HeroObj::Awake() {
  auto* button = object().GetComponent<Button>();
  if (!button) throw std::runtime_error("英雄条目“" + object().name() + "”不是按钮");
  // Handlers already on the button are dropped first, so one tap raises OnClick once.
  button->onClick.Clear();
  button->onClick.Add([this] { OnClick(this); });
}

void Main_HeroObj::Set(const std::shared_ptr<xh::HeroInfo>& heroInfo) {
  HeroInfo = heroInfo;
  Name->SetText(heroInfo->Name);
}

void Main_HeroObj::OnCheck() { BeCheck->SetShown(true); }
void Main_HeroObj::DontCheck() { BeCheck->SetShown(false); }

void Main_HeroPanel::Describe(TypeBuilder<Main_HeroPanel>& t) {
  DescribeBase(t);
  t.Ref("PropertyPanel", &Main_HeroPanel::PropertyPanel).Ref("SkillPanel", &Main_HeroPanel::SkillPanel);
  t.OptionalRef("KnapsackPanel", &Main_HeroPanel::KnapsackPanel);
  t.Ref("fateRacePanel", &Main_HeroPanel::fateRacePanel);
  t.OptionalRef("heronpcInfoPanel", &Main_HeroPanel::heronpcInfoPanel);
  t.OptionalRef("ForgetSkillAskPanel", &Main_HeroPanel::ForgetSkillAskPanel);
  t.OptionalRef("ForgetSkillBtn", &Main_HeroPanel::ForgetSkillBtn);
  t.OptionalRef("PropertyBtn", &Main_HeroPanel::PropertyBtn).OptionalRef("SkillBtn", &Main_HeroPanel::SkillBtn);
  t.OptionalRef("KnapsackBtn", &Main_HeroPanel::KnapsackBtn);
  t.Ref("content", &Main_HeroPanel::content).Tmpl("PreHeroObj", &Main_HeroPanel::PreHeroObj);
  t.Value("DisplayAll", &Main_HeroPanel::DisplayAll).Value("DisplayTeam", &Main_HeroPanel::DisplayTeam);
  t.Op("ShowPropertyPanel", &Main_HeroPanel::ShowPropertyPanel);
  t.Op("ShowSkillPanel", &Main_HeroPanel::ShowSkillPanel);
  t.Op("ShowKnapsackPanel", &Main_HeroPanel::ShowKnapsackPanel);
}

void Main_HeroPanel::Awake() {
  if (ForgetSkillBtn) {
    ForgetSkillBtn->onClick.Clear();
    ForgetSkillBtn->onClick.Add([this] {
      // The question needs both a chosen skill and a selected hero; with either absent the tap
      // does nothing.
      if (!SkillPanel->CurrSkill || !CurrHeroObj()) return;
      ShowForgetSkillAskPanel(*this, CurrHeroObj()->HeroInfo, SkillPanel->CurrSkill->SimpleSkill);
    });
  }
  // The equipment tab is the one below this panel, unless the layout names it.
  if (!KnapsackPanel)
    if (const auto tabs = object().GetComponentsInChildren<Main_KnapsackPanel_Apl>(); !tabs.empty())
      KnapsackPanel = Handle<Main_KnapsackPanel_Apl>(tabs.front());
  // This test must follow the search above, or a tab found among the descendants would lose its
  // button.
  if (KnapsackBtn && !KnapsackPanel) KnapsackBtn->object().SetShown(false);
}

void Main_HeroPanel::OnDestroy() {
  // A panel destroyed while hidden leaves the global selection alone, as it may by then belong to
  // another instance of the panel.
  if (object().shown()) GlobalData::ClickedHeroInfo = nullptr;
}

void Main_HeroPanel::SetCurrHeroObj(Main_HeroObj* obj) {
  Temp_CurrHeroObj = obj ? Handle<Main_HeroObj>(obj) : Handle<Main_HeroObj>();
  GlobalData::ClickedHeroInfo = obj ? obj->HeroInfo : nullptr;
}

Main_HeroObj& Main_HeroPanel::AddEntry(const std::shared_ptr<HeroInfo>& hero) {
  Object* copy = PreHeroObj.Instantiate(ListEntries(*content));
  copy->SetName(std::to_string(hero->Id));
  auto* entry = copy->GetComponent<Main_HeroObj>();
  if (!entry) throw std::runtime_error("英雄条目模板上没有 Main_HeroObj");
  entry->Set(hero);
  entry->DontCheck();
  // The handler must be in place before Select, which raises this event to make the selection.
  entry->OnClick.Set(this, [this](Main_HeroObj* obj) { Main_HeroObj_OnClick(obj); });
  // The key is a raw pointer; the entry's own shared_ptr keeps the record alive for as long as the
  // entry holds it.
  InfoToObj[hero.get()] = Handle<Main_HeroObj>(entry);
  return *entry;
}

void Main_HeroPanel::Select(Main_HeroObj& entry) {
  // The event does all that a first tap does, but it refreshes only a tab that is already open.
  // The ShowPropertyPanel call below is what opens the attribute tab on a panel that had none.
  entry.OnClick(&entry);
  ShowRaceFatePanel();
  ShowPropertyPanel();
}

void Main_HeroPanel::Display() {
  // The loop below selects an entry only while nothing is selected, so the old selection has to go
  // first for the first listed hero to be taken.
  SetCurrHeroObj(nullptr);
  Clear();
  if (NpcSimplePanel::Instance) NpcSimplePanel::Instance->DontDisplay();
  for (int id : GlobalData::Data.Heros) {
    const auto hero = HeroInfoListMg::GetHeroInfo(id);
    if (!hero) {
      log::Warnf("队伍里的 {} 没有英雄记录，不列出", id);
      continue;
    }
    // DisplayAll wins over DisplayTeam, and with both off the list stays empty.
    if (!((DisplayTeam && hero->InTeam) || DisplayAll)) continue;
    Main_HeroObj& entry = AddEntry(hero);
    if (!CurrHeroObj()) Select(entry);
  }
  GlobalData::CurrPanel = PanelKind::Roel;
  Main_PanelBase::Display();
  // Select has already marked the buttons through ShowTab, but with an empty list ShowTab never
  // ran, so they are marked here as well.
  MarkTabButtons();
}

void Main_HeroPanel::Display(const NpcInfo& npcInfo) {
  Clear();
  // A summary left open on the role tab belongs to someone else.
  if (NpcSimplePanel::Instance) NpcSimplePanel::Instance->DontDisplay();
  const auto hero = HeroInfoListMg::GetHeroInfo(npcInfo.Id);
  // The team list skips an id without a record; here that person is the whole content, so a
  // missing record throws. The previous list has been cleared by then.
  if (!hero) throw std::runtime_error("人物 " + std::to_string(npcInfo.Id) + " 没有英雄记录");
  Select(AddEntry(hero));
  GlobalData::CurrPanel = PanelKind::Roel;
  Main_PanelBase::Display();
}

void Main_HeroPanel::DontDisplay() {
  SetCurrHeroObj(nullptr);
  Main_PanelBase::DontDisplay();
}

void Main_HeroPanel::Main_HeroObj_OnClick(Main_HeroObj* Obj) {
  if (!Obj) return;
  if (Obj == CurrHeroObj()) {
    // The second tap on the selected hero opens the person's summary; the selection and the tabs stay.
    if (NpcSimplePanel::Instance)
      if (const auto npc = NpcInfoListMg::GetNpcInfo(Obj->HeroInfo->Id)) {
        NpcSimplePanel::Instance->Main_HeroPanel = Handle<Main_HeroPanel>(this);
        NpcSimplePanel::Instance->Display(npc);
      }
    return;
  }
  // The old entry has to be unmarked before SetCurrHeroObj replaces the only handle to it.
  if (Main_HeroObj* old = CurrHeroObj()) old->DontCheck();
  Obj->OnCheck();
  SetCurrHeroObj(Obj);
  ShowRaceFatePanel();
  ShowNpcInfoPanel();
  // Each call redraws the open tab for the new hero. ShowTab closes the other two, so the later
  // tests do not open a second one.
  if (PropertyPanel->IsDisplay) ShowPropertyPanel();
  if (SkillPanel->IsDisplay) ShowSkillPanel();
  if (EquipmentShown()) ShowKnapsackPanel();
}

void Main_HeroPanel::Main_HeroObjShow(const std::shared_ptr<HeroInfo>& Info) {
  if (!Info) return;
  // The lookup compares addresses, so a copy of a listed hero's record is not found. Passing the
  // hero already selected counts as a second tap and opens the summary.
  const auto found = InfoToObj.find(Info.get());
  if (found != InfoToObj.end() && found->second) Main_HeroObj_OnClick(found->second.get());
}

void Main_HeroPanel::ShowPropertyPanel() { ShowTab(Tab::property); }
void Main_HeroPanel::ShowSkillPanel() { ShowTab(Tab::skill); }
void Main_HeroPanel::ShowKnapsackPanel() { ShowTab(Tab::equipment); }

void Main_HeroPanel::ShowTab(Tab tab) {
  // Without a selection the tabs and their buttons stay as they are.
  if (!CurrHeroObj()) return;
  const std::shared_ptr<HeroInfo>& hero = CurrHeroObj()->HeroInfo;
  if (tab == Tab::property)
    PropertyPanel->Display(*hero);
  else
    PropertyPanel->DontDisplay();
  if (tab == Tab::skill)
    SkillPanel->DisPlay(*hero);
  else
    SkillPanel->DontDisPlay();
  if (tab == Tab::equipment)
    ShowEquipment(hero);
  else
    HideEquipment();
  MarkTabButtons();
}

void Main_HeroPanel::ShowRaceFatePanel() {
  if (CurrHeroObj()) fateRacePanel->Display(*CurrHeroObj());
}

void Main_HeroPanel::ShowNpcInfoPanel() {
  if (CurrHeroObj() && heronpcInfoPanel) heronpcInfoPanel->Display(*CurrHeroObj());
}

void Main_HeroPanel::ShowForgetSkillAskPanel(Main_HeroPanel& heropanel, const std::shared_ptr<HeroInfo>& heroInfo,
                                             const std::shared_ptr<SimpleSkill>& simpleSkill) {
  if (ForgetSkillAskPanel) ForgetSkillAskPanel->Display(heropanel, heroInfo, simpleSkill);
}

void Main_HeroPanel::Clear() {
  // The map goes before the entries do, because its keys point at records that the entries help
  // keep alive.
  InfoToObj.clear();
  Engine::DestroyChildren(ListEntries(*content));
  // An open question refers to a hero of the list just removed, so it is closed too.
  if (ForgetSkillAskPanel) ForgetSkillAskPanel->DontDisplay();
}

bool Main_HeroPanel::EquipmentShown() const { return KnapsackPanel && KnapsackPanel->IsDisplay; }

void Main_HeroPanel::ShowEquipment(const std::shared_ptr<HeroInfo>& hero) {
  if (KnapsackPanel) KnapsackPanel->Display(hero);
}

void Main_HeroPanel::HideEquipment() {
  if (KnapsackPanel) KnapsackPanel->DontDisplay();
}

void Main_HeroPanel::MarkTabButtons() {
  // The table holds pointers to the handles because a layout may lack some of the buttons; the
  // loop passes over the empty ones.
  const std::pair<Handle<Button>*, bool> tabs[] = {
      {&PropertyBtn, PropertyPanel->IsDisplay}, {&SkillBtn, SkillPanel->IsDisplay}, {&KnapsackBtn, EquipmentShown()}};
  for (auto [button, shown] : tabs)
    if (*button) MarkChosen((*button)->object(), shown);
}

}  // namespace xh
