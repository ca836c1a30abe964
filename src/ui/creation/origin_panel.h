// Character creation, opened by a story step at the start of a new game: surname and given name (or a random
// pair), sex, one of four races and a character. Its confirm makes the player character and then the world's
// people, and runs the story that the step named.
#pragma once

#include <string>

#include "core/main_panel_base.h"
#include "platform/widgets/button.h"
#include "platform/widgets/input_field.h"

namespace xh {

class OriginPanel : public Main_PanelBase {
 public:
  /// The newest form.
  static inline Handle<OriginPanel> Instance;

  Handle<InputField> xing, ming;
  Handle<Button> Sex_N_Btn, Sex_V_Btn;
  int sex = 0;
  Handle<Button> Race_1_Btn, Race_2_Btn, Race_3_Btn, Race_4_Btn;
  int race = 0;
  Handle<Button> Character_good_Btn, Character_m_Btn, Character_bad_Btn;
  int character = 1;
  Handle<Button> Random_Btn, Ok_Btn;
  Handle<Object> Panel;
  std::string result;

  /// The race ids that the four race buttons choose, in button order.
  static constexpr int kRaces[4] = {0, 2, 1, 3};

  void Display(std::string _result);
  void DonDisplay();
  void OnClick_RandomBtn();
  /// Refused with a toast when a name part is empty or holds a Latin letter, digit or sign.
  void OnClick_OkBtn();
  /// Makes the player character from the form.
  void Set();

  void Awake() override;
  void Start() override;
  static void Describe(TypeBuilder<OriginPanel>& t);

 private:
  void Choose(int group, int index);
};

}  // namespace xh
