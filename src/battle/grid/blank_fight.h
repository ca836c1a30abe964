// A battle grid: 24 cells in 4 rows of 6 (index = row × 6 + column) on which one side's fighters stand by their
// footprints. The grid places figures, keeps the cells' occupancy, finds free footprints for summons, and runs
// its side of target picking: the player drags an aim shape over the cells (a quick tap aims as well), the cells
// under its outline light up, and lifting the pointer reports the covered cells. The formation editor's grid uses
// the same cell component with colours of its own.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/skills/skill.h"
#include "core/records/hero.h"
#include "platform/scene/collider.h"
#include "platform/scene/event.h"
#include "platform/scene/input.h"
#include "platform/scene/template.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/image.h"

namespace xh {

class Hero;
class BlankFight;
class BlankEditor;

/// A picked cell handed to skills: where it lies inside the grid (nothing reads it) and its index.
struct BlankObj {
  Vec2 pot;
  int index = 0;
  BlankObj() = default;
  BlankObj(Vec2 p, int i) : pot(p), index(i) {}
};

/// The cells of each footprint for an anchor cell a: x4 a, a+1, a+6, a+7; x1 a; x2_1 a, a+1; x2_2 a, a+6.
std::vector<int> FootprintCells(HeroAreaType type, int anchor);
/// How many cells a footprint takes: 4, 1, 2, 2.
int FootprintSize(HeroAreaType type);
/// The cells of the first place, lowest anchor first, where the footprint lies inside the grid on free cells.
std::optional<std::vector<int>> FirstFreeFootprint(HeroAreaType type, const std::function<bool(int)>& free);
/// The cells a duel places a fighter of this footprint on: x4 14, 15, 20, 21; x1 20; x2_1 20, 21; x2_2 14, 20.
std::vector<int> DefaultFootprint(HeroAreaType type);

/// One cell. Its image's colour shows its state.
class BlankShow : public Component {
 public:
  Handle<xh::BlankEditor> BlankEditor;
  Handle<xh::BlankFight> BlankFight;
  Handle<xh::Image> Img;
  /// An aim shape (in the editor: the dragged figure) covers the cell.
  bool IsIn = false;
  /// A figure occupies the cell.
  bool IsUse = false;

  /// Black.
  void Refresh();

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  static void Describe(TypeBuilder<BlankShow>& t);
};

class BlankFight : public Component, public PointerDownHandler, public PointerUpHandler, public PointerHoverHandler {
 public:
  /// The player side's grid (its fighters are `FightManager.HeroList`) or the enemy's (`HeroList2`).
  bool HeroList1 = false;
  /// Aim shapes of the skill shapes (tag "SkillArea") and of the summon shapes (tag "Call_Area").
  Template pot, line, area, cross;
  Template call_x4, call_x1, call_x2_1, call_x2_2;
  /// Fighter templates, one per footprint, each with a Hero component.
  Template x4, x1, x2_1, x2_2;
  Handle<Object> sign;
  Handle<Object> TempBlank;
  std::vector<Handle<BlankShow>> Blanks;
  /// Where fighter figures are placed (the grid's own object when unset).
  Handle<Object> Figures;
  bool BeUse = false;
  bool IsDrag = false;
  xh::AreaType areaType = xh::AreaType::pot;
  Event<const std::vector<BlankObj>&> OnPointerUpAction;

  Hero* PutHero(std::shared_ptr<HeroInfo> hero);
  Hero* PutHero(std::shared_ptr<HeroInfo> hero, const Position& position);
  /// A duel's placement: the record's cells become the footprint's default cells first.
  Hero* PutDefaultPosition(std::shared_ptr<HeroInfo> hero);
  void InitPutBlank();
  /// The lowest-indexed free footprint of a summon shape, or nothing when none fits (or for a skill shape).
  std::optional<std::vector<BlankObj>> GetFreeBlanks(xh::AreaType type);
  void SetAreaType(xh::AreaType type);
  void SetBeUse(bool flag);
  std::vector<int> GetBlanksIsIn() const;
  static bool HeroIsInArea(const std::vector<int>& in, const std::vector<int>& heroPosition);
  void ChooseHero();
  bool Call_putConduction() const;
  void MakeArea();
  /// The fighters standing on this grid, in child order (removed ones are no longer here).
  std::vector<Hero*> StandingHeroes() const;
  /// A cell's centre inside the grid.
  Vec2 CellPosition(int index) const;

  void Update() override;
  void OnPointerDown(PointerEvent& e) override;
  void OnPointerUp(PointerEvent& e) override;
  void OnPointerExit(PointerEvent& e) override;
  static void Describe(TypeBuilder<BlankFight>& t);

 private:
  /// Destroys the aim shape, if any; the cells it covered are no longer covered.
  void DropShape();
};

/// Raises `myEvent` when the pointer goes down on it.
class BlankBtn : public Component, public PointerDownHandler {
 public:
  Event<> myEvent;
  void OnPointerDown(PointerEvent&) override { myEvent(); }
  static void Describe(TypeBuilder<BlankBtn>&) {}
};

}  // namespace xh
