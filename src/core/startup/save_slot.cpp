#include "core/startup/save_slot.h"

#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/people.h"
#include "core/startup/data_checks.h"
#include "platform/io/save_store.h"

namespace xh {
namespace {

template <class T>
std::shared_ptr<T> ReadKey(const SaveStore& store, const std::string& key) {
  std::optional<std::string> text;
  try {
    text = store.Get(key);
    if (!text) return nullptr;
    return std::make_shared<T>(json::Read<T>(*text, key));
  } catch (const IoError& e) {
    throw SlotFault(key, WithoutSource(e.what(), key));
  }
}

}  // namespace

SavedSlot SavedSlot::Read(const SaveStore& store, std::string_view index, const DataSet& tables) {
  const std::string n(index);
  SavedSlot slot;
  slot.Npcs = ReadKey<NpcInfoList>(store, "MyNpcs" + n);
  slot.Relatives = ReadKey<NpcRelativeList>(store, "MyNpcRelatives" + n);
  slot.Heroes = ReadKey<HeroInfoList>(store, "MyHeros" + n);
  slot.Data = ReadKey<xh::Data>(store, "MyData" + n);

  // What the slot lacks, the game takes from the tables, so the slot is checked with them in its place.
  const DataIndex ids(tables);
  const NpcInfoList no_one;
  const NpcInfoList& people = slot.Npcs ? *slot.Npcs : tables.NpcInfos ? *tables.NpcInfos : no_one;
  const std::set<int> people_ids = PeopleIds(people);
  FaultList faults;
  if (slot.Npcs) CheckPeople(*slot.Npcs, ids, "MyNpcs" + n, faults);
  if (slot.Heroes) CheckHeroes(*slot.Heroes, ids, "MyHeros" + n, faults);
  // The relations and the record name people: checked as they will be played, the slot's own or the tables' in
  // their place, against the people they will meet (a slot of people alone cannot keep the new game's team).
  const auto& relatives = slot.Relatives ? slot.Relatives : tables.Relatives;
  const auto& data = slot.Data ? slot.Data : tables.Data;
  if (relatives) CheckRelatives(*relatives, people_ids, "MyNpcRelatives" + n, faults);
  if (data) CheckData(*data, ids, people_ids, "MyData" + n, faults);
  if (!faults.empty()) {
    const DataFault& first = faults.faults().front();
    throw SlotFault(first.file(), WithoutSource(first.what(), first.file()));
  }
  return slot;
}

void SavedSlot::Write(SaveStore& store, std::string_view index) {
  const std::string n(index);
  const xh::Data& data = GlobalData::Data;
  std::string name;
  if (const auto hero = PlayerHero()) name = hero->Name;
  store.SetMany({{"PlayerName" + n, json::Write(name)},
                 {"PlayerData" + n, json::Write(data.DataTime)},
                 {"MyNpcs" + n, json::Write(*NpcInfoListMg::GetSaveData())},
                 {"MyNpcRelatives" + n, json::Write(*NpcRelativeNet::GetSaveData())},
                 {"MyHeros" + n, json::Write(*HeroInfoListMg::GetSaveData())},
                 {"MyData" + n, json::Write(data)}});
}

}  // namespace xh
