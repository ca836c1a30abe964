// A picture (SVG or PNG below the assets folder) drawn into the object's rectangle, tinted by its colour. Without
// a picture it fills its rectangle with its colour. A filled image shows only a share of its width, for bars.
#pragma once

#include <string>
#include <vector>

#include "platform/widgets/graphic.h"

namespace xh {

class Picture;

class Image : public Graphic {
 public:
  enum class Fit { Stretch, Contain, Cover };
  Fit fit = Fit::Stretch;
  /// 0..1: the share of the width drawn, from the left (1: all).
  float fill = 1;
  /// An outline drawn inside the rectangle (width 0: none).
  Color edge = Color::Clear();
  float edge_width = 0;

  void SetPicture(std::string path);
  const std::string& picture() const { return path_; }
  void SetFill(float f);
  /// Whether a picture was asked for and its file is missing or unreadable.
  bool Missing() const;

  void Draw(Canvas& canvas, const Affine& affine, float alpha) override;

 private:
  std::string path_;
};

/// A lacquer panel: a dark fill, a thin gold frame and gold ornaments at the corners. `fill` and `edge` start
/// from the theme (panel, heading) and are tinted by the graphic's colour.
class PanelFrame : public Graphic {
 public:
  PanelFrame();
  Color fill;
  Color edge;
  bool ornaments = true;
  /// The picture of the top-left corner ornament, mirrored for the others; while it is missing (or empty) the
  /// corners get plain gold brackets.
  std::string corner = "art/ui/corner.svg";
  void Draw(Canvas& canvas, const Affine& affine, float alpha) override;
};

/// A graphic with a mesh of its own (the time dial, the shapes of a chart): points in the object's own units,
/// measured from the lower-left corner of its rectangle.
class MeshGraphic : public Graphic {
 public:
  std::vector<Vec2> points;
  std::vector<Color> colors;  // one per point, or empty: the graphic's colour
  std::vector<int> triangles;
  void SetMesh(std::vector<Vec2> pts, std::vector<int> tris, std::vector<Color> cols = {});
  void Draw(Canvas& canvas, const Affine& affine, float alpha) override;
};

}  // namespace xh
