// The role panel's skill tab: the selected hero's talents, passive and active skills (its own, its race's and
// fate's, its worn pieces' and the extra skills that come with them), a description of the entry chosen, and
// the dialog that forgets one of the hero's own skills.
#pragma once

#include <memory>
#include <string>

#include "core/main_panel_base.h"
#include "core/records/hero.h"
#include "core/records/tables.h"
#include "platform/scene/event.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

namespace xh {

class Main_HeroPanel;

/// One entry of the skill tab: a skill or a talent, never both.
class SkillShowObj : public Component {
 public:
  Handle<Text> ShowText;
  Handle<Object> BeChoice;
  Handle<Button> Btn;
  std::shared_ptr<xh::SimpleSkill> SimpleSkill;
  std::shared_ptr<xh::TalentInfo> TalentInfo;
  Event<SkillShowObj*> OnClick;

  /// A passive skill reads grey, an active one white.
  void Set(const std::shared_ptr<xh::SimpleSkill>& Skill);
  /// A talent reads in the colour of its quality.
  void Set(const std::shared_ptr<xh::TalentInfo>& talentInfo);
  void Choice();
  void DontChoice();

  void Start() override;
  static void Describe(TypeBuilder<SkillShowObj>& t);
};

class SkillShowPanel : public Component {
 public:
  Template SkillShowBtn;
  /// The parent of the entries, or a scroll view whose content is.
  Handle<Object> content;
  Handle<Text> SkillName, SkillLevel, Description, SkillKind, Need, Effect, AreaType, SkillTarget;
  Handle<SkillShowObj> CurrSkill;
  /// The detail of the chosen entry, and the hint that stands in its place until one is chosen. Either may be
  /// absent.
  Handle<Object> About, Hint;
  bool IsDisplay = false;

  void DisPlay(const HeroInfo& heroInfo);
  void DontDisPlay();
  void Clear();
  void AddSkillBtn(const std::shared_ptr<SimpleSkill>& skill);
  void AddTalentBtn(const std::shared_ptr<TalentInfo>& talentInfo);
  void ClickSkillBtn(SkillShowObj* skillBtn);
  void ShowSkillDescription(const SimpleSkill& skill);
  void ShowTalentDescription(const TalentInfo& talent);
  /// The list as the tab shows it: own, race, fate, weapon and equipment skills, then the extra skills that
  /// come with them; the own records are the hero's, the others new ones of level 1.
  static SkillList ListedSkills(const HeroInfo& heroInfo);

  static void Describe(TypeBuilder<SkillShowPanel>& t);

 private:
  SkillShowObj& NewEntry();
  void ShowAbout(bool shown);
};

/// Asks whether to forget the entry chosen on the skill tab; only the hero's own skills can be forgotten.
class Main_ForgetSkillAskPanel : public Main_PanelBase {
 public:
  Handle<Button> OkBtn, NoBtn;
  Handle<Object> Panel;
  /// The question, naming what is to be forgotten, when the layout has it.
  Handle<Text> Ask;
  std::shared_ptr<HeroInfo> curHeroinfo;
  std::shared_ptr<SimpleSkill> curSkill;
  Handle<xh::Main_HeroPanel> Main_HeroPanel;

  void Display(xh::Main_HeroPanel& heropanel, const std::shared_ptr<HeroInfo>& heroInfo,
               const std::shared_ptr<SimpleSkill>& simpleSkill);
  void DonDisplay();
  void OnClick_OkBtn();
  void OnClick_NoBtn();

  void Awake() override;
  static void Describe(TypeBuilder<Main_ForgetSkillAskPanel>& t);
};

}  // namespace xh
