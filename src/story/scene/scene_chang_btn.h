// A button that opens a screen by name, set in the layout.
#pragma once

#include <string>

#include "platform/scene/type_info.h"

namespace xh {

class SceneChangBtn : public Component {
 public:
  std::string scenename;

  void Start() override;
  void OnDestroy() override;
  static void Describe(TypeBuilder<SceneChangBtn>& t);
};

}  // namespace xh
