/*
 * Places fighters' figures on a 6 by 4 grid and turns a pointer press into a set of aimed cells.
 * PutHero marks cells used and sets a figure over them, while InitPutBlank rebuilds that occupancy
 * from the records of the figures still standing. For aiming, a press makes an outline, the cells'
 * trigger callbacks set IsIn as it overlaps them, and the release reads those flags to pick
 * fighters or accept a summon. The flags must be read before DropShape, which clears them.
 */
#include "battle/grid/blank_fight.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "battle/editor/blank_editor.h"
#include "battle/fight/fight_manager.h"
#include "battle/fight/hero.h"
#include "core/global_data.h"
#include "platform/scene/engine.h"
#include "platform/widgets/graphic.h"

namespace xh {

namespace {

// Adding kColumns to an index steps one row on: cell 14 (row 2, column 2) leads to 20 (row 3,
// column 2).
constexpr int kColumns = 6, kRows = 4;

constexpr Color kBlack{0, 0, 0, 1}, kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1};

// Cells react to both tags alike, but ChooseHero picks fighters only for "SkillArea".
bool IsAimTag(const std::string& tag) { return tag == "SkillArea" || tag == "Call_Area"; }

/// A summon shape's footprint and how many free cells it must cover; null for the skill shapes.
const HeroAreaType* SummonFootprint(AreaType type) {
  // Must stay in step with the order of the call_ values in AreaType. Static, so the pointer
  // handed out outlives the call.
  static constexpr HeroAreaType kByShape[] = {HeroAreaType::x1, HeroAreaType::x2_1, HeroAreaType::x2_2,
                                              HeroAreaType::x4};
  const int i = int(type) - int(AreaType::call_x1);
  return i >= 0 && i < 4 ? &kByShape[i] : nullptr;
}

}  // namespace

// Does no bounds check: x2_1 at anchor 5 yields 5 and 6, which lie in different rows. Callers must
// choose an anchor that fits, as FirstFreeFootprint does.
std::vector<int> FootprintCells(HeroAreaType type, int anchor) {
  switch (type) {
    case HeroAreaType::x4:
      return {anchor, anchor + 1, anchor + kColumns, anchor + kColumns + 1};
    case HeroAreaType::x1:
      return {anchor};
    case HeroAreaType::x2_1:
      return {anchor, anchor + 1};
    case HeroAreaType::x2_2:
      return {anchor, anchor + kColumns};
  }
  throw std::invalid_argument("未知的站位类型 " + std::to_string(int(type)));
}

// The count doesn't depend on the anchor, so 0 serves for every shape.
int FootprintSize(HeroAreaType type) { return int(FootprintCells(type, 0).size()); }

std::optional<std::vector<int>> FirstFreeFootprint(HeroAreaType type, const std::function<bool(int)>& free) {
  // The anchor runs over every cell from which the footprint stays inside the grid, lowest index first.
  const bool wide = type == HeroAreaType::x4 || type == HeroAreaType::x2_1;
  const bool tall = type == HeroAreaType::x4 || type == HeroAreaType::x2_2;
  // A tall shape gives up the last row as anchor and a wide one the last column. For x4 the last
  // anchor is therefore 2 × 6 + 4 = 16, covering 16, 17, 22 and 23.
  for (int row = 0; row < kRows - (tall ? 1 : 0); ++row) {
    for (int col = 0; col < kColumns - (wide ? 1 : 0); ++col) {
      std::vector<int> cells = FootprintCells(type, row * kColumns + col);
      if (std::all_of(cells.begin(), cells.end(), free)) return cells;
    }
  }
  return std::nullopt;
}

// The same cells as FootprintCells gives for anchor 14 (x4, x2_2) or 20 (x1, x2_1). Whether they
// are free isn't checked.
std::vector<int> DefaultFootprint(HeroAreaType type) {
  // Near the middle of the grid, so that every shape fits.
  switch (type) {
    case HeroAreaType::x4:
      return {14, 15, 20, 21};
    case HeroAreaType::x1:
      return {20};
    case HeroAreaType::x2_1:
      return {20, 21};
    case HeroAreaType::x2_2:
      return {14, 20};
  }
  throw std::invalid_argument("未知的站位类型 " + std::to_string(int(type)));
}

