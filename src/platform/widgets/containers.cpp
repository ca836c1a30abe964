#include "platform/widgets/containers.h"

#include <algorithm>
#include <vector>

#include "platform/widgets/arrange.h"

namespace xh {

namespace {

struct Item {
  Object* object;
  Vec2 size;  // before the child's own scale
};

// Puts a child's top-left corner at (left, top) of the container, measured from the container's top-left corner
// (top grows downwards). The child keeps its pivot and scale; anchors that stretch it across the container's
// cross axis are kept too, and then so is its place along that axis.
void PlaceAt(const Item& it, float left, float top, bool keep_x, bool keep_y) {
  Placement p = it.object->placement();
  if (!keep_x) {
    p.anchor_min.x = p.anchor_max.x = 0;
    p.size.x = it.size.x;
    p.position.x = left + p.pivot.x * it.size.x;
  }
  if (!keep_y) {
    p.anchor_min.y = p.anchor_max.y = 1;
    p.size.y = it.size.y;
    p.position.y = -top - (1 - p.pivot.y) * it.size.y;
  }
  Place(*it.object, p);
}

float Align(int cross, float room, float size) {
  if (cross < 0) return 0;
  if (cross > 0) return room - size;
  return (room - size) / 2;
}

}  // namespace

void Container::Arrange() {
  Object& self = object();
  std::vector<Item> items;
  for (auto& ch : self.children()) {
    if (!ch->shown() || ch->Destroyed()) continue;
    // A child that sizes itself to its own children is measured after it has arranged them.
    if (auto* inner = ch->GetComponent<Container>(); inner && inner->fit) inner->Arrange();
    const Rect r = ch->LocalRect();
    items.push_back({ch.get(), {r.w, r.h}});
  }
  const Rect own = self.LocalRect();
  const float inner_w = own.w - 2 * padding, inner_h = own.h - 2 * padding;
  const size_t n = items.size();

  if (kind == Kind::Column || kind == Kind::Row) {
    const bool column = kind == Kind::Column;
    float total = 0;
    for (const Item& it : items) total += column ? it.size.y : it.size.x;
    if (n > 1) total += gap * float(n - 1);
    float along = padding;
    if (center && !fit) along += ((column ? inner_h : inner_w) - total) / 2;
    for (const Item& it : items) {
      const Placement& p = it.object->placement();
      if (column) {
        const bool stretched = p.anchor_min.x != p.anchor_max.x;
        PlaceAt(it, padding + Align(cross, inner_w, it.size.x), along, stretched, false);
        along += it.size.y + gap;
      } else {
        const bool stretched = p.anchor_min.y != p.anchor_max.y;
        PlaceAt(it, along, padding + Align(cross, inner_h, it.size.y), false, stretched);
        along += it.size.x + gap;
      }
    }
    if (fit) {
      Placement p = self.placement();
      const float want = total + 2 * padding;
      if (column) {
        p.size.y += want - own.h;
      } else {
        p.size.x += want - own.w;
      }
      Place(self, p);
    }
    return;
  }

  // A grid: row by row from the top, `columns` to a row. Each column is as wide as its widest cell and each row
  // as high as its highest, unless the cell size is given.
  const size_t cols = size_t(std::max(1, columns));
  const size_t rows = (n + cols - 1) / cols;
  std::vector<float> col_w(cols, cell.x), row_h(rows, cell.y);
  for (size_t i = 0; i < n; ++i) {
    if (cell.x > 0) items[i].size.x = cell.x;
    if (cell.y > 0) items[i].size.y = cell.y;
    col_w[i % cols] = std::max(col_w[i % cols], items[i].size.x);
    row_h[i / cols] = std::max(row_h[i / cols], items[i].size.y);
  }
  float total_w = 0, total_h = 0;
  for (float w : col_w) total_w += w;
  for (float h : row_h) total_h += h;
  total_w += gap * float(cols - 1);
  if (rows > 1) total_h += gap * float(rows - 1);
  float x0 = padding, top = padding;
  if (center) {
    x0 += (inner_w - total_w) / 2;
    if (!fit) top += (inner_h - total_h) / 2;
  }
  for (size_t r = 0, i = 0; r < rows; ++r) {
    float left = x0;
    for (size_t c = 0; c < cols && i < n; ++c, ++i) {
      const Item& it = items[i];
      PlaceAt(it, left + Align(cross, col_w[c], it.size.x), top + Align(-1, row_h[r], it.size.y), false, false);
      left += col_w[c] + gap;
    }
    top += row_h[r] + gap;
  }
  if (fit) {
    Placement p = self.placement();
    p.size.y += total_h + 2 * padding - own.h;
    Place(self, p);
  }
}

}  // namespace xh
