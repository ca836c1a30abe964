#include "core/message_panel.h"

#include <string>

#include "core/global_data.h"
#include "platform/widgets/scroll_view.h"

namespace xh {
namespace {

/// The line on top of the log, which keeps its newest MostLines lines: a player who stays in one scene for years
/// would otherwise carry every line since arriving, and lay all of them out again with each new one.
std::string Prepended(std::string_view message, const std::string& log) {
  std::string text = std::string(message) + "\n" + log;
  size_t at = 0;
  for (int lines = 0; lines < MessagePanel::MostLines; ++lines) {
    at = text.find('\n', at);
    if (at == std::string::npos) return text;
    ++at;
  }
  text.resize(at);
  return text;
}

}  // namespace

void MessagePanel::Describe(TypeBuilder<MessagePanel>& t) { t.Ref("messageList", &MessagePanel::messageList); }

void MessagePanel::Awake() {
  if (!Instance) Instance = Handle<MessagePanel>(this);
  messageList->SetText(GlobalData::messageList);
  ShowTextInScroll(*messageList);
}

void MessagePanel::AddMessage(std::string_view message) {
  std::string text = Prepended(message, messageList->text());
  messageList->SetText(text);
  ShowTextInScroll(*messageList);
  GlobalData::messageList = std::move(text);
}

void MessagePanel::Add(std::string_view message) {
  if (Instance) {
    Instance->AddMessage(message);
  } else {
    GlobalData::messageList = Prepended(message, GlobalData::messageList);
  }
}

}  // namespace xh
