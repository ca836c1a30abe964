// The summary of one person, opened from the role panel by tapping the hero already selected: the person's facts,
// buttons to the relatives panel and the life record, and the member's leave-team button. The button is there
// only for a member of the player's team: the person view of someone outside it has none.
#pragma once

#include <memory>

#include "core/records/people.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/text.h"

namespace xh {

class FaceSet;
class Main_HeroPanel;

class NpcSimplePanel : public Component {
 public:
  static inline Handle<NpcSimplePanel> Instance;

  Handle<Text> Name, Level, Fate, Prestige, Power, Character, Love, Age, Sex, Race, Charm, State;
  Handle<Object> Panel;
  Handle<xh::FaceSet> FaceSet;
  std::shared_ptr<xh::NpcInfo> NpcInfo;
  /// The role panel that opened the summary, listed anew after a member leaves.
  Handle<xh::Main_HeroPanel> Main_HeroPanel;
  /// The leave-team button, shown for members of the team only.
  Handle<Object> LeaveTeamBtn;

  void Display(std::shared_ptr<xh::NpcInfo> npc);
  void DontDisplay();
  void Init(std::shared_ptr<xh::NpcInfo> npc);
  void OnClick_Relative();
  void OnClick_Experience();
  /// The player character is refused; another member gives up its worn things, leaves the line-up and stays at
  /// the player's point.
  void OnClick_LeaveTeam();

  void Awake() override { Instance = this; }
  /// Closing the relatives panel or the life record ends the person view's flag, yet the person view stays
  /// under a summary opened in it: the flag is kept while that summary is up.
  void Update() override;
  static void Describe(TypeBuilder<NpcSimplePanel>& t);

 private:
  bool inPersonView_ = false;
};

}  // namespace xh
