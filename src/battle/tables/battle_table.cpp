// Placeholder bodies, replaced by the battle tables' own.
#include "battle/tables/battle_table.h"

namespace xh {

void Battle::Init(std::shared_ptr<BattleList>) {}
std::shared_ptr<BattleInfo> Battle::Find(int) { return nullptr; }
std::vector<std::shared_ptr<HeroInfo>> Battle::GetBattle(int) { return {}; }
BattleReward BattleReward::Parse(std::string_view) { return {}; }
void SceneBattleInfoMg::Init(std::shared_ptr<SceneBattleList>) {}
std::shared_ptr<SceneBattle> SceneBattleInfoMg::GetSceneBattle(int) { return nullptr; }
std::vector<std::shared_ptr<SceneBattle>> SceneBattleInfoMg::GetSceneBattle(int, int) { return {}; }
std::vector<std::shared_ptr<SceneBattle>> SceneBattleInfoMg::All() { return {}; }
void SceneBattleInfoMg::NextMouth() {}
void SceneBattleInfoMg::AfterBattle(int) {}

}  // namespace xh
