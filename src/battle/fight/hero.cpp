/*
 * Gives a fighter its action bar, its display and its answers to the pointer. In each fixed step
 * of a running battle the bar grows with the effective speed, and a full bar puts the fighter in
 * FightManager's queue and starts again from zero. Being down, stopped, removed or under the
 * global pause freezes the bar. Falling and revival pass through SetDie, which clears buffs or
 * calls back into the manager.
 */
#include "battle/fight/hero.h"

#include <algorithm>
#include <string>
#include <variant>

#include "battle/ai/ai.h"
#include "battle/buffs/buff_manager.h"
#include "battle/editor/blank_editor.h"
#include "battle/fight/fight_manager.h"
#include "battle/panels/battle_panels.h"
#include "core/global_data.h"
#include "core/registries/people.h"
#include "core/registries/tables.h"
#include "world/faces/face_set.h"

namespace xh {

namespace {

// Raised before use, so the first fighter gets 1.
uint64_t next_serial = 0;

bool InEditor(const Object& o) { return o.GetComponentInParent<BlankEditor>() != nullptr; }

std::string AsText(const HudMessage& message) {
  if (const auto* s = std::get_if<std::string>(&message)) return *s;
  if (const auto* i = std::get_if<int>(&message)) return std::to_string(*i);
  const float f = std::get<float>(message);
  // std::to_string writes six decimals: 2.5 gives "2.500000" and is cut to "2.5", while 3 gives
  // "3." and then loses the point.
  std::string s = std::to_string(f);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

// Orders by creation, so ordered containers of fighters do not depend on memory addresses.
bool HeroOrder::operator()(const Hero* a, const Hero* b) const { return a->Serial < b->Serial; }

Hero::Hero() : Serial(++next_serial) {}
Hero::~Hero() = default;

// Sets IsDie directly, without the revival call that SetDie(false) makes. HP and MP go to the
// effective maximum, so whatever raises it must be in place first.
void Hero::refresh() {
  IsDie = false;
  SetActionValue(0);
  const auto effective = EffectiveAttributes(this);
  HeroInfo->CurrentHp = effective->MaxHp;
  HeroInfo->CurrentMp = effective->MaxMp;
}

void Hero::SetInfo() {
  if (!HeroInfo) return;
  if (Name_txt) Name_txt->SetText(HeroInfo->Name);
  if (Level_txt) Level_txt->SetText(std::to_string(HeroInfo->Level));
  if (LevelPlate) LevelPlate->SetShown(HeroInfo->Job.empty());
  if (Job_txt) Job_txt->SetText(FateInfo::GetFate(HeroInfo->Fate)->Name);
  SetActionValue(0);
  if (ActionSlider && (GlobalData::IsEditorTeam || InEditor(object()))) ActionSlider->object().SetShown(false);

  // A monster (a record with a kind) shows its picture, named after its kind or, for the guardians and limbs that
  // the bosses name, after that name; a person shows the portrait in its place.
  const auto faces = object().GetComponentsInChildren<FaceSet>();
  FaceSet* portrait = faces.empty() ? nullptr : faces.front();
  const auto npc = HeroInfo->Job.empty() ? NpcInfoListMg::GetNpcInfo_IncludeDie(HeroInfo->Id) : nullptr;
  if (portrait && npc) portrait->SetFace(*npc);
  if (portrait) portrait->object().SetShown(npc != nullptr);
  if (Image) {
    if (!HeroInfo->Job.empty()) Image->SetPicture("art/monsters/" + HeroInfo->Job + ".svg");
    // The picture gives way only when both a portrait and a person's record exist; otherwise it
    // stays, so the fighter is not left blank.
    Image->object().SetShown(!(portrait && npc));
  }
}

void Hero::ActionReady() {
  if (FightManager::Instance) FightManager::Instance->Ready(this);
  SetActionValue(0);
}

// Pushes the bar forward or back without ever queueing the fighter: 0.9 + 0.3 is held at 0.99 and
// 0.2 - 0.5 at 0. The turn then comes through FixedUpdate.
void Hero::AddActionSilder(float v) {
  const float next = ActionValue() + v;
  SetActionValue(next >= 1 ? 0.99f : std::max(next, 0.0f));
}

// The slider's value counts when there is one; `bar_` stands in for a fighter without a slider.
float Hero::ActionValue() const { return ActionSlider ? ActionSlider->value() : bar_; }

void Hero::SetActionValue(float v) {
  bar_ = v;
  if (ActionSlider) ActionSlider->SetValueWithoutNotify(v);
}

void Hero::SetClickEnable(bool flag) {
  if (Image) Image->raycast_target = flag;
}

void Hero::SetInSkillArea() {
  if (!FightManager::Instance) return;
  auto& area = FightManager::Instance->InSkillArea;
  // Added once only, so a fighter reported repeatedly during an aim is not hit repeatedly.
  if (std::find(area.begin(), area.end(), this) == area.end()) area.push_back(this);
}

void Hero::DontSetInSkillArea() {
  if (!FightManager::Instance) return;
  auto& area = FightManager::Instance->InSkillArea;
  area.erase(std::remove(area.begin(), area.end(), this), area.end());
}

// A fallen fighter stays in its side's list, marked by IsDie. Revival leaves through ReviveHero
// and changes no HP here.
void Hero::SetDie(bool flag) {
  IsDie = flag;
  if (DieSign) DieSign->SetShown(flag);
  FightManager* fm = FightManager::Instance.get();
  if (!flag) {
    if (fm) fm->ReviveHero(this);
    return;
  }
  if (BuffManager::Instance) {
    BuffManager::Instance->RemoveHaloFromHero(this);
    BuffManager::Instance->RemoveHeroRelatBuff(this);
  }
  // Falls back to the global log when there is no manager or it has no log panel.
  xh::FightMessage* log = fm && fm->FightMessage ? fm->FightMessage.get() : FightMessage::Instance.get();
  if (log) log->AddMessage(HeroInfo->Name + "被击倒了");
}

void Hero::ShowTextHub(const HudMessage& message, Vec2 pot, float time, Color color, TextHudType type) {
  if (TextHud) TextHud->ShowHeroHud(AsText(message), pot, std::min(time, 2.0f), color, type);
}

Vec2 Hero::ScreenPosition() const { return object().WorldPosition(); }

void Hero::Start() {
  if (GlobalData::IsEditorTeam || InEditor(object())) {
    if (ActionSlider) ActionSlider->object().SetShown(false);
  } else if (TextHud) {
    TextHud->object().SetShown(true);
  }
}

void Hero::FixedUpdate() {
  if (GlobalData::CurrState != State::fight || !HeroInfo || Removed || IsDie || IsStop || GlobalData::ActionPause ||
      InEditor(object()))
    return;
  // Any excess is lost: 0.95 + 0.12 makes 1.07, the bar shows 1, and ActionReady queues the
  // fighter and sets 0. Several fighters can fill up in the same step, and they queue in the order
  // their steps run.
  const float next = ActionValue() + NumericalCalculation::GetSpeedResult(EffectiveAttributes(this)->Speed);
  SetActionValue(std::min(next, 1.0f));
  if (next >= 1) ActionReady();
}

// Pressing selects a fighter in the team editor, while a click outside it opens the fighter's
// details.
void Hero::OnPointerDown(PointerEvent&) {
  if (GlobalData::IsEditorTeam && BlankEditor::Instance) BlankEditor::Instance->EditorHero(this);
}

void Hero::OnPointerClick(PointerEvent&) {
  if (!GlobalData::IsEditorTeam && HeroDisplay::Instance) HeroDisplay::Instance->Display(this);
}

void Hero::Describe(TypeBuilder<Hero>& t) {
  t.Ref("Name_txt", &Hero::Name_txt);
  t.Ref("Level_txt", &Hero::Level_txt);
  t.Ref("Job_txt", &Hero::Job_txt);
  t.Ref("ActionSlider", &Hero::ActionSlider);
  t.Ref("Image", &Hero::Image);
  t.Ref("TextHud", &Hero::TextHud);
  t.OptionalRef("DieSign", &Hero::DieSign);
  t.OptionalRef("LevelPlate", &Hero::LevelPlate);
  t.Ref("ActiveSign", &Hero::ActiveSign);
}

}  // namespace xh
