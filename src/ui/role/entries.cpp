/*
 * Finds where a list keeps its entries and empties that place, leaving the list object itself
 * standing.
 */
#include "ui/role/entries.h"

#include <vector>

#include "platform/scene/engine.h"
#include "platform/widgets/scroll_view.h"

namespace xh {

Object& EntriesOf(Object& list) {
  if (auto* view = list.GetComponent<ScrollView>(); view && view->content) return *view->content;
  return list;
}

void ClearEntries(Object& list) {
  // The pointers are gathered first, so destroying entries cannot disturb the walk over the
  // children.
  std::vector<Object*> old;
  for (const auto& entry : EntriesOf(list).children()) old.push_back(entry.get());
  for (Object* entry : old) Engine::Destroy(entry);
}

}  // namespace xh