// ---- Cells ----

void BlankShow::Refresh() {
  // Update paints a battle cell only while its grid is in use, so a blue cell would stay blue
  // after that without this reset.
  if (Img) Img->SetColor(kBlack);
}

void BlankShow::Start() {
  if (!Img) Img = object().GetComponent<xh::Image>();
  if (Object* up = object().parent()) {
    // Inside this class the bare name means the field, so the type needs its xh:: prefix.
    BlankEditor = up->GetComponentInParent<xh::BlankEditor>();
    BlankFight = up->GetComponentInParent<xh::BlankFight>();
  }
}

void BlankShow::Update() {
  if (!Img) return;
  if (BlankEditor) {
    if (!GlobalData::IsEditorTeam) return;
    Color c = kBlack;
    // Occupied wins over covered: a used cell under the dragged figure is red, not blue.
    if (BlankEditor->isDrag) c = IsUse ? kRed : IsIn ? kBlue : kGreen;
    Img->SetColor(c);
  } else if (BlankFight && BlankFight->BeUse) {
    Img->SetColor(IsIn ? kBlue : kBlack);
  }
}

void BlankShow::OnTriggerEnter(Collider& other) {
  const std::string& tag = other.object().tag();
  if (IsAimTag(tag)) {
    IsIn = true;
  } else if (tag == "Hero") {
    // In a battle, figures tagged "Hero" don't count as covering a cell; only aim shapes do.
    if (BlankEditor && GlobalData::IsEditorTeam) IsIn = true;
  }
}

void BlankShow::OnTriggerExit(Collider& other) {
  const std::string& tag = other.object().tag();
  // Unlike entering, leaving has no editor check, so a mark made while editing still clears after
  // IsEditorTeam goes off.
  if (IsAimTag(tag) || tag == "Hero") IsIn = false;
}

// Optional because Start falls back to the image on the cell's own object.
void BlankShow::Describe(TypeBuilder<BlankShow>& t) { t.OptionalRef("Img", &BlankShow::Img); }

// ---- Placing ----

Hero* BlankFight::PutHero(std::shared_ptr<HeroInfo> hero) {
  // Copied before the move: in a single call the record pointer might be emptied before its
  // Position was read. The record must not be null.
  const Position position = hero->Position;
  return PutHero(std::move(hero), position);
}

Hero* BlankFight::PutHero(std::shared_ptr<HeroInfo> hero, const Position& position) {
  // The checks down to the cell indices come before any change, so a throw from them leaves
  // occupancy and record as they were.
  if (!hero) throw std::invalid_argument("放上战场的人物为空");
  if (position.BlankIndex.empty()) throw std::invalid_argument("“" + hero->Name + "”的站位没有格子");
  const Template* figure = nullptr;
  switch (position.AreaType) {
    case HeroAreaType::x4:
      figure = &x4;
      break;
    case HeroAreaType::x1:
      figure = &x1;
      break;
    case HeroAreaType::x2_1:
      figure = &x2_1;
      break;
    case HeroAreaType::x2_2:
      figure = &x2_2;
      break;
  }
  if (!figure) throw std::invalid_argument("“" + hero->Name + "”的站位类型无效");
  for (int index : position.BlankIndex)
    if (index < 0 || index >= int(Blanks.size()) || !Blanks[size_t(index)])
      throw std::out_of_range("“" + hero->Name + "”的站位格子 " + std::to_string(index) + " 不在战场上");

  if (Engine::Running()) Engine::Get().Arrange();  // the cells' places, before the figure takes its own
  // The figure stands at the mean of its cells' centres: two cells centred at x 0 and 100 put it
  // at 50. The empty check above keeps the divisor from being zero.
  Vec2 sum;
  for (int index : position.BlankIndex) {
    const Vec2 c = Blanks[size_t(index)]->object().WorldRect().Center();
    sum = {sum.x + c.x, sum.y + c.y};
    Blanks[size_t(index)]->IsUse = true;
  }
  const float n = float(position.BlankIndex.size());
  Object* copy = figure->Instantiate(Figures ? *Figures : object());
  copy->SetWorldPosition({sum.x / n, sum.y / n});
  Hero* h = copy->GetComponent<Hero>();
  if (!h) throw std::logic_error("人物模板“" + figure->name() + "”没有 Hero 组件");
  // Must come before the move below, which empties hero. InitPutBlank later reads the footprint
  // from this record.
  hero->Position = position;  // the fighter's footprint is its record's own
  h->HeroInfo = std::move(hero);
  h->SetInfo();
  return h;
}

