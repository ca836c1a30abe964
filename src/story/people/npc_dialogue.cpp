// The person panel's script interpreter with the deeds its lines carry out (duels, friendship, marriage, kills
// and their onlookers, robbery, death), and the dialogue box that shows the lines and the choices.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "core/feedback/toast.h"
#include "core/global_data.h"
#include "core/registries/map_factory.h"
#include "core/registries/people.h"
#include "core/rules/balance.h"
#include "core/rules/law.h"
#include "core/scene_jump.h"
#include "platform/scene/engine.h"
#include "story/engine/story_grammar.h"
#include "story/people/npc_object_panel.h"
#include "story/people/person_words.h"
#include "story/scene/child_list.h"
#include "story/scene/scene_pos_manager.h"
#include "world/sim/npc_manager.h"
#include "world/sim/people_lookup.h"

namespace xh {

namespace {

// Throws instead of returning null, so a deed in a script either happens or stops with an error;
// callers may use the reference unchecked.
NpcManager& Sim() {
  if (!NpcManager::Instance) throw std::runtime_error("没有人物模拟，对话里的事无从发生");
  return *NpcManager::Instance;
}

// Splits at each colon and keeps empty parts. There is at least one field even for an empty line,
// which is why Dialog_Click may read f[0] unchecked. "Select:Q:a:b" gives Select, Q, a, b. A colon
// inside spoken text splits it too: from "A:x:y" only x is shown.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t at; (at = line.find(':', from)) != std::string::npos; from = at + 1)
    out.push_back(line.substr(from, at - from));
  out.push_back(line.substr(from));
  return out;
}

// Replaces the first {0} only; a text without one comes back unchanged.
std::string WithName(std::string text, const NpcInfo& npc) {
  if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, npc.FullName());
  return text;
}

/// An approach's options read as consent and refusal; a choice of the player's own names its deeds.
std::string OptionLabel(const std::string& key, const char* npcWord) {
  // The key remains the script's name whatever the label says: a key containing "NPC" anywhere
  // shows npcWord, but pressing the button still starts the script under the full key.
  return key.find("NPC") != std::string::npos ? npcWord : key;
}

/// The box lies on the screen above the tabs, outside the panel's own part of the layout, so the panel finds it
/// on the screen when its layout has not bound one.
NpcInteractionPanel& Box(NpcObjectPanel& panel) {
  // The box found is kept on the panel, so the search runs only while no box is known.
  if (!panel.npcInteractionPanel && Engine::Running())
    panel.npcInteractionPanel = Engine::Get().FindComponent<NpcInteractionPanel>();
  if (!panel.npcInteractionPanel) throw std::runtime_error("画面上没有人物对话框");
  return *panel.npcInteractionPanel;
}

NpcObjectPanel& Panel() {
  if (!NpcObjectPanel::Instance) throw std::runtime_error("画面上没有人物面板，对话无从继续");
  return *NpcObjectPanel::Instance;
}

/// The kinds a script line may have; a line of any other kind is passed over.
enum class LineKind { A, B, Select, Callback, A_match, A_attack, JJ, JH, Kill, Fuck, BeFuck, PPP, Die, Rob };

constexpr std::pair<std::string_view, LineKind> kKinds[] = {{"A", LineKind::A},
                                                            {"B", LineKind::B},
                                                            {"Select", LineKind::Select},
                                                            {"Callback", LineKind::Callback},
                                                            {"A_match", LineKind::A_match},
                                                            {"A_attack", LineKind::A_attack},
                                                            {"JJ", LineKind::JJ},
                                                            {"JH", LineKind::JH},
                                                            {"Kill", LineKind::Kill},
                                                            {"Fuck", LineKind::Fuck},
                                                            {"BeFuck", LineKind::BeFuck},
                                                            {"PPP", LineKind::PPP},
                                                            {"Die", LineKind::Die},
                                                            {"Rob", LineKind::Rob}};

const LineKind* KindOf(std::string_view word) {
  // Bound by reference on purpose: the address returned must point into the static table, where it
  // stays valid, and not at a copy that ends with the loop.
  for (const auto& [name, kind] : kKinds)
    if (name == word) return &kind;
  return nullptr;
}

}  // namespace

void NpcInteractionPanel::Describe(TypeBuilder<NpcInteractionPanel>& t) {
  t.Ref("dialogText", &NpcInteractionPanel::dialogText)
      .Ref("rname", &NpcInteractionPanel::rname)
      .Ref("btn", &NpcInteractionPanel::btn)
      .Ref("No_Btn", &NpcInteractionPanel::No_Btn)
      .Ref("blank", &NpcInteractionPanel::blank)
      .Ref("SelectContent", &NpcInteractionPanel::SelectContent)
      .Tmpl("TmpBtn", &NpcInteractionPanel::TmpBtn);
}

