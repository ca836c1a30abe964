#include "core/place_caption.h"

#include "core/global_data.h"

namespace xh {

void PlaceCaption::Describe(TypeBuilder<PlaceCaption>& t) {
  t.Ref("Caption", &PlaceCaption::Caption);
  t.Value("screen", &PlaceCaption::screen);
}

void PlaceCaption::Refresh() {
  const xh::Data& d = GlobalData::Data;
  Caption->SetText(screen + " · 场景 " + std::to_string(d.sceneId) + " · 地点 " + std::to_string(d.scenePotId));
}

}  // namespace xh
