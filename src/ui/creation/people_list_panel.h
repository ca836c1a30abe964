// The two lists of people that decide and remember the line of player characters: the succession panel
// (`HeritPanel`: the living team members as heirs, or a random heir from the world, and the confirm that hands
// everything over) and the list of dead former player characters (`DieRolePanel`). Both show one person in a
// detail view with the portrait.
#pragma once

#include <memory>
#include <vector>

#include "core/records/people.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/text.h"
#include "story/people/person_words.h"

namespace xh {

/// What both lists share: the entries, and the detail view of the person picked.
class PeopleListPanel : public Component, public PersonDetailTexts {
 public:
  Template PreNpcObj;
  /// The parent of the entries, or a scroll view whose content is.
  Handle<Object> Npc_Content;
  std::shared_ptr<NpcInfo> CurrNpc;
  Handle<Object> Panel;

  /// Fills the detail view; nothing happens for no person.
  void NpcDetail(const std::shared_ptr<NpcInfo>& npcInfo);
  void Dontdisplay();

 protected:
  /// Forgets the person shown and every entry.
  void Clear();
  /// An entry for the person, which shows that person (dead or alive) when tapped.
  void AddEntry(const NpcInfo& npc);
  /// Whether the place line says "队伍中" for a member of the team rather than the place.
  virtual bool ShowsTeamAsPlace() const = 0;

  template <class T>
  static void DescribeList(TypeBuilder<T>& t) {
    DescribeDetail(t);
    t.Tmpl("PreNpcObj", &T::PreNpcObj).Ref("Npc_Content", &T::Npc_Content);
    t.Ref("Panel", &T::Panel);
    t.Op("Dontdisplay", &T::Dontdisplay);
  }
};

class HeritPanel : public PeopleListPanel {
 public:
  static inline Handle<HeritPanel> Instance;
  /// Where the random-heir walk stands in the list of the living.
  int tempf = 0;

  void Display();
  void Init();
  void OnClick_RandomHerit();
  /// Nothing happens without a person picked; an heir who has died since is refused with a toast.
  void OnClick_OkHerit();

  void Awake() override { Instance = this; }
  static void Describe(TypeBuilder<HeritPanel>& t);

 protected:
  bool ShowsTeamAsPlace() const override { return true; }
};

class DieRolePanel : public PeopleListPanel {
 public:
  static inline Handle<DieRolePanel> Instance;

  void Display();
  void Init();

  void Awake() override { Instance = this; }
  static void Describe(TypeBuilder<DieRolePanel>& t);

 protected:
  bool ShowsTeamAsPlace() const override { return false; }
};

}  // namespace xh
