/*
 * Dims the screen and catches pointers on one shared test, Blocking, which is read afresh on each
 * call.
 */
#include "platform/widgets/modal.h"

#include "platform/scene/canvas.h"
#include "platform/scene/engine.h"

namespace xh {

ModalBlocker::ModalBlocker() { color = Color::Black().WithAlpha(0.55f); }

bool ModalBlocker::Blocking() const {
  const Object* d = dialog.get();
  return d && d->shown();
}

void ModalBlocker::Draw(Canvas& canvas, const Affine&, float alpha) {
  if (!Blocking()) return;
  const Rect screen =
      Engine::Running() ? Rect{0, 0, Engine::Get().ScreenSize().x, Engine::Get().ScreenSize().y} : object().WorldRect();
  canvas.FillRect(screen, color.WithAlpha(color.a * alpha));
}

// The point is ignored, so a hit counts even outside the object's own rectangle.
bool ModalBlocker::HitTest(Vec2) const { return raycast_target && Blocking(); }

}  // namespace xh
