// The lists of the role panel (heroes, skills, bag pieces) keep their entries in the list object itself or, when
// it is a scroll view, in its content.
#pragma once

#include "platform/scene/object.h"

namespace xh {

/// The object that holds a list's entries.
Object& EntriesOf(Object& list);
/// Destroys every entry of a list.
void ClearEntries(Object& list);

}  // namespace xh
