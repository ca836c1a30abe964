/*
 * Runs a start in two phases: everything that can fail on bad data is read and checked first, then
 * the tables go out through HandOver to the receivers. LoadReceivers::Take picks the hook by the
 * table's type, so the same call serves both the tables and the records of a slot. The start kind
 * decides what is changed before the handover and what follows it.
 */
#include "core/startup/load_game.h"

#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/map_factory.h"
#include "core/registries/people.h"
#include "core/registries/tables.h"
#include "core/scene_jump.h"
#include "core/startup/data_checks.h"
#include "core/startup/ports.h"
#include "core/startup/save_slot.h"
#include "platform/io/save_store.h"

namespace xh {
namespace {

struct HandOver {
  const LoadRequest& request;
  const LoadReceivers& receivers;
  int row = 0;
  template <class T>
  void operator()(const char*, const char* message, const std::shared_ptr<T>& table) {
    // Counted before use so that the first row is 1; progress is told before the receiver starts
    // on the table.
    ++row;
    if (request.progress) request.progress(message, row);
    receivers.Take(table);
  }
};

}  // namespace

void LoadReceivers::Take(std::shared_ptr<MainMaps> t) const {
  Give(World, t);
  // Runs even when no World hook is set, but never before the world map has been handed over.
  if (Stories) Stories();
}

LoadReceivers LoadReceivers::ForGame() {
  LoadReceivers r;
  r.Knapsack = LoadPorts::Knapsack_Init;
  r.EquipmentRefine = LoadPorts::EquipmentRefineInfoMg_Init;
  r.Npcs = LoadPorts::NpcDataMg_Init;
  r.Battles = LoadPorts::Battle_Init;
  r.SceneBattles = LoadPorts::SceneBattleInfoMg_Init;
  r.Stories = LoadPorts::StoryInfoMg_Init;
  r.Stores = LoadPorts::Store_Init;
  r.NpcInfos = NpcInfoListMg::Init;
  r.Heroes = HeroInfoListMg::Init;
  r.Relatives = NpcRelativeNet::Init;
  r.Fates = FateInfo::Init;
  r.Races = RaceInfo::Init;
  r.Jobs = JobInfo::Init;
  r.World = MapFactory::Init;
  r.Data = [](std::shared_ptr<xh::Data> data) { GlobalData::Init(*data); };
  r.Talents = TalentInfoListMg::Init;
  return r;
}

StartKind ReadStartKind(const SaveStore& saves) {
  const std::optional<int64_t> first = saves.GetInt("firstGame");
  // An empty optional equals no number, so a missing key falls through both tests to New.
  if (first == 1) return StartKind::Continue;
  if (first == 2) return StartKind::Slot;
  return StartKind::New;
}

std::string LoadGame(const LoadRequest& request, const LoadReceivers& receivers) {
  DataSet set = DataSet::Read(request.folder, *request.config, true);
  FaultList faults;
  CheckDataSet(set, faults);
  faults.ThrowFirst();
  SavedSlot slot;
  // The slot is read against the set already checked, and before the handover, so a fault in it
  // still stops the start in time.
  if (request.kind == StartKind::Slot) slot = SavedSlot::Read(*request.saves, request.slot, set);
  if (request.kind == StartKind::New) {
    // Must precede the handover, since the Data receiver gets this same record; the other kinds
    // keep the place the table gives.
    set.Data->sceneId = kStartScene;
    set.Data->scenePotId = kStartPoint;
  }

  HandOver hand{request, receivers};
  set.Tables(hand);

  switch (request.kind) {
    case StartKind::Continue:
      return std::string(SceneName::Main);
    case StartKind::Slot:
      // Slot records go to the same hooks a second time, after the tables, so the saved state
      // comes last. A record the slot lacks leaves the table's version in place.
      if (slot.Npcs) receivers.Take(slot.Npcs);
      if (slot.Relatives) receivers.Take(slot.Relatives);
      if (slot.Heroes) receivers.Take(slot.Heroes);
      if (slot.Data) receivers.Take(slot.Data);
      return std::string(SceneName::Main);
    case StartKind::New:
      GlobalData::messageList.clear();
      return std::string(SceneName::Scene);
  }
  // Reached only if kind holds a value outside the enumerators.
  return std::string(SceneName::Scene);
}

}  // namespace xh
