// Placeholder bodies, replaced by the battle controller's own.
#include "battle/fight/fight_manager.h"

#include "battle/ai/ai.h"
#include "battle/editor/blank_editor.h"
#include "battle/fight/battle_items.h"
#include "core/global_data.h"
#include "core/registries/tables.h"

namespace xh {

bool HeroOrder::operator()(const Hero* a, const Hero* b) const { return a->Serial < b->Serial; }

Hero::Hero() = default;
Hero::~Hero() = default;
void Hero::refresh() {}
void Hero::SetInfo() {
  if (!HeroInfo) return;
  Name_txt->SetText(HeroInfo->Name);
  Level_txt->SetText(std::to_string(HeroInfo->Level));
  Job_txt->SetText(FateInfo::GetFate(HeroInfo->Fate)->Name);
}
void Hero::ActionReady() {}
void Hero::AddActionSilder(float) {}
float Hero::ActionValue() const { return 0; }
void Hero::SetActionValue(float) {}
void Hero::SetClickEnable(bool) {}
void Hero::SetInSkillArea() {}
void Hero::DontSetInSkillArea() {}
void Hero::SetDie(bool flag) { IsDie = flag; }
void Hero::ShowTextHub(const HudMessage&, Vec2, float, Color, TextHudType) {}
Vec2 Hero::ScreenPosition() const { return object().WorldPosition(); }
void Hero::Start() {}
void Hero::FixedUpdate() {}
void Hero::OnPointerDown(PointerEvent&) {
  if (GlobalData::IsEditorTeam && BlankEditor::Instance) BlankEditor::Instance->EditorHero(this);
}
void Hero::OnPointerClick(PointerEvent&) {
  if (!GlobalData::IsEditorTeam && HeroDisplay::Instance) HeroDisplay::Instance->Display(this);
}
void Hero::Describe(TypeBuilder<Hero>& t) {
  t.Ref("Name_txt", &Hero::Name_txt).Ref("Level_txt", &Hero::Level_txt).Ref("Job_txt", &Hero::Job_txt);
  t.Ref("ActionSlider", &Hero::ActionSlider).Ref("Image", &Hero::Image).Ref("TextHud", &Hero::TextHud);
  t.OptionalRef("DieSign", &Hero::DieSign).Ref("ActiveSign", &Hero::ActiveSign);
}

void FightManager::Ready(Hero*) {}
void FightManager::FightInit() {}
void FightManager::InitHeroSkills(Hero*) {}
void FightManager::AddEquipmentSkill(Hero*) {}
void FightManager::RefreshCd(Hero*) {}
void FightManager::HeroActionOperation(Hero*) {}
void FightManager::ExecuteSkillHandle() {}
void FightManager::OnUseSkill(Hero*, const std::vector<Hero*>&, const std::vector<BlankObj>*,
                              const std::shared_ptr<SimpleSkill>&) {}
uint64_t FightManager::OpenTurn() const { return turn_.id; }
uint64_t FightManager::BeginExecution(uint64_t turn) { return turn; }
void FightManager::EndExecution(uint64_t) {}
void FightManager::ActionCallBack() {}
void FightManager::ActionClear() {}
bool FightManager::IsTeammate(const Hero*) const { return false; }
std::vector<Hero*> FightManager::GetLivingHerosFromMyTeam(const Hero*) const { return {}; }
std::vector<Hero*> FightManager::GetLivingHerosFromEnemyTeam(const Hero*) const { return {}; }
std::vector<Hero*>& FightManager::GetEnemys(const Hero*) { return HeroList2; }
std::vector<Hero*>& FightManager::GetSide(const Hero*) { return HeroList; }
BlankFight& FightManager::GridOf(const Hero*) { return *MyTeam; }
void FightManager::OnClickCommandAttack() {}
void FightManager::OnClickSkill() {}
void FightManager::OnClickItem() {}
void FightManager::OnClickSleep() {}
void FightManager::CancelTryExecuteSkill() {}
void FightManager::TryExecuteSkill(const std::shared_ptr<SimpleSkill>&) {}
void FightManager::OnPointerForMyTeam(const std::vector<BlankObj>&) {}
void FightManager::OnPointerForEnemyTeam(const std::vector<BlankObj>&) {}
void FightManager::Option_MessageClick() {}
void FightManager::Option_CloseMessageClick() {}
void FightManager::SetHeroGetHurt(Hero*, Hero*, int) {}
void FightManager::CallObjDie(Hero*) {}
void FightManager::HealHero(Hero*, int) {}
void FightManager::HealHeroMp(Hero*, int) {}
void FightManager::ReviveHero(Hero*) {}
void FightManager::AddSkillBuffHaloFromSkill(Hero*, const SimpleSkill&) {}
Hero* FightManager::AddHeroInFighting(std::shared_ptr<xh::HeroInfo>, Hero*, int) { return nullptr; }
void FightManager::RemoveHeroInFighting(Hero*) {}
void FightManager::FightOver() {}
void FightManager::FightFasle() {}
void FightManager::FightWin() {}
void FightManager::OnClick_overPanel() {}
void FightManager::FightFalseImpluse() {}
void FightManager::Awake() { Instance = this; }
void FightManager::Start() {}
void FightManager::Update() {}
void FightManager::OnDestroy() {}
void FightManager::Describe(TypeBuilder<FightManager>&) {}
Routine FightManager::FightOver_IE() { co_return; }

Command_AttackResult Command::Damage_Command(Hero*, Hero*, AttackKind, bool, int) { return {}; }
Command_AttackResult Command::Damage_Command(Hero*, Hero*, AttackKind, bool, int, int, bool, float, float, float) {
  return {};
}
void Command::ReHp(Hero*, float, bool) {}
void Command::ReMp(Hero*, float, bool) {}

std::vector<int> FootprintCells(HeroAreaType, int anchor) { return {anchor}; }
int FootprintSize(HeroAreaType) { return 1; }
std::vector<int> DefaultFootprint(HeroAreaType) { return {20}; }
void BlankShow::Refresh() {}
void BlankShow::Start() {}
void BlankShow::Update() {}
void BlankShow::OnTriggerEnter(Collider&) {}
void BlankShow::OnTriggerExit(Collider&) {}
void BlankShow::Describe(TypeBuilder<BlankShow>& t) { t.Ref("Img", &BlankShow::Img); }
Hero* BlankFight::PutHero(std::shared_ptr<HeroInfo>) { return nullptr; }
Hero* BlankFight::PutHero(std::shared_ptr<HeroInfo>, const Position&) { return nullptr; }
Hero* BlankFight::PutDefaultPosition(std::shared_ptr<HeroInfo>) { return nullptr; }
void BlankFight::InitPutBlank() {}
std::optional<std::vector<BlankObj>> BlankFight::GetFreeBlanks(xh::AreaType) { return std::nullopt; }
void BlankFight::SetAreaType(xh::AreaType) {}
void BlankFight::SetBeUse(bool) {}
std::vector<int> BlankFight::GetBlanksIsIn() const { return {}; }
bool BlankFight::HeroIsInArea(const std::vector<int>&, const std::vector<int>&) { return false; }
void BlankFight::ChooseHero() {}
bool BlankFight::Call_putConduction() const { return false; }
void BlankFight::MakeArea() {}
std::vector<Hero*> BlankFight::StandingHeroes() const { return {}; }
Vec2 BlankFight::CellPosition(int) const { return {}; }
void BlankFight::Update() {}
void BlankFight::OnPointerDown(PointerEvent&) {}
void BlankFight::OnPointerUp(PointerEvent&) {}
void BlankFight::OnPointerExit(PointerEvent&) {}
void BlankFight::Describe(TypeBuilder<BlankFight>&) {}

}  // namespace xh
