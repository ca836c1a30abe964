// The dimmed backdrop behind a modal dialog. It covers the whole screen and takes every pointer that misses the
// dialog, but only while the dialog itself is shown: hiding the dialog lets the screen behind it be used again.
#pragma once

#include "platform/widgets/graphic.h"

namespace xh {

class ModalBlocker : public Graphic {
 public:
  ModalBlocker();
  /// The dialog whose shown state governs the backdrop (a child of the backdrop's object).
  Handle<Object> dialog;

  bool Blocking() const;
  void Draw(Canvas& canvas, const Affine& affine, float alpha) override;
  bool HitTest(Vec2 p) const override;
};

}  // namespace xh
