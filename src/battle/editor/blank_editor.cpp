/*
 * Lets the player arrange the team on the cells of a grid by dragging figures, and lists the
 * members beside it. A drag starts from a list entry, which makes a new figure, or from a figure
 * already standing; Update moves it with the mouse and, at release, either settles it on free
 * cells or takes the member out of the team. Drops write straight into the shared hero records, so
 * SetEditor notes the line-up first and OnDestroy puts it back if the edit was never accepted. The
 * IsUse marks of the cells, the records and the list marks have to change together.
 */
#include "battle/editor/blank_editor.h"

#include <fmt/format.h>

#include <stdexcept>

#include "battle/fight/hero.h"
#include "battle/grid/blank_fight.h"
#include "core/feedback/toast.h"
#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/tables.h"
#include "core/rules/attributes.h"
#include "platform/io/log.h"
#include "platform/scene/collider.h"
#include "platform/scene/engine.h"
#include "platform/widgets/scroll_view.h"

namespace xh {

namespace {

// The player character must fight; the rest of the line-up is the player's choice up to the team's limit.
constexpr const char* kPlayerMissing = "前方可能遇到未知的危险,配置好队伍再过去吧！(你必须在队伍中)";
constexpr const char* kTooMany = "超过队伍最大人数限制！({0}/{1})";

Collider* OutlineOf(Object& o) { return o.GetComponent<Collider>(); }

void SetOutline(Object& figure, bool on) {
  if (Collider* c = OutlineOf(figure)) c->SetEnabled(on);
}

}  // namespace

// The strings are the names under which the members and operations are registered, so renaming a
// member here does not rename it for whoever looks it up by string.
void BlankEditor::Describe(TypeBuilder<BlankEditor>& t) {
  t.Tmpl("x4", &BlankEditor::x4).Tmpl("x1", &BlankEditor::x1);
  t.Tmpl("x2_1", &BlankEditor::x2_1).Tmpl("x2_2", &BlankEditor::x2_2);
  t.List("Blanks", &BlankEditor::Blanks);
  t.Ref("HerosPanel", &BlankEditor::HerosPanel);
  t.Ref("Icon", &BlankEditor::Icon).Ref("EditorBtn", &BlankEditor::EditorBtn).Ref("OKBtn", &BlankEditor::OKBtn);
  t.Ref("HeroTempBlank", &BlankEditor::HeroTempBlank);
  t.Op("SetEditor", &BlankEditor::SetEditor);
  t.Op("CancelEditor", &BlankEditor::CancelEditor);
}

void BlankEditor::Awake() { Instance = this; }

// Leaving in the middle of an edit undoes it: team membership and cells return to what SetEditor
// noted. After an accepted edit editing_ is already false and the records stay as they are. The
// global flag outlives the editor and must be lowered here.
void BlankEditor::OnDestroy() {
  if (editing_) {
    for (const Placed& p : confirmed_) {
      p.hero->InTeam = p.inTeam;
      p.hero->Position.BlankIndex = p.cells;
    }
  }
  editing_ = false;
  GlobalData::IsEditorTeam = false;
}

// The list is built first, because PutHero may need a member's entry to clear its team mark.
void BlankEditor::Display() {
  HerosPanel->Init();
  EditorInit();
}

// Rebuilds the grid from the records. Ids without a record are passed over, and only members in
// the team get a figure.
void BlankEditor::EditorInit() {
  ClearPanel();
  for (int id : GlobalData::Data.Heros) {
    auto hero = HeroInfoListMg::GetHeroInfo(id);
    if (!hero) continue;
    refresh(*hero);
    if (hero->InTeam) PutHero(hero);
  }
}

void BlankEditor::ClearPanel() {
  for (auto& cell : Blanks)
    if (cell) cell->IsUse = false;
  // The figures are gathered first, so the walk does not depend on the child list staying
  // unchanged while they are destroyed.
  std::vector<Object*> figures;
  for (auto& child : HeroTempBlank->children()) figures.push_back(child.get());
  for (Object* f : figures) Engine::Destroy(f);
  // A figure in the middle of a drag is among those destroyed, so the drag ends with it.
  tempBlank = Handle<Object>();
  isDrag = false;
}

// Makes a figure that shares the member's record, so a later drop changes the member itself. The
// outline stays off until a drag begins.
Object* BlankEditor::MakeFigure(const std::shared_ptr<xh::HeroInfo>& hero) {
  // The order must match the numeric values of the area type, which index this array; the range
  // test below keeps other values from reading past it.
  const Template* kinds[] = {&x4, &x1, &x2_1, &x2_2};
  const int kind = static_cast<int>(hero->Position.AreaType);
  if (kind < 0 || kind > 3) throw std::invalid_argument(fmt::format("{} 的体型 {} 不是四种之一", hero->Name, kind));
  Object* figure = kinds[kind]->Instantiate(*HeroTempBlank);
  if (Object* bar = figure->FindDeep("Action_Slider")) bar->SetShown(false);
  SetOutline(*figure, false);
  auto* fighter = figure->GetComponent<Hero>();
  if (!fighter) throw std::logic_error("编队的人物模板“" + kinds[kind]->name() + "”没有 Hero 组件");
  fighter->HeroInfo = hero;
  fighter->SetInfo();
  return figure;
}

// Stands a member on the cells its record names, ignoring indexes outside this grid or without a
// cell. If none remains, the member leaves the team.
void BlankEditor::PutHero(const std::shared_ptr<xh::HeroInfo>& hero) {
  std::vector<int> cells;
  for (int i : hero->Position.BlankIndex)
    if (i >= 0 && i < static_cast<int>(Blanks.size()) && Blanks[i]) cells.push_back(i);
  if (cells.empty()) {
    // A member without a cell of this grid cannot stand on it, nor in a battle.
    log::Warnf("{} 没有可站的格子，离开出战阵容", hero->Name);
    // Going through the entry updates the list mark along with the record; the record alone is
    // changed only when there is no entry.
    if (auto* entry = EntryOf(*hero))
      entry->SetInTeamOrNot(false);
    else
      hero->InTeam = false;
    return;
  }
  Object* figure = MakeFigure(hero);
  Vec2 sum;
  for (int i : cells) {
    Blanks[i]->IsUse = true;
    sum = sum + Blanks[i]->object().WorldRect().Center();
  }
  // The figure stands at the mean of its cell centres: cells at x 100 and 200 put it at 150. The
  // early return above rules out a division by zero.
  figure->SetWorldPosition(sum * (1.0f / static_cast<float>(cells.size())));
}

// Keeps the editor's own flag, the global one and the buttons in step, so the editing state should
// be switched only through here.
void BlankEditor::MarkEditing(bool on) {
  editing_ = on;
  GlobalData::IsEditorTeam = on;
  Icon->SetShown(on);
  OKBtn->SetShown(on);
  EditorBtn->SetShown(!on);
}

// Notes every member, in the team or not, since an edit may bring in any of them.
void BlankEditor::SetEditor() {
  confirmed_.clear();
  for (int id : GlobalData::Data.Heros)
    if (auto hero = HeroInfoListMg::GetHeroInfo(id))
      confirmed_.push_back({hero, hero->InTeam, hero->Position.BlankIndex});
  MarkEditing(true);
}

// Closes the edit by accepting it. If a test fails, a message is shown and editing stays open with
// the notes kept, so leaving can still undo it.
void BlankEditor::CancelEditor() {
  int count = 0;
  bool player = false;
  const auto& ids = GlobalData::Data.Heros;
  for (size_t k = 0; k < ids.size(); ++k) {
    auto hero = HeroInfoListMg::GetHeroInfo(ids[k]);
    if (!hero || !hero->InTeam) continue;
    ++count;
    // The first id of the list is the player character's, so the order of that list matters here.
    if (k == 0) player = true;
  }
  if (!player) {
    Toast(kPlayerMissing, "red", TextHudType::fly_bomb);
    return;
  }
  // A full team passes: with a limit of 5, five members are accepted and six refused.
  if (count > GlobalData::MaxTeamNum) {
    Toast(fmt::format(kTooMany, count, GlobalData::MaxTeamNum), "red", TextHudType::fly_bomb);
    return;
  }
  // Dropping the notes makes the new line-up the valid one.
  confirmed_.clear();
  MarkEditing(false);
}

void BlankEditor::EditorAreaAmount(HeroAreaType areaType) { AreaAmount = FootprintSize(areaType); }

// Common start of both kinds of drag. The number of cells the figure needs is set here and
// compared at the drop.
void BlankEditor::StartDrag(Object& figure, HeroAreaType kind) {
  tempBlank = Handle<Object>(&figure);
  isDrag = true;
  EditorAreaAmount(kind);
  SetOutline(figure, true);
  figure.SetAsLastSibling();
  figure.SetWorldPosition(Input::mousePosition());
}

// Starts a drag from the list. The isDrag test keeps a second figure from being made while one is
// in hand; whether editing is on is tested by the caller.
void BlankEditor::HeroBtnDrag(std::shared_ptr<xh::HeroInfo> heroInfo) {
  if (!heroInfo || isDrag) return;
  StartDrag(*MakeFigure(heroInfo), heroInfo->Position.AreaType);
}

// Picks up a standing figure and frees its cells at once, so it can be put back on them. The
// record keeps the old cells until a drop succeeds.
void BlankEditor::EditorHero(Hero* hero) {
  if (!hero || !hero->HeroInfo || isDrag || !GlobalData::IsEditorTeam) return;
  for (int i : hero->HeroInfo->Position.BlankIndex)
    if (i >= 0 && i < static_cast<int>(Blanks.size()) && Blanks[i]) Blanks[i]->IsUse = false;
  StartDrag(hero->object(), hero->HeroInfo->Position.AreaType);
}

void BlankEditor::Update() {
  if (!isDrag) return;
  if (tempBlank) tempBlank->SetWorldPosition(Input::mousePosition());
  if (!Input::GetMouseButtonUp(0)) return;
  // Lowered before the drop is handled, so one release is handled once.
  isDrag = false;
  if (IsInBlank())
    UseHero();
  else
    RemoveHero();
}

std::shared_ptr<xh::HeroInfo> BlankEditor::DraggedHero() const {
  auto* fighter = tempBlank ? tempBlank->GetComponent<Hero>() : nullptr;
  return fighter ? fighter->HeroInfo : nullptr;
}

// More than a test: on success it takes the cells, writes them to the record and centres the
// figure. On failure the cell marks are as before and the caller removes the figure.
bool BlankEditor::IsInBlank() {
  // The cells under the figure are read from its outline at the drop, so that cells it has covered since it was
  // picked up count too, its own old cells among them.
  Collider* outline = tempBlank ? OutlineOf(*tempBlank) : nullptr;
  for (auto& cell : Blanks) {
    if (!cell) continue;
    Collider* own = OutlineOf(cell->object());
    cell->IsIn = outline && own && outline->Overlaps(*own);
  }
  const auto hero = DraggedHero();
  std::vector<int> list;
  Vec2 sum;
  bool placed = false;
  bool blocked = false;
  for (size_t i = 0; i < Blanks.size() && !blocked; ++i) {
    BlankShow* cell = Blanks[i].get();
    if (!cell || !cell->IsIn) continue;
    // One taken cell under the figure spoils the whole drop, even if enough free ones are covered.
    if (cell->IsUse) {
      blocked = true;
      break;
    }
    list.push_back(static_cast<int>(i));
    // Marked provisionally; if the drop fails, the marks are taken back below.
    cell->IsUse = true;
    sum = sum + cell->object().WorldRect().Center();
  }
  // The count must match exactly: a figure of two cells touching one or three is refused.
  if (!blocked && hero && static_cast<int>(list.size()) == AreaAmount) {
    hero->Position.BlankIndex = list;
    tempBlank->SetWorldPosition(sum * (1.0f / static_cast<float>(list.size())));
    placed = true;
  } else {
    // Only the cells marked in this attempt are freed, so the one that blocked it stays with its
    // owner.
    for (int i : list) Blanks[i]->IsUse = false;
  }
  for (auto& cell : Blanks)
    if (cell) cell->IsIn = false;
  return placed;
}

// Entries are found by the address of the record, not by id, so only the very record the list was
// built with matches.
HeroSampleDisplay* BlankEditor::EntryOf(const xh::HeroInfo& hero) const {
  if (!HerosPanel) return nullptr;
  auto it = HerosPanel->HeroSampleDisplayDic.find(&hero);
  return it == HerosPanel->HeroSampleDisplayDic.end() ? nullptr : it->second.get();
}

// The cells were already written by IsInBlank; here the member joins the team. Letting go of the
// handle leaves the figure standing under HeroTempBlank.
void BlankEditor::UseHero() {
  if (auto hero = DraggedHero()) {
    if (auto* entry = EntryOf(*hero))
      entry->SetInTeamOrNot(true);
    else
      hero->InTeam = true;
  }
  if (tempBlank) SetOutline(*tempBlank, false);
  tempBlank = Handle<Object>();
}

// No cells need freeing: a figure from the list held none, and a standing one gave its cells up
// when it was picked up.
void BlankEditor::RemoveHero() {
  if (!tempBlank) return;
  if (auto hero = DraggedHero()) {
    if (auto* entry = EntryOf(*hero))
      entry->SetInTeamOrNot(false);
    else
      hero->InTeam = false;
  }
  Engine::Destroy(tempBlank.get());
  tempBlank = Handle<Object>();
}

// ---------------------------------------------------------------------------------------------------------------

void HerosPanel::Describe(TypeBuilder<HerosPanel>& t) {
  t.Tmpl("HeroDisplayObj", &HerosPanel::HeroDisplayObj);
  t.Ref("InitPot", &HerosPanel::InitPot);
}

void HerosPanel::Init() {
  // The handles are dropped before the entries they name are destroyed.
  HeroSampleDisplayDic.clear();
  // The layout may hand a scroll view, whose content holds the entries.
  Object* pot = &ListEntries(*InitPot);
  Engine::DestroyChildren(*pot);
  for (int id : GlobalData::Data.Heros) {
    auto hero = HeroInfoListMg::GetHeroInfo(id);
    if (!hero) continue;
    Object* entry = HeroDisplayObj.Instantiate(*pot);
    entry->SetName(std::to_string(id));
    auto* show = entry->GetComponent<HeroSampleDisplay>();
    if (!show) throw std::logic_error("队员列表的模板没有 HeroSampleDisplay 组件");
    // The record must be set first, since SetInfo returns at once without one.
    show->HeroInfo = hero;
    show->SetInfo();
    HeroSampleDisplayDic[hero.get()] = Handle<HeroSampleDisplay>(show);
  }
}

void HeroSampleDisplay::Describe(TypeBuilder<HeroSampleDisplay>& t) {
  t.Ref("Name_txt", &HeroSampleDisplay::Name_txt).Ref("Level_txt", &HeroSampleDisplay::Level_txt);
  t.Ref("Job_txt", &HeroSampleDisplay::Job_txt).Ref("IsUse_img", &HeroSampleDisplay::IsUse_img);
}

void HeroSampleDisplay::SetInfo() {
  if (!HeroInfo) return;
  Name_txt->SetText(HeroInfo->Name);
  Level_txt->SetText(std::to_string(HeroInfo->Level));
  Job_txt->SetText(FateInfo::GetFate(HeroInfo->Fate)->Name);
  SetInTeamOrNot(HeroInfo->InTeam);
}

// Changes record and mark together; setting InTeam alone would leave the list showing the old
// state.
void HeroSampleDisplay::SetInTeamOrNot(bool flag) {
  if (HeroInfo) HeroInfo->InTeam = flag;
  IsUse_img->SetShown(HeroInfo && HeroInfo->InTeam);
}

void HeroSampleDisplay::OnPointerClick(PointerEvent&) {
  if (HeroInfo && HeroDisplay::Instance) HeroDisplay::Instance->Display(HeroInfo);
}

// The press itself starts the drag. A member already in the team is moved by its standing figure
// instead, which keeps it from getting a second one.
void HeroSampleDisplay::OnPointerDown(PointerEvent&) {
  if (!HeroInfo || HeroInfo->InTeam) return;
  if (GlobalData::IsEditorTeam && BlankEditor::Instance) BlankEditor::Instance->HeroBtnDrag(HeroInfo);
}

void HeroSampleDisplay::OnBeginDrag(PointerEvent& e) {
  scrolling_ = Handle<ScrollView>();
  // If the press has put a figure in hand, the list must not scroll along with it.
  if (BlankEditor::Instance && BlankEditor::Instance->isDrag) return;
  Object* parent = object().parent();
  // Otherwise the drag is handed to the scroll view around the entry, searched from the parent
  // upwards, so the list can be scrolled by dragging its entries.
  if (auto* view = parent ? parent->GetComponentInParent<ScrollView>() : nullptr) {
    scrolling_ = Handle<ScrollView>(view);
    view->OnBeginDrag(e);
  }
}

void HeroSampleDisplay::OnDrag(PointerEvent& e) {
  // The handle is empty when no scroll was begun, and then the movement is ignored here.
  if (scrolling_) scrolling_->OnDrag(e);
}

void HeroSampleDisplay::OnEndDrag(PointerEvent& e) {
  if (scrolling_) scrolling_->OnEndDrag(e);
  scrolling_ = Handle<ScrollView>();
}

}  // namespace xh
