// Lists on the scene screen and the world map are rebuilt from scratch at every refresh: the old entries go
// before the new copies are made.
#pragma once

#include <vector>

#include "platform/scene/engine.h"

namespace xh {

/// Destroys every child of an object. Destroying detaches at once, so the children are taken first.
inline void DestroyChildren(Object& parent) {
  std::vector<Object*> old;
  for (const auto& child : parent.children()) old.push_back(child.get());
  for (Object* child : old) Engine::Destroy(child);
}

}  // namespace xh