Hero* BlankFight::PutDefaultPosition(std::shared_ptr<HeroInfo> hero) {
  if (!hero) throw std::invalid_argument("放上战场的人物为空");
  // Only the cells are replaced; the footprint's type stays the record's own.
  hero->Position.BlankIndex = DefaultFootprint(hero->Position.AreaType);
  return PutHero(std::move(hero));
}

std::vector<Hero*> BlankFight::StandingHeroes() const {
  std::vector<Hero*> out;
  // The same parent that PutHero gives new figures.
  const Object& holder = Figures ? *Figures : object();
  for (const auto& child : holder.children())
    if (Hero* h = child->GetComponent<Hero>(); h && !child->Destroyed() && !h->Removed) out.push_back(h);
  return out;
}

// Clears every cell first, so the cells of fighters since removed become free. Indices off the
// grid are skipped here, whereas PutHero throws on them.
void BlankFight::InitPutBlank() {
  for (auto& b : Blanks)
    if (b) b->IsUse = false;
  for (Hero* h : StandingHeroes()) {
    if (!h->HeroInfo) continue;
    for (int index : h->Position().BlankIndex)
      if (index >= 0 && index < int(Blanks.size()) && Blanks[size_t(index)]) Blanks[size_t(index)]->IsUse = true;
  }
}

// Recounts occupancy first but reserves nothing: two calls with no placement between them return
// the same cells.
std::optional<std::vector<BlankObj>> BlankFight::GetFreeBlanks(xh::AreaType type) {
  InitPutBlank();
  const HeroAreaType* footprint = SummonFootprint(type);
  if (!footprint) return std::nullopt;
  const auto free = [this](int i) {
    return i >= 0 && i < int(Blanks.size()) && Blanks[size_t(i)] && !Blanks[size_t(i)]->IsUse;
  };
  const auto cells = FirstFreeFootprint(*footprint, free);
  if (!cells) return std::nullopt;
  std::vector<BlankObj> out;
  for (int i : *cells) out.emplace_back(Vec2{}, i);
  return out;
}

// Converts the cell's world centre into the grid's own coordinates; a bad index or an unset cell
// gives (0, 0).
Vec2 BlankFight::CellPosition(int index) const {
  if (index < 0 || index >= int(Blanks.size()) || !Blanks[size_t(index)]) return {};
  return object().WorldAffine().Invert(Blanks[size_t(index)]->object().WorldRect().Center());
}

// ---- Target picking ----

void BlankFight::SetAreaType(xh::AreaType type) {
  areaType = type;
  InitPutBlank();
}

void BlankFight::SetBeUse(bool flag) {
  BeUse = flag;
  if (sign) sign->SetShown(flag);
}

std::vector<int> BlankFight::GetBlanksIsIn() const {
  std::vector<int> out;
  for (size_t i = 0; i < Blanks.size(); ++i)
    if (Blanks[i] && Blanks[i]->IsIn) out.push_back(int(i));
  return out;
}

// One shared cell is enough: {20} hits a fighter on 14, 15, 20, 21. An empty list on either side
// never hits.
bool BlankFight::HeroIsInArea(const std::vector<int>& in, const std::vector<int>& heroPosition) {
  return std::any_of(in.begin(), in.end(), [&](int i) {
    return std::find(heroPosition.begin(), heroPosition.end(), i) != heroPosition.end();
  });
}

void BlankFight::ChooseHero() {
  if (!TempBlank || TempBlank->tag() != "SkillArea" || !FightManager::Instance) return;
  const std::vector<int> in = GetBlanksIsIn();
  const std::vector<Hero*> side = HeroList1 ? FightManager::Instance->HeroList : FightManager::Instance->HeroList2;
  for (Hero* h : side) {
    if (HeroIsInArea(in, h->Position().BlankIndex)) {
      h->SetInSkillArea();
    } else {
      // Fighters outside are told as well, so an earlier aim's marking doesn't linger.
      h->DontSetInSkillArea();
    }
  }
}

