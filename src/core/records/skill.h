// A hero's skill: which skill, at what level, and the turns of cooldown left. Heroes share skill entries by
// identity (a cooldown set through a battle copy reaches the stored hero).
#pragma once

#include <memory>
#include <vector>

namespace xh {

struct SimpleSkill {
  int Id = 0;
  /// 1 for every skill the code creates; for the use-item skill it carries the item id.
  int Level = 0;
  int CD = 0;

  SimpleSkill() = default;
  SimpleSkill(int id, int level, int cd) : Id(id), Level(level), CD(cd) {}

  template <class V>
  void Fields(V& v) {
    v("Id", Id);
    v("Level", Level);
    v("CD", CD);
  }
};

using SkillList = std::vector<std::shared_ptr<SimpleSkill>>;

}  // namespace xh
