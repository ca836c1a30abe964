/*
 * Turns clicks on the slot panel into the two values a load starts from: the slot number in
 * GlobalData::SaveIndex and the start kind under the save key "firstGame". Awake wires the
 * buttons; Init then selects slot 1 and fills the name and date texts from the store. Those texts
 * double as state, because OnClick_OkBtn judges a slot empty by its name text. The kind is
 * recorded before Load is called, and a failed record stops the start.
 */
#include "core/startup/login_panel.h"

#include "core/global_data.h"
#include "platform/io/errors.h"
#include "platform/io/save_store.h"

namespace xh {

void LoginPanel::Describe(TypeBuilder<LoginPanel>& t) {
  t.Ref("Choose1_Btn", &LoginPanel::Choose1_Btn)
      .Ref("Choose2_Btn", &LoginPanel::Choose2_Btn)
      .Ref("Choose3_Btn", &LoginPanel::Choose3_Btn);
  t.Ref("Name_1", &LoginPanel::Name_1).Ref("Name_2", &LoginPanel::Name_2).Ref("Name_3", &LoginPanel::Name_3);
  t.Ref("Data_1", &LoginPanel::Data_1).Ref("Data_2", &LoginPanel::Data_2).Ref("Data_3", &LoginPanel::Data_3);
  t.Ref("Sign_1", &LoginPanel::Sign_1).Ref("Sign_2", &LoginPanel::Sign_2).Ref("Sign_3", &LoginPanel::Sign_3);
  t.Ref("ChoosePlayerPanel", &LoginPanel::ChoosePlayerPanel);
  t.Ref("Ok_Btn", &LoginPanel::Ok_Btn).Ref("DeleteBtn", &LoginPanel::DeleteBtn);
  t.Ref("NewBtn", &LoginPanel::NewBtn).Ref("ContinueBtn", &LoginPanel::ContinueBtn);
  t.Ref("loading", &LoginPanel::loading);
  t.Op("OnClick_Close", &LoginPanel::OnClick_Close);
}

void LoginPanel::Awake() {
  const std::pair<Handle<Button>*, void (LoginPanel::*)()> wiring[] = {
      {&Choose1_Btn, &LoginPanel::OnClick_Choose1_Btn}, {&Choose2_Btn, &LoginPanel::OnClick_Choose2_Btn},
      {&Choose3_Btn, &LoginPanel::OnClick_Choose3_Btn}, {&Ok_Btn, &LoginPanel::OnClick_OkBtn},
      {&DeleteBtn, &LoginPanel::OnClikc_Delete},        {&NewBtn, &LoginPanel::OnClikc_New},
      {&ContinueBtn, &LoginPanel::OnClikc_Continue}};
  // Clearing first leaves one handler per button even if Awake runs again. The handler is captured
  // by value, since the wiring table ends with this call.
  for (auto [button, handler] : wiring) {
    (*button)->onClick.Clear();
    (*button)->onClick.Add([this, handler] { (this->*handler)(); });
  }
}

void LoginPanel::Init() {
  for (int n = 1; n <= 3; ++n) {
    NameOf(n).SetText(kEmpty);
    DateOf(n).SetText("");
  }
  // Selected before the store is opened, so Chosen() has a valid number even when opening fails
  // and Init returns early.
  Choose(1);
  SaveStore* opened = nullptr;
  try {
    opened = &GlobalData::Saves();
  } catch (const IoError& e) {
    // The slots stay empty and every way to start shows the fault again: nothing is written meanwhile.
    loading->ShowIoProblem(e);
    return;
  }
  SaveStore& saves = *opened;
  // shownAside_ is static, so a panel built anew does not repeat the notice for the same file.
  if (!saves.SetAside().empty() && shownAside_ != saves.SetAside()) {
    shownAside_ = saves.SetAside();
    loading->ShowNotice("存档文件已损坏", "存档 " + saves.File().string() + " 已损坏，读不出来。它已原样保留为 " +
                                              saves.SetAside().string() + "，没有删除；游戏换用一份新的存档。");
  }
  for (int n = 1; n <= 3; ++n) {
    const std::string slot = std::to_string(n);
    auto player = saves.GetString("PlayerName" + slot);
    auto when = saves.GetString("PlayerData" + slot);
    // Both keys must exist; with one alone the slot goes on reading as empty.
    if (!player || !when) continue;
    NameOf(n).SetText(*player);
    // A stored "3:7" reads "3年7月"; text without a colon is shown as it stands.
    const size_t colon = when->find(':');
    DateOf(n).SetText(colon == std::string::npos ? *when
                                                 : when->substr(0, colon) + "年" + when->substr(colon + 1) + "月");
  }
}

Text& LoginPanel::NameOf(int slot) {
  Handle<Text>* names[] = {&Name_1, &Name_2, &Name_3};
  return **names[slot - 1];
}

Text& LoginPanel::DateOf(int slot) {
  Handle<Text>* dates[] = {&Data_1, &Data_2, &Data_3};
  return **dates[slot - 1];
}

// Relies on SaveIndex holding what Choose wrote; std::stoi throws on text that does not begin with
// a number.
int LoginPanel::Chosen() { return std::stoi(GlobalData::SaveIndex); }

bool LoginPanel::RecordStart(int64_t kind) {
  try {
    GlobalData::Saves().SetInt("firstGame", kind);
    return true;
  } catch (const IoError& e) {
    loading->ShowIoProblem(e);
    return false;
  }
}

void LoginPanel::Choose(int slot) {
  Sign_1->SetShown(slot == 1);
  Sign_2->SetShown(slot == 2);
  Sign_3->SetShown(slot == 3);
  GlobalData::SaveIndex = std::to_string(slot);
}

void LoginPanel::OnClikc_New() { ChoosePlayerPanel->SetShown(true); }

void LoginPanel::OnClick_Close() { ChoosePlayerPanel->SetShown(false); }

// Records 0 when the chosen slot's name reads kEmpty, otherwise 2.
void LoginPanel::OnClick_OkBtn() {
  const bool empty = NameOf(Chosen()).text() == kEmpty;
  ChoosePlayerPanel->SetShown(false);
  if (RecordStart(empty ? 0 : 2)) loading->Load();
}

void LoginPanel::OnClikc_Continue() {
  if (RecordStart(1)) loading->Load();
}

// Works on the two texts alone; as OnClick_OkBtn reads the name text, the next OK on this slot
// records 0.
void LoginPanel::OnClikc_Delete() {
  NameOf(Chosen()).SetText(kEmpty);
  DateOf(Chosen()).SetText("");
}

}  // namespace xh
