// The person panel after a duel and through the month's approaches: the outcome dialogue when the scene screen
// comes back from the battle, and the replay of the approaches that people made, one dialogue after another.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/people.h"
#include "core/rules/balance.h"
#include "items/knapsack.h"
#include "platform/io/log.h"
#include "platform/scene/engine.h"
#include "story/people/npc_object_panel.h"
#include "story/people/person_words.h"
#include "story/scene/object_panel.h"
#include "world/sim/npc_manager.h"
#include "world/sim/people_lookup.h"

namespace xh {
namespace {

using Env = EnvironmentSetting;

/// The level-up book that a won spar pays out.
constexpr int kLevelBookItem = 16;

/// Counts the approaches that started their script, so that the replay can tell when the queue moved on
/// without showing anything.
int approachesStarted = 0;

/// One book per five levels of the sparring partner, never more than five.
int LevelBooksFor(int level) { return std::clamp(level < 30 ? level / 5 : 5, 0, 5); }

/// What a person does to the player character who attacked and lost, by the person's character and how the
/// pair stands after the attack.
std::string LostAttackScript(int character, int affinity) {
  if (character == -1) {
    if (affinity >= Env::RobValue_bad) return "袭击失败_抢劫";
    if (affinity >= Env::FuckValue_bad) return "袭击失败_欺辱";
    return "袭击失败_击杀";
  }
  if (character == 0) {
    if (affinity >= Env::ReleaseValue_m) return "袭击失败_释放";
    if (affinity >= Env::RobValue_m) return "袭击失败_抢劫";
    return "袭击失败_击杀";
  }
  return affinity >= Env::ReleaseValue_good ? "袭击失败_释放" : "袭击失败_击杀";
}

void GiveLevelBooks(const NpcInfo& partner) {
  const auto hero = HeroInfoListMg::GetHeroInfo(partner.Id);
  if (!hero) return log::Warn(partner.Xing + partner.Ming + " 没有英雄记录，切磋赢了也没有书");
  const int books = LevelBooksFor(hero->Level);
  if (books == 0) return;
  const int playerId = PlayerCharacter().Id;
  const auto playerHero = HeroInfoListMg::GetHeroInfo(playerId);
  if (!playerHero) throw std::runtime_error("主角 " + std::to_string(playerId) + " 没有英雄记录，书无处可放");
  Knapsack::AddItem(*playerHero, kLevelBookItem, books, -1);
}

/// The card of the person the panel deals with, shown in the scene's detail area as a tap on the name would show
/// it, so that a visitor or a duel partner is seen while they speak.
void ShowCard(NpcObjectPanel& panel) {
  if (!panel.NpcInfo) return;
  Object* area = panel.object().parent();
  if (auto* details = area ? area->GetComponent<ObjectPanel>() : nullptr)
    details->Display(panel.NpcInfo);
  else
    panel.Init(panel.NpcInfo);
}

/// A replayed approach: the person becomes current, says the opening of the approach's script, and the pair's
/// affinity moves by the approach's amount.
void Approach(NpcObjectPanel& panel, std::shared_ptr<NpcInfo> npc, const char* script, int affinity) {
  if (!npc) return log::Warn("来访的人不在了，来访不重演");
  panel.NpcInfo = std::move(npc);
  ++approachesStarted;
  panel.StartDialog(script);
  if (affinity != 0) NpcRelativeNet::SetRelatValue(panel.NpcInfo->Id, PlayerCharacter().Id, affinity);
  ShowCard(panel);
}

/// Marriage and procreation are between adults only; an approach that would break that is passed over, and the
/// replay goes on with the next.
void IntimateApproach(NpcObjectPanel& panel, std::shared_ptr<NpcInfo> npc, const char* script) {
  if (npc && !(sim::Adult(*npc) && sim::Adult(PlayerCharacter())))
    return log::Warn(npc->Xing + npc->Ming + " 的来访只属于成年人，略过");
  Approach(panel, std::move(npc), script, 0);
}

}  // namespace

void NpcObjectPanel::Start() {
  // The hand-over is taken before anything can fail, so that a later screen never settles the same duel again.
  const auto npc = std::exchange(GlobalData::Battle_Npc, nullptr);
  const std::string action = std::exchange(GlobalData::Battle_NpcAction, std::string());
  CurrActionIsover = false;
  if (!npc) return;

  NpcInfo = npc;
  ShowCard(*this);
  const bool won = GlobalData::FightResult;
  if (action == "切磋") {
    StartDialog(won ? "切磋成功" : "切磋失败");
    if (won) GiveLevelBooks(*npc);
  } else if (action == "袭击") {
    if (won) return StartDialog("袭击成功");
    const xh::NpcInfo& player = PlayerCharacter();
    const int affinity = NpcRelativeNet::GetNpcRelative(player.Id, npc->Id)->relatValue;
    std::string script = LostAttackScript(npc->Character, affinity);
    // Nobody shames a minor or is shamed by one: the person robs instead.
    if (script == "袭击失败_欺辱" && !sim::BothAdults(*npc, player)) script = "袭击失败_抢劫";
    StartDialog(script);
  }
}

void NpcObjectPanel::Update() {
  if (!CurrActionIsover) return;
  CurrActionIsover = false;
  ActionRearch();
}

void NpcObjectPanel::ActionRearch() {
  NpcHeroRelativeActionMg* queue = NpcManager::Instance ? &NpcManager::Instance->npcHeroRelativeActionMg : nullptr;
  // Each call to the queue moves it on; one that replays nothing (the rest of the queue died) is followed by
  // the next, so that the replay never stalls with a finished dialogue on screen.
  while (queue && !queue->IsOver()) {
    const int started = approachesStarted;
    queue->ExecuteRelation();
    if (approachesStarted != started) return;
  }
  Dialog_Click();
}

void NpcObjectPanel::NPC_SayHello(std::shared_ptr<xh::NpcInfo> npc) {
  Approach(*this, std::move(npc), "NPC亲近", Env::TalkAddValue);
}
void NpcObjectPanel::NPC_SayFuck(std::shared_ptr<xh::NpcInfo> npc) {
  Approach(*this, std::move(npc), "NPC羞辱", Env::FuckReduceValue);
}
void NpcObjectPanel::NPC_Match(std::shared_ptr<xh::NpcInfo> npc) { Approach(*this, std::move(npc), "NPC切磋", 0); }
void NpcObjectPanel::NPC_Attack(std::shared_ptr<xh::NpcInfo> npc) {
  Approach(*this, std::move(npc), "NPC袭击", Env::AttackReduceValue);
}
void NpcObjectPanel::NPC_Friend(std::shared_ptr<xh::NpcInfo> npc) {
  Approach(*this, std::move(npc), "NPC结交", Env::TalkAddValue);
}
void NpcObjectPanel::NPC_Marry(std::shared_ptr<xh::NpcInfo> npc) { IntimateApproach(*this, std::move(npc), "NPC结婚"); }
void NpcObjectPanel::NPC_PPP(std::shared_ptr<xh::NpcInfo> npc) { IntimateApproach(*this, std::move(npc), "NPCPPP"); }

}  // namespace xh
