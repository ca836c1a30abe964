// The scene screen's backdrop: each scene shows the picture of its kind. The layout lists which scenes are of
// which kind ("village=1 4;city=10 11;..."), so that the pictures are chosen where the art is placed; a scene that
// the list leaves out shows the fallback kind.
#pragma once

#include <map>
#include <string>

#include "platform/scene/type_info.h"
#include "platform/widgets/image.h"

namespace xh {

class SceneBackdrop : public Component {
 public:
  static inline Handle<SceneBackdrop> Instance;

  Handle<xh::Image> Picture;
  /// "kind=id id;kind=id ...".
  std::string kinds;
  std::string fallback = "wild";
  /// Where the pictures are: the folder and the kind make "folder/kind.svg".
  std::string folder = "art/backdrops";

  /// The picture of a scene.
  std::string PictureOf(int sceneId) const;
  /// Shows the picture of the player's scene.
  void Refresh();

  void Awake() override { Instance = this; }
  void Start() override;
  static void Describe(TypeBuilder<SceneBackdrop>& t);

 private:
  std::map<int, std::string> kindOf_;
  void Parse();
};

/// A component whose object shows its children only inside its own rectangle: the scene grid's visible area.
class ClipArea : public Component {
 public:
  bool Clips() const override { return true; }
  static void Describe(TypeBuilder<ClipArea>&) {}
};

}  // namespace xh
