/*
 * Sorts one person's relations into four lists of entries and shows the details of the person
 * whose entry is tapped. Display rebuilds everything through Init before it shows the panel. Init
 * walks the relation net, the dead included, and adds an entry for the person at the other end of
 * each relation. An entry carries only an id in its name, so a tap looks the person up again
 * before Fill shows the facts.
 */
#include "story/people/relative_panel.h"

#include "core/global_data.h"
#include "core/registries/people.h"

namespace xh {
namespace {

/// The kin word of a relation of P to O by blood; children are not told apart by sex, and a sibling of the same
/// age counts as the younger.
std::string KinWord(const NpcRelative& relation, const NpcInfo& p, const NpcInfo& o) {
  // In a parent relation the A end is the parent: with A = 5 and B = 9, person 9 sees 5 as "父:" or
  // "母:", and person 5 sees 9 as "子:".
  if (relation.relation == RelationKind::parent) {
    if (relation.npcAId == o.Id) return o.Sex != 0 ? "母:" : "父:";
    return "子:";
  }
  if (p.Age < o.Age) return o.Sex != 0 ? "姐:" : "兄:";
  return o.Sex != 0 ? "妹:" : "弟:";
}

}  // namespace

void RelativePanel::Describe(TypeBuilder<RelativePanel>& t) {
  DescribeDetail(t);
  t.Tmpl("PreNpcObj", &RelativePanel::PreNpcObj);
  t.Ref("Relat_Content", &RelativePanel::Relat_Content).Ref("Friend_Content", &RelativePanel::Friend_Content);
  t.Ref("Couple_Content", &RelativePanel::Couple_Content).Ref("Hate_Content", &RelativePanel::Hate_Content);
  t.Ref("Panel", &RelativePanel::Panel);
  t.Op("DontDisplay", &RelativePanel::DontDisplay);
}

void RelativePanel::Display(const NpcInfo& npc) {
  Init(npc);
  Panel->SetShown(true);
}

void RelativePanel::DontDisplay() {
  // Display leaves this flag alone; only closing resets it here.
  GlobalData::IsViewNpcHeroPanel = false;
  Panel->SetShown(false);
}

void RelativePanel::Init(const NpcInfo& npc) {
  Clear();
  for (Handle<Object>* list : {&Relat_Content, &Friend_Content, &Couple_Content, &Hate_Content})
    PersonEntries::Clear(**list);
  for (const auto& relation : NpcRelativeNet::GetNpcRelativesIncludeDie(npc.Id)) {
    if (!relation) continue;
    // The person may stand at either end of a relation: for person 7, both (7, 12) and (12, 7)
    // give 12.
    const int otherId = relation->npcAId == npc.Id ? relation->npcBId : relation->npcAId;
    const auto other = NpcInfoListMg::GetNpcInfo_IncludeDie(otherId);
    if (!other) continue;
    Object* list = nullptr;
    std::string kin;
    switch (relation->relation) {
      case RelationKind::parent:
      case RelationKind::peer:
        list = Relat_Content.get();
        kin = KinWord(*relation, npc, *other);
        break;
      case RelationKind::friend_:
        list = Friend_Content.get();
        break;
      case RelationKind::couple:
        list = Couple_Content.get();
        break;
      case RelationKind::enemy:
        list = Hate_Content.get();
        break;
      case RelationKind::none:
        break;
    }
    // A relation of kind none picks no list and so gets no entry. Someone who is both friend and
    // enemy gets an entry in each of the two lists.
    if (!list) continue;
    PersonEntries::Add(PreNpcObj, *list, *other, PersonEntryLabel(*other, kin),
                       [this](Object& entry) { OnClick_npcDetail(entry); });
  }
}

void RelativePanel::OnClick_npcDetail(Object& entry) {
  const auto id = PersonEntries::IdOf(entry);
  // A name without an id, or an id that finds nobody, leaves the detail view as it was.
  if (!id) return;
  if (const auto npc = NpcInfoListMg::GetNpcInfo_IncludeDie(*id)) Fill(*npc);
}

}  // namespace xh
