// The packer's checks of the battle tables beyond the ids that the data-set checks already cover: the enemies of
// one battle must stand on the enemy grid, each in the shape of its footprint kind and none on another's cells,
// and every reward entry of a battle spot must read, name an item the catalogue holds, have a range whose least
// is not above its most, and a chance from 0 to 100.
#pragma once

#include "core/startup/data_checks.h"
#include "core/startup/data_set.h"

namespace xh {

void CheckBattleTables(const DataSet& set, FaultList& out);

}  // namespace xh