void NpcInteractionPanel::Start() {
  // Cleared first so that a handler already present cannot answer the same tap; two of them would
  // advance the script by two lines.
  btn->onClick.Clear();
  btn->onClick.Add([this] { onClick(); });
  No_Btn->onClick.Clear();
  No_Btn->onClick.Add([this] { OnClick_No(); });
  // A box the panel already has is left alone; otherwise this one offers itself and spares Box()
  // the search.
  if (NpcObjectPanel::Instance && !NpcObjectPanel::Instance->npcInteractionPanel)
    NpcObjectPanel::Instance->npcInteractionPanel = this;
}

void NpcInteractionPanel::ShowDialog(const std::string& name, const std::string& content) {
  object().SetShown(false);
  object().SetShown(true);
  // This line and the next undo ShowSelect, which shows the options and hides the tap button;
  // without them the player could not tap on from a line that follows a choice.
  SelectContent->SetShown(false);
  btn->object().SetShown(true);
  rname->SetText(SpeakerName(name));
  dialogText->SetText(content);
}

// The last flag goes to the fixed No_Btn and each one before it gets a fresh button. With flags a,
// b, c, buttons are made for a and b, and c becomes flag2. A single flag leaves No_Btn as the only
// answer.
void NpcInteractionPanel::ShowSelect(const std::string& name, const std::string& content,
                                     const std::vector<std::string>& flags) {
  if (flags.empty()) throw std::runtime_error("选择“" + content + "”没有选项");
  object().SetShown(false);
  object().SetShown(true);
  // The buttons of the previous choice still hang here and would otherwise stand beside the new
  // ones.
  Engine::DestroyChildren(*blank);
  flag1.clear();
  SelectContent->SetShown(true);
  // While a choice is up only its options answer: the box's own tap would skip it.
  btn->object().SetShown(false);
  // A question is labelled as it comes, "主角" for the player's own.
  rname->SetText(name);
  dialogText->SetText(content);
  for (size_t i = 0; i + 1 < flags.size(); ++i) {
    const std::string& key = flags[i];
    flag1.push_back(key);
    Object* option = TmpBtn.Instantiate(*blank);
    option->SetName(key);
    auto* b = option->GetComponent<Button>();
    if (!b) throw std::runtime_error("选项按钮模板上没有按钮");
    b->onClick.Clear();
    // The key is captured by value, since the caller's list is gone by the time of the tap. The
    // panel is likewise looked up at the tap.
    b->onClick.Add([key] { Panel().StartDialog(key); });
    EntryLabel(*option).SetText(OptionLabel(key, "同意"));
  }
  flag2 = flags.back();
  EntryLabel(No_Btn->object()).SetText(OptionLabel(flag2, "拒绝"));
}

void NpcInteractionPanel::CloseDialog() { object().SetShown(false); }

void NpcInteractionPanel::onClick() { Panel().Dialog_Click(); }

void NpcInteractionPanel::OnClick_No() { Panel().StartDialog(flag2); }

// Switches to another script and plays it up to its first waiting line. An unknown key changes
// nothing: the current script, its position and the box stay as they were. CurrDialogue points
// into DialogueList, so the entry must outlive the playing. The key may be the box's own flag2,
// which a new choice overwrites, so it is not read after the lookup.
void NpcObjectPanel::StartDialog(const std::string& key) {
  const auto script = DialogueList.find(key);
  if (script == DialogueList.end()) return;
  n = 0;
  CurrDialogue = &script->second;
  Dialog_Click();
}

