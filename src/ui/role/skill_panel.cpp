/*
 * Builds the skill tab's entries for a hero, shows the details of the entry clicked, and runs the
 * dialog that removes a skill from the hero's list. DisPlay gathers the skills through
 * ListedSkills, clears the old entries and makes one button for each talent and skill it lists. A
 * click on a button comes back through its OnClick event to ClickSkillBtn, which moves the
 * selection and fills the detail texts. Entries hold shared pointers to their records, and the
 * dialog looks for its skill in the hero's list by that pointer, not by id.
 */
#include "ui/role/skill_panel.h"

#include <algorithm>
#include <stdexcept>

#include "battle/skills/skill_info.h"
#include "battle/skills/skill_need.h"
#include "core/feedback/toast.h"
#include "core/global_data.h"
#include "core/registries/people.h"
#include "core/registries/tables.h"
#include "items/item_labels.h"
#include "items/knapsack.h"
#include "platform/io/split.h"
#include "platform/scene/engine.h"
#include "platform/widgets/scroll_view.h"
#include "ui/role/hero_panel.h"

namespace xh {
namespace {

/// The definition that a listed skill names; one that is not defined cannot be shown and is an error naming it.
const Skill& DefinitionOf(const SimpleSkill& skill) {
  // The reference handed back outlives this local pointer, so it relies on the definition staying
  // alive elsewhere while the caller uses it.
  const auto def = SkillInfo::GetSkillById(skill.Id);
  if (!def) throw std::runtime_error("技能 " + std::to_string(skill.Id) + " 没有定义");
  return *def;
}

/// The "Skill" entries of a worn piece's special attribute string.
void AddWornSkills(const std::vector<ItemSimpleInfo>& worn, SkillList& list) {
  // Entries are parted by '#' and their fields by ':'. For example "Skill:12#Other:3" adds one
  // skill with id 12 at level 1 and passes over the second entry.
  for (const ItemSimpleInfo& piece : worn) {
    if (piece.special.empty()) continue;
    for (std::string_view entry : SplitAt(piece.special, '#')) {
      const auto fields = SplitAt(entry, ':');
      if (fields[0] != "Skill" || fields.size() < 2) continue;
      int id = 0;
      const auto r = std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), id);
      // from_chars stops at the first character that is no digit, so "12a" still reads as 12; text
      // without a leading number, or a number too large for int, ends up here.
      if (r.ec != std::errc()) throw std::runtime_error("装备的特殊属性 \"" + piece.special + "\" 中的技能编号不可读");
      list.push_back(std::make_shared<SimpleSkill>(id, 1, 0));
    }
  }
}

}  // namespace

void SkillShowObj::Describe(TypeBuilder<SkillShowObj>& t) {
  t.Ref("ShowText", &SkillShowObj::ShowText).Ref("BeChoice", &SkillShowObj::BeChoice).Ref("Btn", &SkillShowObj::Btn);
}

void SkillShowObj::Start() {
  // Cleared first so that running Start again leaves one handler on the button, not two that would
  // both report the click.
  Btn->onClick.Clear();
  Btn->onClick.Add([this] { OnClick(this); });
}

void SkillShowObj::Set(const std::shared_ptr<xh::SimpleSkill>& Skill) {
  // Exactly one of the two pointers is set by either overload. ClickSkillBtn tells a skill from a
  // talent by which one is empty, so the other must be reset here.
  SimpleSkill = Skill;
  TalentInfo = nullptr;
  const SkillProperty& def = DefinitionOf(*Skill).Property;
  const char* colour = def.SkillType == SkillType::passive ? "<color=grey>" : "<color=white>";
  ShowText->SetText(colour + def.Name + "</color>");
  DontChoice();
}

void SkillShowObj::Set(const std::shared_ptr<xh::TalentInfo>& talentInfo) {
  SimpleSkill = nullptr;
  TalentInfo = talentInfo;
  ShowText->SetText(std::string(QualityColorTag(talentInfo->Quality)) + " " + talentInfo->Name + "</color> ");
  DontChoice();
}

void SkillShowObj::Choice() { BeChoice->SetShown(true); }
void SkillShowObj::DontChoice() { BeChoice->SetShown(false); }

void SkillShowPanel::Describe(TypeBuilder<SkillShowPanel>& t) {
  t.Tmpl("SkillShowBtn", &SkillShowPanel::SkillShowBtn).Ref("content", &SkillShowPanel::content);
  t.Ref("SkillName", &SkillShowPanel::SkillName).Ref("SkillLevel", &SkillShowPanel::SkillLevel);
  t.Ref("Description", &SkillShowPanel::Description).Ref("SkillKind", &SkillShowPanel::SkillKind);
  t.Ref("Need", &SkillShowPanel::Need).Ref("Effect", &SkillShowPanel::Effect);
  t.Ref("AreaType", &SkillShowPanel::AreaType).Ref("SkillTarget", &SkillShowPanel::SkillTarget);
  t.OptionalRef("About", &SkillShowPanel::About).OptionalRef("Hint", &SkillShowPanel::Hint);
}

