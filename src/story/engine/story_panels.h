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

class StoryPanel : public Component {
 public:
  Handle<Text> rname, dialogText;
  Handle<Button> btn;

  void ShowDialog(const std::string& name, const std::string& content);
  void CloseDialog();
};

class OptionPanel : public Component {
 public:
  Handle<Text> contentText;
  std::vector<Handle<Button>> choicebtns;

  void ShowPanel(const std::vector<std::string>& strs);
  void ClosePanel();
};

}  // namespace xh
