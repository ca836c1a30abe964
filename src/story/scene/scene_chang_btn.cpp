/*
 * Hooks a jump to the named screen onto the Button of its own object, and does nothing when the
 * object has no Button.
 */
#include "story/scene/scene_chang_btn.h"

#include "core/scene_jump.h"
#include "platform/widgets/button.h"

namespace xh {

void SceneChangBtn::Describe(TypeBuilder<SceneChangBtn>& t) { t.Value("scenename", &SceneChangBtn::scenename); }

void SceneChangBtn::Start() {
  if (auto* b = object().GetComponent<Button>())
    b->onClick.Add([this] { SceneJump::Instance().JumpToScene(scenename); }, this);
}

void SceneChangBtn::OnDestroy() {
  if (auto* b = object().GetComponent<Button>()) b->onClick.Clear();
}

}  // namespace xh