SkillList SkillShowPanel::ListedSkills(const HeroInfo& heroInfo) {
  // The list is a vector of its own, so what is appended below never reaches the hero's Skills.
  SkillList list = *HeroInfo::Copy(heroInfo)->Skills;
  for (auto& s : RaceInfo::GetRaceSkills(heroInfo.Race)) list.push_back(std::move(s));
  for (auto& s : FateInfo::GetFateSkills(heroInfo.Fate)) list.push_back(std::move(s));
  AddWornSkills(*heroInfo.Weapon, list);
  AddWornSkills(*heroInfo.Equipment, list);
  // Collected apart because appending to the list while looping over it would invalidate the
  // loop's iterators. It also keeps the search one level deep: if skill 10 brings 20 and 20 brings
  // 30, the tab lists 20 but not 30. Repeated ids are kept.
  SkillList extra;
  for (const auto& skill : list)
    for (int id : DefinitionOf(*skill).Property.ExtraSkill) extra.push_back(std::make_shared<SimpleSkill>(id, 1, 0));
  list.insert(list.end(), extra.begin(), extra.end());
  return list;
}

void SkillShowPanel::DisPlay(const HeroInfo& heroInfo) {
  // Built before anything on the tab changes, so a skill found there to lack a definition throws
  // while the old entries still stand.
  const SkillList list = ListedSkills(heroInfo);
  IsDisplay = true;
  Clear();
  // Talent 0 is listed only for the hero whose id comes first in Heros. Unlike skills, talents
  // whose id finds no record are skipped without an error.
  if (!GlobalData::Data.Heros.empty() && heroInfo.Id == GlobalData::Data.Heros.front())
    if (auto own = TalentInfoListMg::GetTalentInfo(0)) AddTalentBtn(own);
  if (const auto person = NpcInfoListMg::GetNpcInfo_IncludeDie(heroInfo.Id))
    for (int id : person->Talents)
      if (auto talent = TalentInfoListMg::GetTalentInfo(id)) AddTalentBtn(talent);
  // Two passes over the same list put every passive skill before the active ones, while each kind
  // keeps the order of ListedSkills.
  for (SkillType kind : {SkillType::passive, SkillType::active})
    for (const auto& skill : list)
      if (DefinitionOf(*skill).Property.SkillType == kind) AddSkillBtn(skill);
  object().SetShown(true);
}

void SkillShowPanel::DontDisPlay() {
  IsDisplay = false;
  object().SetShown(false);
}

void SkillShowPanel::Clear() {
  Engine::DestroyChildren(ListEntries(*content));
  // The chosen entry has just been destroyed with the others; without this reset the next click
  // would go on to deselect it.
  CurrSkill = Handle<SkillShowObj>();
  for (Handle<Text>* t : {&SkillName, &SkillLevel, &Description, &SkillKind, &Need, &Effect, &AreaType, &SkillTarget})
    (*t)->SetText("");
  ShowAbout(false);
}

void SkillShowPanel::ShowAbout(bool shown) {
  if (About) About->SetShown(shown);
  if (Hint) Hint->SetShown(!shown);
}

SkillShowObj& SkillShowPanel::NewEntry() {
  Object* copy = SkillShowBtn.Instantiate(ListEntries(*content));
  auto* entry = copy->GetComponent<SkillShowObj>();
  if (!entry) throw std::runtime_error("技能条目模板上没有 SkillShowObj");
  // The handler looks at the entry only when it is clicked, so it can be wired before the caller
  // fills the entry with Set.
  entry->OnClick.Set(this, [this](SkillShowObj* obj) { ClickSkillBtn(obj); });
  return *entry;
}

void SkillShowPanel::AddSkillBtn(const std::shared_ptr<SimpleSkill>& skill) {
  SkillShowObj& entry = NewEntry();
  entry.Set(skill);
  entry.object().SetName("技能" + std::to_string(skill->Id));
}

void SkillShowPanel::AddTalentBtn(const std::shared_ptr<TalentInfo>& talentInfo) {
  SkillShowObj& entry = NewEntry();
  entry.Set(talentInfo);
  entry.object().SetName("天赋" + std::to_string(talentInfo->Id));
}

void SkillShowPanel::ClickSkillBtn(SkillShowObj* skillBtn) {
  if (!skillBtn) return;
  // The old choice is unmarked before the new one is marked. In the other order, clicking the
  // chosen entry again would leave it unmarked.
  if (CurrSkill) CurrSkill->DontChoice();
  CurrSkill = Handle<SkillShowObj>(skillBtn);
  skillBtn->Choice();
  ShowAbout(true);
  if (!skillBtn->SimpleSkill && skillBtn->TalentInfo) {
    ShowTalentDescription(*skillBtn->TalentInfo);
  } else if (skillBtn->SimpleSkill && !skillBtn->TalentInfo) {
    ShowSkillDescription(*skillBtn->SimpleSkill);
  }
}

