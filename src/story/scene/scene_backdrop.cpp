/*
 * Turns the layout's list of kinds into a map from scene id to kind and shows the picture that
 * belongs to the player's scene. Start parses and then refreshes, while Refresh can also parse on
 * demand.
 */
#include "story/scene/scene_backdrop.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

#include "core/global_data.h"

namespace xh {

void SceneBackdrop::Describe(TypeBuilder<SceneBackdrop>& t) {
  t.Ref("Picture", &SceneBackdrop::Picture);
  t.Value("kinds", &SceneBackdrop::kinds)
      .Value("fallback", &SceneBackdrop::fallback)
      .Value("folder", &SceneBackdrop::folder);
}

void SceneBackdrop::Start() {
  Parse();
  Refresh();
}

void SceneBackdrop::Parse() {
  kindOf_.clear();
  std::istringstream groups(kinds);
  for (std::string group; std::getline(groups, group, ';');) {
    const size_t eq = group.find('=');
    if (eq == std::string::npos) {
      // A blank group, as between two semicolons, is passed over; other text without '=' is an
      // error.
      if (group.find_first_not_of(" \t\r\n") == std::string::npos) continue;
      throw std::invalid_argument("背景的场景种类“" + group + "”应写作 种类=编号 编号");
    }
    std::istringstream kindName(group.substr(0, eq));
    std::string kind;
    kindName >> kind;
    std::istringstream ids(group.substr(eq + 1));
    for (std::string id; ids >> id;) {
      int n = 0;
      const auto r = std::from_chars(id.data(), id.data() + id.size(), n);
      // The whole word must be a number: "12a" stops at the 'a' and is refused.
      if (r.ec != std::errc() || r.ptr != id.data() + id.size())
        throw std::invalid_argument("背景的场景编号“" + id + "”不是整数");
      // An id listed twice takes the later kind.
      kindOf_[n] = kind;
    }
  }
}

std::string SceneBackdrop::PictureOf(int sceneId) const {
  const auto it = kindOf_.find(sceneId);
  return folder + "/" + (it == kindOf_.end() ? fallback : it->second) + ".svg";
}

void SceneBackdrop::Refresh() {
  // The scene screen may call this before Start has filled the map.
  if (kindOf_.empty() && !kinds.empty()) Parse();
  Picture->SetPicture(PictureOf(GlobalData::Data.sceneId));
}

}  // namespace xh