void NpcObjectPanel::Dialog_Click() {
  // Immediate lines run one after another in this loop; any other line waits for the next call.
  for (;;) {
    // Stays true between taps and turns false only where the script runs out; IE_AfterkillInCity
    // waits on it.
    IsDialog = true;
    // A null script counts as finished, which is how the Die line ends the dialogue. With two
    // lines, the call that finds n at 2 closes the box.
    if (!CurrDialogue || n < 0 || n >= static_cast<int>(CurrDialogue->size())) {
      IsDialog = false;
      Box(*this).CloseDialog();
      return;
    }
    const std::vector<std::string> f = Fields((*CurrDialogue)[static_cast<size_t>(n)]);
    // Advanced before the line is acted on, so the next call goes on after it, and a StartDialog
    // made by a deed can set n back to 0 without being shifted afterwards.
    ++n;
    const LineKind* kind = KindOf(f[0]);
    // The line shows nothing, yet the loop stops here; the next call takes the line after it.
    if (!kind) return;
    const std::string arg = f.size() > 1 ? f[1] : std::string();
    switch (*kind) {
      case LineKind::A:
        return Box(*this).ShowDialog("主角", arg);
      case LineKind::B:
        if (!NpcInfo) throw std::runtime_error("对话没有对象，说不出“" + arg + "”");
        return Box(*this).ShowDialog(NpcInfo->FullName(), arg);
      case LineKind::Select: {
        // Options begin at the third field, after the kind and the question. The min keeps the
        // start within the list for a bare "Select", which then yields no options and makes
        // ShowSelect throw.
        std::vector<std::string> options(f.begin() + std::min<size_t>(2, f.size()), f.end());
        // Shaming is never offered when either of the two is under age.
        if (std::find(options.begin(), options.end(), "欺辱") != options.end() &&
            (!NpcInfo || !sim::Adult(*NpcInfo) || !sim::Adult(PlayerCharacter())))
          std::erase(options, std::string("欺辱"));
        return Box(*this).ShowSelect("主角", arg, options);
      }
      case LineKind::Callback:
        // Hands control back without touching the box: IsDialog stays true and the script can be
        // resumed after this line.
        CurrActionIsover = true;
        return;
      case LineKind::A_match:
      case LineKind::A_attack: {
        if (!NpcInfo) throw std::runtime_error("对话没有对象，无人可战");
        const bool spar = *kind == LineKind::A_match;
        // The action and the opponent are stored before StartBattle requests the fight screen.
        // Only a spar is also reported to the simulation here, ahead of the fight.
        GlobalData::Battle_NpcAction = spar ? "切磋" : "袭击";
        GlobalData::Battle_Npc = NpcInfo;
        if (spar) Sim().MathOver(*NpcInfo, PlayerCharacter());
        return StartBattle();
      }
      default:
        break;
    }
    // The kinds left all share this check, even Die, which acts on the player character alone.
    // They break rather than return, so the loop goes straight on to the next line.
    if (!NpcInfo) throw std::runtime_error("对话没有对象，“" + f[0] + "”无从发生");
    switch (*kind) {
      case LineKind::JJ:
        Sim().MakeFrind(*NpcInfo, PlayerCharacter());
        break;
      case LineKind::JH:
        Sim().MakeMarry(*NpcInfo, PlayerCharacter());
        break;
      case LineKind::Kill: {
        // The death comes first, so the scene is redrawn with it already in effect; the witnesses
        // and the organization react afterwards.
        Sim().Die(*NpcInfo);
        if (ScenePosManager::Instance)
          ScenePosManager::Instance->InitScenePots(MapFactory::GetMap(GlobalData::Data.sceneId));
        KillSomeoneFriend();
        KillSomeoneInFatePot();
        if (CityStateSet::KillSomeone_InCityOrNot(GlobalData::Data.sceneId)) {
          // The guards end the script: the rest of it never plays.
          StartDialog("杀人结果");
          StartRoutine(IE_AfterkillInCity());
          // StartDialog has already replaced the script and shown its opening. Looping on would
          // play a further line of the new script without a tap.
          return;
        }
        break;
      }
      case LineKind::Fuck:
        // When the check fails, the deed and the witnesses' reaction are both left out, and the
        // script goes on with its next line.
        if (sim::Adult(*NpcInfo) && sim::Adult(PlayerCharacter())) {
          Sim().Fuck(PlayerCharacter(), *NpcInfo, false);
          FuckSomeoneFriend();
        }
        break;
      case LineKind::BeFuck:
        Sim().Fuck(*NpcInfo, PlayerCharacter(), false);
        break;
      case LineKind::PPP:
        Sim().Fuck(PlayerCharacter(), *NpcInfo, true);
        break;
      case LineKind::Die:
        Sim().Die(PlayerCharacter());
        // Makes the next turn of the loop close the box, so lines after the player character's
        // death are not played.
        CurrDialogue = nullptr;
        break;
      case LineKind::Rob: {
        xh::NpcInfo& player = PlayerCharacter();
        // Integer division drops an odd coin: with 101 gold, half is 50, the player keeps 50 and
        // SetGold is given 50.
        const int64_t half = player.Gold / 2;
        NpcInfo->SetGold(half);
        player.Gold = half;
        break;
      }
      default:
        break;
    }
  }
}

