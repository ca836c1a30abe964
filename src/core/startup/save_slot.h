// A save slot as the loader takes it: the four saved records of slot n ("MyNpcs" + n, "MyNpcRelatives" + n,
// "MyHeros" + n, "MyData" + n), each read only when its key exists. Writing a slot stores those four and the two
// lines the slot chooser shows ("PlayerName" + n, "PlayerData" + n) together, so a failed save leaves the slot's
// earlier save whole. The slot is parsed and checked whole, against the tables just read, before any registry
// takes it: a damaged slot is refused and left in the store as it is.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/startup/data_set.h"

namespace xh {

class SaveStore;

/// A damaged save slot: the DataFault names the save key.
class SlotFault : public DataFault {
 public:
  using DataFault::DataFault;
};

struct SavedSlot {
  std::shared_ptr<NpcInfoList> Npcs;
  std::shared_ptr<NpcRelativeList> Relatives;
  std::shared_ptr<HeroInfoList> Heroes;
  std::shared_ptr<xh::Data> Data;

  /// Reads slot `index` ("1", "2" or "3"). A value of the wrong shape, a malformed date, or a team member, place,
  /// fate, race or talent that neither the slot nor the tables have, is a SlotFault naming the key.
  static SavedSlot Read(const SaveStore& store, std::string_view index, const DataSet& tables);

  /// Writes the game as it stands (the registries and `GlobalData::Data`) into slot `index`, in one transaction:
  /// all six keys or, when the store fails (an IoError), none of them.
  static void Write(SaveStore& store, std::string_view index);
};

}  // namespace xh
