// The workshop's recipes: what refining an equipment or weapon costs in gold and materials.
#pragma once

#include <memory>
#include <vector>

namespace xh {

struct EquipmentRefineInfo {
  int EquipmentId = 0;
  int Spend = 0;
  // Parallel: each material and how many of it.
  std::vector<int> MatericalId, MatericalNum;
  template <class V>
  void Fields(V& v) {
    v("EquipmentId", EquipmentId);
    v("Spend", Spend);
    v("MatericalId", MatericalId);
    v("MatericalNum", MatericalNum);
  }
};

struct EquipmentRefineInfoList {
  std::vector<std::shared_ptr<EquipmentRefineInfo>> EquipmentRefineInfos;
  template <class V>
  void Fields(V& v) {
    v("EquipmentRefineInfos", EquipmentRefineInfos);
  }
};

}  // namespace xh
