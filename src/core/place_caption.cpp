/*
 * Builds the caption from the current save record, starting with the bare ids and replacing each
 * by its name where the map registry has one, so a scene 5 without an entry still reads "场景 5".
 */
#include "core/place_caption.h"

#include "core/global_data.h"
#include "core/registries/map_factory.h"

namespace xh {

void PlaceCaption::Describe(TypeBuilder<PlaceCaption>& t) {
  t.Ref("Caption", &PlaceCaption::Caption);
  t.Value("screen", &PlaceCaption::screen);
}

void PlaceCaption::Refresh() {
  const xh::Data& d = GlobalData::Data;
  std::string scene = "场景 " + std::to_string(d.sceneId), point = "地点 " + std::to_string(d.scenePotId);
  if (const auto entry = MapFactory::GetMapConfigInfo(d.sceneId)) scene = entry->Name;
  if (const auto map = MapFactory::GetMap(d.sceneId))
    for (const auto& p : map->ScenePots)
      if (p && p->Id == d.scenePotId) point = p->Name;
  Caption->SetText(screen + " · " + scene + " · " + point);
}

}  // namespace xh
