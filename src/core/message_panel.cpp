#include "core/message_panel.h"

#include <string>

#include "core/global_data.h"
#include "platform/widgets/scroll_view.h"

namespace xh {

void MessagePanel::Describe(TypeBuilder<MessagePanel>& t) { t.Ref("messageList", &MessagePanel::messageList); }

void MessagePanel::Awake() {
  if (!Instance) Instance = Handle<MessagePanel>(this);
  messageList->SetText(GlobalData::messageList);
  ShowTextInScroll(*messageList);
}

void MessagePanel::AddMessage(std::string_view message) {
  std::string text = std::string(message) + "\n" + messageList->text();
  messageList->SetText(text);
  ShowTextInScroll(*messageList);
  GlobalData::messageList = std::move(text);
}

void MessagePanel::Add(std::string_view message) {
  if (Instance) {
    Instance->AddMessage(message);
  } else {
    GlobalData::messageList = std::string(message) + "\n" + GlobalData::messageList;
  }
}

}  // namespace xh