void NpcObjectPanel::StartBattle() { Engine::Get().LoadScreen(std::string(SceneName::Fight), true); }

// Goes through the people at the victim's place, leaving out the victim and team members. The
// reaction depends on how the witness stood to the victim, not to the player: strangers and
// enemies have their own values, and any other relation takes the friend's value. The result
// changes the record between player and witness.
void NpcObjectPanel::KillSomeoneFriend() {
  if (!NpcInfo) return;
  const xh::NpcInfo& victim = *NpcInfo;
  const int player = PlayerCharacter().Id;
  struct Reaction {
    const char* text;
    int value;
  };
  for (const auto& witness : NpcInfoListMg::GetNpcsFromScenePot(victim.sceneId, victim.scenePotId)) {
    if (!witness || witness->Id == victim.Id || sim::InTeam(witness->Id)) continue;
    const RelationKind relation = NpcRelativeNet::GetNpcRelative(victim.Id, witness->Id)->relation;
    const Reaction r = relation == RelationKind::none
                           ? Reaction{"{0}目睹了你的恶行，心生芥蒂", EnvironmentSetting::KillPeopleInSamePotReduceValue}
                       : relation == RelationKind::enemy
                           ? Reaction{"{0}目睹了你的恶行，心中大悦", EnvironmentSetting::KillHatePeopleAddValue}
                           : Reaction{"{0}目睹了你的恶行，心生怨恨", EnvironmentSetting::KillFriendReduceValue};
    Toast(WithName(r.text, *witness), "red", TextHudType::fly_bomb);
    NpcRelativeNet::SetRelatValue(player, witness->Id, r.value);
  }
}

void NpcObjectPanel::KillSomeoneInFatePot() {
  if (!NpcInfo) return;
  const int fate = NpcInfo->Fate;
  const int* seat = EnvironmentSetting::FateToPot.Find(fate);
  // Goes on only if the victim's organization has a seat and the player's current scene is that
  // seat.
  if (fate == 0 || !seat || *seat != GlobalData::Data.sceneId) return;
  const int contribution = GlobalData::GetContribute(fate);
  // The loss is a tenth of the contribution but at least 1000: 30000 loses 3000, while 5000 would
  // give 500 and so loses 1000.
  const int loss = static_cast<int>(static_cast<float>(contribution) * 0.1f);
  const int amount = loss < 1000 ? 1000 : loss;
  // If the full amount is turned down, whatever contribution there is gets subtracted instead;
  // with 400 left, that is 400 and not 1000.
  if (!GlobalData::SetContribute(fate, -amount)) GlobalData::SetContribute(fate, -GlobalData::GetContribute(fate));
  Toast("你在对方所属组织地点杀人，你对此组织贡献减少了", "red", TextHudType::fly_bomb);
}

// Starts from the person's relation records rather than from the place, so people without a tie to
// them do not react, and neither do enemies. Unlike KillSomeoneFriend, it does not leave out team
// members.
void NpcObjectPanel::FuckSomeoneFriend() {
  if (!NpcInfo) return;
  const int person = NpcInfo->Id;
  const int player = PlayerCharacter().Id;
  for (const auto& relation : NpcRelativeNet::GetNpcRelatives(person)) {
    if (!relation || relation->relation == RelationKind::none || relation->relation == RelationKind::enemy) continue;
    const auto a = NpcInfoListMg::GetNpcInfo(relation->npcAId);
    const auto b = NpcInfoListMg::GetNpcInfo(relation->npcBId);
    if (!a || !b || a->sceneId != b->sceneId || a->scenePotId != b->scenePotId) continue;
    // A record may hold the person on either side, so the witness is whichever end is not the
    // person.
    const auto& witness = a->Id == person ? b : a;
    if (witness->Id == player) continue;
    Toast(WithName("{0}目睹了你的恶行", *witness), "red", TextHudType::fly_bomb);
    NpcRelativeNet::SetRelatValue(player, witness->Id, EnvironmentSetting::FuckFriendReduceValue);
  }
}

// Checks once a frame until the script started by the killing has closed its box, so the player
// can read it to the end before the scene changes.
Routine NpcObjectPanel::IE_AfterkillInCity() {
  while (IsDialog) co_await NextFrame();
  // The wanted mark is set before the jump, so it already holds when the scene is entered again.
  CityStateSet::SetWanted(GlobalData::Data.sceneId, true);
  SceneJump::Instance().JumpToScene(SceneName::Scene);
}

}  // namespace xh
