// What can be checked of the data-file set beyond the shape of each table: ids given twice, ids that one table
// names and another lacks (fates, races and talents of people and heroes, places, team members, battles,
// monster kinds, items), map files whose id differs from their scene entry, and scene-point links to nowhere.
// The packer runs every check over the content; the loader runs them over the set it is about to hand on, and
// over a save slot before any registry takes it.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/startup/data_set.h"

namespace xh {

/// The ids of a data set that other records may name.
class DataIndex {
 public:
  explicit DataIndex(const DataSet& set);

  bool Fate(int id) const { return fates_.contains(id); }
  bool Race(int id) const { return races_.contains(id); }
  bool Talent(int id) const { return talents_.contains(id); }
  bool Job(int id) const { return jobs_.contains(id); }
  bool JobName(const std::string& name) const { return job_names_.contains(name); }
  bool Battle(int id) const { return battles_.contains(id); }
  bool Item(int id) const { return items_.contains(id); }
  bool Scene(int id) const { return points_.contains(id); }
  /// A point of a scene's map file.
  bool Point(int scene, int point) const;

 private:
  std::set<int> fates_, races_, talents_, jobs_, battles_, items_;
  std::set<std::string> job_names_;
  std::map<int, std::set<int>> points_;
};

/// Collects faults, each naming its file and entry.
class FaultList {
 public:
  void Add(const std::string& file, const std::string& entry, const std::string& what);
  const std::vector<DataFault>& faults() const { return faults_; }
  bool empty() const { return faults_.empty(); }
  /// Throws the first fault, if any.
  void ThrowFirst() const;

 private:
  std::vector<DataFault> faults_;
};

/// Every check of a whole set.
void CheckDataSet(const DataSet& set, FaultList& out);

// The checks of the records that a save slot holds too, against the ids of the tables; `file` names the
// table or the save key in messages.
void CheckPeople(const NpcInfoList& people, const DataIndex& ids, const std::string& file, FaultList& out);
void CheckHeroes(const HeroInfoList& heroes, const DataIndex& ids, const std::string& file, FaultList& out);
void CheckRelatives(const NpcRelativeList& relatives, const std::set<int>& people, const std::string& file,
                    FaultList& out);
void CheckData(const Data& data, const DataIndex& ids, const std::set<int>& people, const std::string& file,
               FaultList& out);

/// The ids of a list of people, living and dead.
std::set<int> PeopleIds(const NpcInfoList& people);

}  // namespace xh
