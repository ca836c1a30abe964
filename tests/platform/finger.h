// A finger for tests that run the engine on the fake backend: a tap on the middle of an object goes through the
// same hit test as a real one (the backend's pixels have y down, layout units y up).
#pragma once

#include "platform/scene/engine.h"

namespace xh::test {

inline void PressAndLift(Engine& engine, Object& o) {
  engine.Arrange();
  const Vec2 p = o.WorldRect().Center();
  engine.Inject(InputEvent::Of(InputEvent::Type::PointerDown, {p.x, 1080 - p.y}));
  engine.Inject(InputEvent::Of(InputEvent::Type::PointerUp, {p.x, 1080 - p.y}));
}

}  // namespace xh::test