void SkillShowPanel::ShowSkillDescription(const SimpleSkill& skill) {
  const SkillProperty& def = DefinitionOf(skill).Property;
  SkillName->SetText(def.Name);
  SkillLevel->SetText(std::to_string(skill.Level));
  Description->SetText(def.Description);
  SkillTarget->SetText(std::string(SkillTargetLabel(def.SkillTarget)));
  SkillKind->SetText(std::string(SkillTypeLabel(def.SkillType)));
  // Skills aimed at oneself or at a whole side, and passive ones, cover no shape of cells.
  const bool noShape = def.SkillType == SkillType::passive || def.SkillTarget == xh::SkillTarget::self ||
                       def.SkillTarget == xh::SkillTarget::all || def.SkillTarget == xh::SkillTarget::allour ||
                       def.SkillTarget == xh::SkillTarget::allenemy;
  AreaType->SetText(noShape ? "-" : std::string(AreaTypeLabel(def.AreaType)));
  Effect->SetText(def.Explain);
  // The callback turns an item id from the parsed need into the item's name, and gives an empty
  // name for an id that has no item.
  Need->SetText(SkillNeed::Parse(def.Need, "技能 " + std::to_string(def.Id)).Describe([](int id) {
    const auto item = Knapsack::GetItemById(id);
    return item ? item->Name : std::string();
  }));
}

void SkillShowPanel::ShowTalentDescription(const TalentInfo& talent) {
  // All eight texts are written, with fixed words where a talent has no such value, so nothing of
  // a skill shown earlier remains. The talent's Log goes under Description and its Description
  // under Effect.
  SkillName->SetText(talent.Name);
  SkillLevel->SetText("1");
  AreaType->SetText("-");
  Description->SetText(talent.Log);
  SkillTarget->SetText("自己");
  SkillKind->SetText("天赋");
  Effect->SetText(talent.Description);
  Need->SetText("无消耗");
}

void Main_ForgetSkillAskPanel::Describe(TypeBuilder<Main_ForgetSkillAskPanel>& t) {
  DescribeBase(t);
  t.Ref("OkBtn", &Main_ForgetSkillAskPanel::OkBtn).Ref("NoBtn", &Main_ForgetSkillAskPanel::NoBtn);
  t.Ref("Panel", &Main_ForgetSkillAskPanel::Panel).OptionalRef("Ask", &Main_ForgetSkillAskPanel::Ask);
}

void Main_ForgetSkillAskPanel::Awake() {
  OkBtn->onClick.Clear();
  OkBtn->onClick.Add([this] { OnClick_OkBtn(); });
  NoBtn->onClick.Clear();
  NoBtn->onClick.Add([this] { OnClick_NoBtn(); });
}

void Main_ForgetSkillAskPanel::Display(xh::Main_HeroPanel& heropanel, const std::shared_ptr<HeroInfo>& heroInfo,
                                       const std::shared_ptr<SimpleSkill>& simpleSkill) {
  Main_HeroPanel = Handle<xh::Main_HeroPanel>(&heropanel);
  curHeroinfo = heroInfo;
  curSkill = simpleSkill;
  // The question still appears in general words when there is no skill or its id has no
  // definition; only the name needs the lookup.
  if (Ask) {
    const auto def = simpleSkill ? SkillInfo::GetSkillById(simpleSkill->Id) : nullptr;
    Ask->SetText(def ? "确定要遗忘「" + def->Property.Name + "」吗？" : std::string("确定要遗忘这一项吗？"));
  }
  Panel->SetShown(true);
  Main_PanelBase::Display();
}

void Main_ForgetSkillAskPanel::DonDisplay() {
  Panel->SetShown(false);
  Main_PanelBase::DontDisplay();
}

void Main_ForgetSkillAskPanel::OnClick_OkBtn() {
  // The search compares pointers, so the record must be the very one in the hero's list. A race,
  // fate or worn skill is a separate record and is refused, even if the hero owns a skill with the
  // same id. Display must have set curHeroinfo before this runs.
  auto& skills = *curHeroinfo->Skills;
  const auto found = curSkill ? std::find(skills.begin(), skills.end(), curSkill) : skills.end();
  if (found != skills.end()) {
    Toast("遗忘成功", "red", TextHudType::fly);
    skills.erase(found);
    // Asked for after the erase, so that the tab is shown from the shortened list.
    if (Main_HeroPanel) Main_HeroPanel->ShowSkillPanel();
  } else {
    Toast("此技能无法遗忘", "red", TextHudType::fly);
  }
  Main_PanelBase::DontDisplay();
}

void Main_ForgetSkillAskPanel::OnClick_NoBtn() { Main_PanelBase::DontDisplay(); }

}  // namespace xh
