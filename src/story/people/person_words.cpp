#include "story/people/person_words.h"

#include "world/sim/condition.h"

namespace xh {

std::string CharacterWord(int character) {
  switch (character) {
    case 1:
      return "善";
    case 0:
      return "中庸";
    case -1:
      return "恶";
  }
  return "";
}

std::string SexWord(int sex) { return sex == 1 ? "女" : sex == 0 ? "男" : ""; }

std::string ConditionWords(const NpcInfo& npc, bool markDead) {
  if (npc.Die && markDead) return "死";
  const Condition c = Condition::Parse(npc.State);
  std::string words;
  if (c.light != 0)
    words += "轻伤:" + std::to_string(c.light) + " ";
  else if (c.heavy != 0)
    words += "重伤:" + std::to_string(c.heavy) + " ";
  else if (c.dying != 0)
    words += "濒死:" + std::to_string(c.dying) + " ";
  if (c.pregnancy != 0) words += "孕:" + std::to_string(c.pregnancy) + " ";
  return words;
}

std::string PersonEntryLabel(const NpcInfo& npc, const std::string& kinWord) {
  return (npc.Die ? "<color=black>卒." : "<color=white>") + kinWord + npc.Xing + npc.Ming + "</color>";
}

}  // namespace xh
