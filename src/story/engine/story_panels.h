// The two boxes of a running story: the dialogue box (a speaker and a line; a tap goes on) and the choice box
// (a question and one button per option; the buttons are named "0", "1", ... and their number is the largest
// choice a story may offer).
#pragma once

#include <string>
#include <vector>

#include "platform/scene/type_info.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

namespace xh {

/// The choice box's buttons: the most options that a SELECT step may offer.
constexpr int kChoiceButtons = 4;

class StoryPanel : public Component {
 public:
  Handle<Text> rname, dialogText;
  Handle<Button> btn;

  /// Shows the box; the speaker "主角" is shown as the player character's name.
  void ShowDialog(const std::string& name, const std::string& content);
  void CloseDialog();
  /// A tap on the box: the story goes on.
  void onClick();

  void Start() override;
  static void Describe(TypeBuilder<StoryPanel>& t);
};

class OptionPanel : public Component {
 public:
  Handle<Text> contentText;
  /// Where the speaker's name goes, in gold above the question; without it the question reads "speaker:question".
  Handle<Text> speakerText;
  std::vector<Handle<Button>> choicebtns;

  /// Speaker, question and options: shows the speaker and the question, and one button per option.
  void ShowPanel(const std::vector<std::string>& strs);
  void ClosePanel();
  /// Option n was chosen.
  void onClickOption(int n);

  void Start() override;
  static void Describe(TypeBuilder<OptionPanel>& t);
};

}  // namespace xh
