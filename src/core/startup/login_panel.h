// The title screen's slot chooser: three save slots with the saved player's name and date, New, Continue
// (the quick start with the ready-made character), OK and Delete. The choice of slot goes to GlobalData.SaveIndex
// and the way to start to the save key "firstGame"; the loader does the rest. A store that cannot be opened leaves
// the slots empty and the fault on the load panel; a damaged one that was set aside is told once.
#pragma once

#include <cstdint>
#include <filesystem>

#include "core/startup/loading.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

namespace xh {

class LoginPanel : public Component {
 public:
  Handle<Button> Choose1_Btn, Choose2_Btn, Choose3_Btn;
  Handle<Text> Name_1, Name_2, Name_3;
  Handle<Text> Data_1, Data_2, Data_3;
  Handle<Object> Sign_1, Sign_2, Sign_3;
  Handle<Object> ChoosePlayerPanel;
  Handle<Button> Ok_Btn, DeleteBtn, NewBtn, ContinueBtn;
  Handle<Loading> loading;

  /// What an empty slot's name reads.
  static constexpr const char* kEmpty = "空";

  void Awake() override;
  void Start() override { Init(); }
  void Init();
  void OnClick_Choose1_Btn() { Choose(1); }
  void OnClick_Choose2_Btn() { Choose(2); }
  void OnClick_Choose3_Btn() { Choose(3); }
  void OnClikc_New();
  void OnClick_OkBtn();
  void OnClikc_Continue();
  void OnClikc_Delete();
  /// The chooser's close control: back to the title.
  void OnClick_Close();

  static void Describe(TypeBuilder<LoginPanel>& t);

 private:
  void Choose(int slot);
  /// The name and date texts of slot 1, 2 or 3.
  Text& NameOf(int slot);
  Text& DateOf(int slot);
  /// The chosen slot, from GlobalData::SaveIndex.
  static int Chosen();
  /// Stores how to start; a store that cannot take it shows the fault and says no.
  bool RecordStart(int64_t kind);
  static inline std::filesystem::path shownAside_;  // the set-aside file already told of
};

}  // namespace xh
