/*
 * Shows the people whose ids stand in GlobalData::Data.SignNpcs and lets the mark of the one on
 * view be taken off or put back. Init builds the entries and forgets the person shown; a tap goes
 * through NpcDetail, which sets CurrNpc. Both mark buttons act on CurrNpc and change the id list
 * alone, so the entries follow only at the next Init.
 */
#include "story/people/sign_npc_panel.h"

#include <algorithm>

#include "core/feedback/toast.h"
#include "core/global_data.h"
#include "core/registries/people.h"

namespace xh {
namespace {

bool Marked(int id) {
  const auto& marks = GlobalData::Data.SignNpcs;
  return std::find(marks.begin(), marks.end(), id) != marks.end();
}

}  // namespace

void SignNpcPanel::Describe(TypeBuilder<SignNpcPanel>& t) {
  DescribeBase(t);
  DescribeDetail(t);
  t.Tmpl("PreNpcObj", &SignNpcPanel::PreNpcObj).Ref("Npc_Content", &SignNpcPanel::Npc_Content);
  t.Ref("cancelsign", &SignNpcPanel::cancelsign).Ref("sign", &SignNpcPanel::sign);
  t.Op("OnClick_cancelSign", &SignNpcPanel::OnClick_cancelSign);
  t.Op("OnClick_sign", &SignNpcPanel::OnClick_sign);
}

void SignNpcPanel::Display() { Init(); }

void SignNpcPanel::Init() {
  // With nobody chosen neither button has a person to act on, so both stay hidden until a tap.
  CurrNpc = nullptr;
  cancelsign->object().SetShown(false);
  sign->object().SetShown(false);
  Clear();
  PersonEntries::Clear(*Npc_Content);
  // An id that finds no person gets no entry, yet stays in the marks.
  for (int id : GlobalData::Data.SignNpcs)
    if (const auto npc = NpcInfoListMg::GetNpcInfo_IncludeDie(id))
      PersonEntries::Add(PreNpcObj, *Npc_Content, *npc, PersonEntryLabel(*npc),
                         [this](Object& entry) { OnClick_npcDetail(entry); });
}

void SignNpcPanel::OnClick_npcDetail(Object& entry) {
  if (const auto id = PersonEntries::IdOf(entry)) NpcDetail(NpcInfoListMg::GetNpcInfo_IncludeDie(*id));
}

void SignNpcPanel::NpcDetail(const std::shared_ptr<NpcInfo>& npc) {
  if (!npc) return;
  const bool marked = Marked(npc->Id);
  // Just one of the two buttons shows, by whether the person is marked now.
  cancelsign->object().SetShown(marked);
  sign->object().SetShown(!marked);
  CurrNpc = npc;
  Fill(*npc);
}

void SignNpcPanel::OnClick_cancelSign() {
  if (!CurrNpc || !Marked(CurrNpc->Id)) return;
  Toast("取消标记成功！", "green", TextHudType::fly);
  auto& marks = GlobalData::Data.SignNpcs;
  // Every copy of the id goes: taking 3 out of 3, 8, 3 leaves 8.
  marks.erase(std::remove(marks.begin(), marks.end(), CurrNpc->Id), marks.end());
  sign->object().SetShown(true);
  cancelsign->object().SetShown(false);
}

void SignNpcPanel::OnClick_sign() {
  if (!CurrNpc || Marked(CurrNpc->Id)) return;
  Toast("标记成功！", "green", TextHudType::fly);
  // The id goes to the end, so a person unmarked and marked again moves last: 3, 8, 5 becomes 8,
  // 5, 3 at the next build.
  GlobalData::Data.SignNpcs.push_back(CurrNpc->Id);
  sign->object().SetShown(false);
  cancelsign->object().SetShown(true);
}

}  // namespace xh
