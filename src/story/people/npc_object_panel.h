// The person panel of the scene screen. For the person chosen in the object list it shows a card (portrait,
// name, age, level, fate, character, affinity, condition) and the menu of dealings: talk, spar, attack, gift,
// ask, steal, befriend, marry, procreate, recruit and mark, with buttons to the person's attributes, bag,
// relatives and life record. Every dealing ends in a short dialogue script played in the dialogue box; the
// scripts can start duels, whose outcome the panel settles when the scene screen starts again, and the panel
// replays the approaches that people made to the player character during the month.
//
// The work is spread over files: the card and its buttons (npc_object_panel.cpp), the dealings
// (npc_actions.cpp), the script table (npc_dialogue_table.cpp), the script interpreter, its effects and the
// dialogue box (npc_dialogue.cpp), and the duel outcomes and approach replays (npc_duels.cpp).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/records/item.h"
#include "core/records/people.h"
#include "platform/scene/routine.h"
#include "platform/scene/template.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/button.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"

namespace xh {

class FaceSet;
class Main_KnapsackPanel;

/// The dealings that may be used once per person and month; the value is the flag's place in an entry of
/// `Data.ActionSets` ("1042#0100010": spar and steal used on person 1042).
enum class NpcInteractionType { Talk = 0, Match = 1, Give = 2, Attack = 3, Need = 4, Steal = 5, PPP = 6 };

/// The dialogue box: a speaker label and a text that a tap moves on, or a question with one button per option
/// and a last option behind the No button.
class NpcInteractionPanel : public Component {
 public:
  Handle<Text> dialogText, rname;
  /// Covers the box: the tap that moves the dialogue on.
  Handle<Button> btn;
  /// The last option of a choice.
  Handle<Button> No_Btn;
  /// An option button; its first child carries the label.
  Template TmpBtn;
  /// Where the option buttons are made.
  Handle<Object> blank;
  /// Holds the options; shown only for a choice.
  Handle<Object> SelectContent;
  /// The option keys that got buttons, and the key behind the No button.
  std::vector<std::string> flag1;
  std::string flag2;

  void ShowDialog(const std::string& name, const std::string& content);
  void ShowSelect(const std::string& name, const std::string& content, const std::vector<std::string>& flags);
  void CloseDialog();
  void onClick();
  void OnClick_No();

  void Start() override;
  static void Describe(TypeBuilder<NpcInteractionPanel>& t);
};

class NpcObjectPanel : public Component {
 public:
  /// The newest panel; the approach queue, the month change, the item popup and the dialogue box reach the
  /// panel through it.
  static inline Handle<NpcObjectPanel> Instance;

  // The card.
  Handle<xh::FaceSet> FaceSet;
  Handle<Text> Name, Level, Fate, Prestige, Power, Character, Love, Age, Sex, Race, Charm, Face, State;
  /// The procreation button, shown for the player character's spouse only.
  Handle<Object> PPPBtn;
  /// The player's bag, opened in give mode by the gift button.
  Handle<Main_KnapsackPanel> knapsackPanel;
  /// The person shown, the "B" speaker of every script and the target of every effect.
  std::shared_ptr<xh::NpcInfo> NpcInfo;

  // The dialogue.
  std::map<std::string, std::vector<std::string>> DialogueList;
  /// The lines of the script being played, or null.
  const std::vector<std::string>* CurrDialogue = nullptr;
  /// The next line of CurrDialogue to interpret.
  int n = 0;
  /// From the first line interpreted until the script ends.
  bool IsDialog = false;
  /// Set by a "Callback" line: the next frame continues the approach replay.
  bool CurrActionIsover = false;
  Handle<NpcInteractionPanel> npcInteractionPanel;

  // The card and its buttons (npc_object_panel.cpp).
  /// Makes the person current and fills the card.
  void Init(std::shared_ptr<xh::NpcInfo> npc);
  void OnClick_HeroPanel();
  void OnClick_Knasp();
  void OnClick_Relative();
  void OnClick_Experience();
  void OnClick_Close();

  // The dealings (npc_actions.cpp).
  bool CanInteractionOrNot(const xh::NpcInfo& npc, NpcInteractionType type) const;
  void SetInteractionNote(const xh::NpcInfo& npc, NpcInteractionType type);
  /// Spends that much energy, or says "精力值不足" and spends nothing.
  bool SetEnergy(int value);
  void OnClick_Talk();
  void OnClick_match();
  void OnClick_attack();
  void OnClick_gift();
  void OnClick_friend();
  void OnClick_marry();
  void OnClick_PPP();
  void OnClick_Play();
  void OnClick_Sign();
  /// The item popup's buttons: the gift in give mode, and asking for, stealing or taking from the dead in the
  /// person view.
  void OnClick_Give(const std::shared_ptr<Item>& item);
  void OnClick_get(const std::shared_ptr<Item>& item);
  void OnClick_steal(const std::shared_ptr<Item>& item);
  void OnClick_getAfterDie(const std::shared_ptr<Item>& item);

  // The script table (npc_dialogue_table.cpp).
  /// Every dialogue script by key, in the order the keys were written.
  static const std::vector<std::pair<std::string, std::vector<std::string>>>& DialogueScripts();

  // The interpreter and its effects (npc_dialogue.cpp).
  /// Plays the script of that key from its first line; a key the table lacks changes nothing.
  void StartDialog(const std::string& key);
  /// Interprets the next line.
  void Dialog_Click();
  /// Loads the battle screen over the scene screen.
  void StartBattle();
  void KillSomeoneFriend();
  void KillSomeoneInFatePot();
  void FuckSomeoneFriend();
  /// After a kill in a city: waits until the dialogue has been read, then the player is wanted there and the
  /// scene screen loads anew.
  Routine IE_AfterkillInCity();

  // Duel outcomes and approach replays (npc_duels.cpp).
  /// Continues the month's approaches, or ends the dialogue when none is left.
  void ActionRearch();
  void NPC_SayHello(std::shared_ptr<xh::NpcInfo> npc);
  void NPC_SayFuck(std::shared_ptr<xh::NpcInfo> npc);
  void NPC_Match(std::shared_ptr<xh::NpcInfo> npc);
  void NPC_Attack(std::shared_ptr<xh::NpcInfo> npc);
  void NPC_Friend(std::shared_ptr<xh::NpcInfo> npc);
  void NPC_Marry(std::shared_ptr<xh::NpcInfo> npc);
  void NPC_PPP(std::shared_ptr<xh::NpcInfo> npc);

  /// Registers the panel and builds the script table.
  void Awake() override;
  /// Settles the duel that has just ended, if one has.
  void Start() override;
  /// Continues the approach replay after a "Callback" line.
  void Update() override;
  static void Describe(TypeBuilder<NpcObjectPanel>& t);

 private:
  /// The affinity of the card as a bar over the whole range of affinity, beside its number.
  Handle<Slider> LoveBar;
};

}  // namespace xh
