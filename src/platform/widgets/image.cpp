#include "platform/widgets/image.h"

#include <algorithm>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/widgets/theme.h"

namespace xh {
namespace {

Color Faded(Color c, float alpha) { return c.WithAlpha(c.a * alpha); }

// The picture's box inside a rectangle: stretched over it, or with the picture's own proportions fitted
// inside it (contain) or covering it (cover), centred.
Rect Placed(Image::Fit fit, const Rect& r, Vec2 natural) {
  if (fit == Image::Fit::Stretch || natural.x <= 0 || natural.y <= 0 || r.w <= 0 || r.h <= 0) return r;
  const float sx = r.w / natural.x, sy = r.h / natural.y;
  const float s = fit == Image::Fit::Contain ? std::min(sx, sy) : std::max(sx, sy);
  const float w = natural.x * s, h = natural.y * s;
  return {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
}

// The corner picture in each corner of a rectangle, mirrored so that its outer edges lie along the panel's.
// One mesh a corner: a mesh's picture is rasterised at the size the whole picture would have in it.
void DrawCorners(Canvas& canvas, const Picture& picture, const Rect& r, Vec2 size, Color tint) {
  const float w = std::min(size.x, r.w / 2), h = std::min(size.y, r.h / 2);
  if (w <= 0 || h <= 0 || tint.a <= 0) return;
  static constexpr int kQuad[] = {0, 1, 2, 1, 3, 2};
  for (const bool at_right : {false, true})
    for (const bool at_top : {false, true}) {
      const float x = at_right ? r.Right() - w : r.x, y = at_top ? r.Top() - h : r.y;
      Vertex quad[4];
      int k = 0;
      for (const int px : {0, 1})
        for (const int py : {0, 1}) {
          // uv (0, 0) is the picture's top-left: it goes to the panel's corner.
          const float u = at_right ? 1.f - float(px) : float(px);
          const float v = at_top ? 1.f - float(py) : float(py);
          quad[k++] = {{x + w * float(px), y + h * float(py)}, tint, {u, v}};
        }
      canvas.DrawMesh(quad, kQuad, &picture);
    }
}

}  // namespace

void Image::SetPicture(std::string path) {
  if (path == path_) return;
  path_ = std::move(path);
  Object::Changed();
}

void Image::SetFill(float f) {
  f = std::clamp(f, 0.f, 1.f);
  if (f == fill) return;
  fill = f;
  Object::Changed();
}

bool Image::Missing() const {
  if (path_.empty() || !Engine::Running()) return false;
  return Engine::Get().backend().assets().GetPicture(path_).Missing();
}

void Image::Draw(Canvas& canvas, const Affine& affine, float alpha) {
  const Rect r = affine.Apply(object().LocalRect());
  const float share = std::clamp(fill, 0.f, 1.f);
  const Color tint = Faded(color, alpha);
  if (share > 0 && tint.a > 0) {
    const Rect shown{r.x, r.y, r.w * share, r.h};
    if (path_.empty()) {
      canvas.FillRect(shown, tint);
    } else {
      const Picture& picture = Engine::Get().backend().assets().GetPicture(path_);
      const Rect box = Placed(fit, r, picture.NaturalSize());
      // Cover overflows the rectangle and a partial fill shows only its left part: both are clipped.
      const bool clip = share < 1 || (fit == Fit::Cover && !(box == r));
      if (clip) canvas.PushClip(fit == Fit::Cover ? shown : Rect{box.x, box.y, box.w * share, box.h});
      canvas.DrawPicture(picture, box, tint);
      if (clip) canvas.PopClip();
    }
  }
  if (edge_width > 0 && edge.a * alpha > 0) canvas.StrokeRect(r, Faded(edge, alpha), edge_width * std::abs(affine.sx));
}

PanelFrame::PanelFrame() {
  fill = Theme::Find("panel").value_or(Color::Black()).WithAlpha(0.94f);
  edge = Theme::Find("heading").value_or(Color::White()).WithAlpha(0.55f);
}

void PanelFrame::Draw(Canvas& canvas, const Affine& affine, float alpha) {
  constexpr float kFrame = 2, kBar = 28, kThick = 3, kInset = 8, kCorner = 48;
  const Rect r = affine.Apply(object().LocalRect());
  const float sx = std::abs(affine.sx), sy = std::abs(affine.sy);
  const Color tint = color.WithAlpha(color.a * alpha);
  if (Color f = fill * tint; f.a > 0) canvas.FillRect(r, f);
  if (Color e = edge * tint; e.a > 0) canvas.StrokeRect(r, e, kFrame * sx);
  if (!ornaments) return;

  if (!corner.empty()) {
    const Picture& picture = Engine::Get().backend().assets().GetPicture(corner);
    if (!picture.Missing()) {
      DrawCorners(canvas, picture, r, {kCorner * sx, kCorner * sy}, tint);
      return;
    }
  }
  // Corner brackets in full gold: two bars meeting at each corner, inside the frame.
  const Color gold = Theme::Find("ornament").value_or(Color::White()) * tint;
  if (gold.a <= 0) return;
  const float ix = kInset * sx, iy = kInset * sy, tx = kThick * sx, ty = kThick * sy;
  // Small panels get shorter bars so that two corners never meet.
  const float lx = std::min(kBar * sx, r.w / 2 - ix), ly = std::min(kBar * sy, r.h / 2 - iy);
  if (lx <= tx || ly <= ty) return;
  const float left = r.x + ix, right = r.Right() - ix, bottom = r.y + iy, top = r.Top() - iy;
  for (const bool at_right : {false, true})
    for (const bool at_top : {false, true}) {
      const float x = at_right ? right - lx : left;
      const float y = at_top ? top - ty : bottom;
      const float vx = at_right ? right - tx : left;
      const float vy = at_top ? top - ly : bottom;
      canvas.FillRect({x, y, lx, ty}, gold);    // along the edge
      canvas.FillRect({vx, vy, tx, ly}, gold);  // up or down the side
    }
}

void MeshGraphic::SetMesh(std::vector<Vec2> pts, std::vector<int> tris, std::vector<Color> cols) {
  points = std::move(pts);
  triangles = std::move(tris);
  colors = std::move(cols);
  Object::Changed();
}

void MeshGraphic::Draw(Canvas& canvas, const Affine& affine, float alpha) {
  if (points.empty() || triangles.size() < 3) return;
  const bool own_colors = colors.size() == points.size();
  const Rect r = object().LocalRect();
  std::vector<Vertex> vertices;
  vertices.reserve(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    const Color c = (own_colors ? colors[i] : Color::White()) * color;
    vertices.push_back({affine.Apply(Vec2{r.x, r.y} + points[i]), c.WithAlpha(c.a * alpha), {}});
  }
  // Triangles that name a point that is not there are left out.
  std::vector<int> indices;
  indices.reserve(triangles.size());
  const int n = int(points.size());
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
    indices.insert(indices.end(), {a, b, c});
  }
  if (!indices.empty()) canvas.DrawMesh(vertices, indices, nullptr);
}

}  // namespace xh
