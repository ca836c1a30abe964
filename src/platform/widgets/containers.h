// Containers place their shown children in a row, a column or a grid, in child order. A container may size
// itself to its children along its axis (scroll-view contents do).
#pragma once

#include "platform/scene/object.h"

namespace xh {

class Container : public Component {
 public:
  enum class Kind { Row, Column, Grid };
  Kind kind = Kind::Column;
  float gap = 0;
  float padding = 0;
  /// Cross-axis alignment of children: -1 start, 0 centre, 1 end. Along the axis children start at the top
  /// (columns and grids) or the left (rows), or are centred when `center` is set.
  int cross = 0;
  bool center = false;
  /// Grid: columns, and the cell size (0: each child's own size).
  int columns = 1;
  Vec2 cell;
  /// Grows or shrinks the container to hold its children along its axis.
  bool fit = false;

  void Arrange() override;
};

}  // namespace xh