bool BlankFight::Call_putConduction() const {
  const HeroAreaType* footprint = SummonFootprint(areaType);
  if (!footprint) return false;
  int free = 0;
  for (const auto& b : Blanks)
    if (b && b->IsIn && !b->IsUse) ++free;
  // The match must be exact: an x4 outline over four cells, one of them occupied, counts 3 and is
  // refused.
  return free == FootprintSize(*footprint);
}

void BlankFight::MakeArea() {
  // Indexed by AreaType's value, so the order here matters; it differs from the order in which the
  // header declares the templates.
  const Template* shapes[] = {&pot, &area, &line, &cross, &call_x1, &call_x2_1, &call_x2_2, &call_x4};
  const int i = int(areaType);
  if (i < 0 || i >= int(std::size(shapes))) throw std::out_of_range("未知的技能范围 " + std::to_string(i));
  DropShape();
  Object* shape = shapes[i]->Instantiate(object());
  // The shape follows the pointer; it must never catch the pointer itself.
  for (Graphic* g : shape->GetComponentsInChildren<Graphic>()) g->raycast_target = false;
  shape->SetWorldPosition(Input::mousePosition());
  TempBlank = shape;
  IsDrag = true;
}

void BlankFight::DropShape() {
  if (TempBlank) Engine::Destroy(TempBlank.get());
  TempBlank = nullptr;
  // A destroyed outline reports no end of its overlaps.
  for (auto& b : Blanks)
    if (b) b->IsIn = false;
}

void BlankFight::Update() {
  if (!BeUse) return;
  // Moves before the release is noticed, so the outline also follows the pointer in the frame of
  // the release.
  if (IsDrag && TempBlank) TempBlank->SetWorldPosition(Input::mousePosition());
  if (IsDrag && Input::GetMouseButtonUp(0)) IsDrag = false;
}

void BlankFight::OnPointerDown(PointerEvent&) {
  if (!BeUse) return;
  MakeArea();
}

// Leaving the grid cancels the aim: a later release finds no TempBlank and reports nothing.
void BlankFight::OnPointerExit(PointerEvent&) {
  if (!BeUse) return;
  IsDrag = false;
  DropShape();
}

void BlankFight::OnPointerUp(PointerEvent&) {
  if (!BeUse || !TempBlank) return;
  // Runs first because the acceptance test below reads the manager's InSkillArea.
  ChooseHero();
  const bool accepted =
      (FightManager::Instance && !FightManager::Instance->InSkillArea.empty()) || Call_putConduction();
  IsDrag = false;
  std::vector<BlankObj> cells;
  if (accepted) {
    for (int i : GetBlanksIsIn()) {
      cells.emplace_back(CellPosition(i), i);
      Blanks[size_t(i)]->Refresh();
    }
  }
  DropShape();
  // Raised last, once the outline is gone and the flags are clear, so subscribers meet a grid at
  // rest. A refused aim raises nothing and leaves the grid in use for another try.
  if (accepted) OnPointerUpAction(cells);
}

void BlankFight::Describe(TypeBuilder<BlankFight>& t) {
  t.Value("HeroList1", &BlankFight::HeroList1);
  t.Tmpl("pot", &BlankFight::pot);
  t.Tmpl("line", &BlankFight::line);
  t.Tmpl("area", &BlankFight::area);
  t.Tmpl("cross", &BlankFight::cross);
  t.Tmpl("call_x4", &BlankFight::call_x4);
  t.Tmpl("call_x1", &BlankFight::call_x1);
  t.Tmpl("call_x2_1", &BlankFight::call_x2_1);
  t.Tmpl("call_x2_2", &BlankFight::call_x2_2);
  t.Tmpl("x4", &BlankFight::x4);
  t.Tmpl("x1", &BlankFight::x1);
  t.Tmpl("x2_1", &BlankFight::x2_1);
  t.Tmpl("x2_2", &BlankFight::x2_2);
  t.Ref("sign", &BlankFight::sign);
  // A cell's place in this list is its index, so the list must run row by row.
  t.List("Blanks", &BlankFight::Blanks);
  t.OptionalRef("Figures", &BlankFight::Figures);
}

}  // namespace xh
