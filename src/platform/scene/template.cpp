/*
 * Builds a copy under its parent first, then has a running engine awaken it and queue its start.
 */
#include "platform/scene/template.h"

#include <stdexcept>

#include "platform/scene/engine.h"

namespace xh {

Object* Template::Instantiate(Object& parent) const {
  if (!build_) throw std::logic_error("模板为空，无法复制");
  Object* copy = parent.AddChild(build_());
  if (Engine::Running()) {
    Engine::Get().Awaken(*copy);
    Engine::Get().QueueStart(*copy);
  }
  return copy;
}

}  // namespace xh
