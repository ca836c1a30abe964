// The message log of the main screen and the scene screen: arrivals, story messages and hints, newest line first,
// each line ending in a newline. The text lives in GlobalData::messageList, so the log survives every screen load;
// the panel only shows it.
#pragma once

#include <string_view>

#include "platform/scene/type_info.h"
#include "platform/widgets/text.h"

namespace xh {

class MessagePanel : public Component {
 public:
  /// The registered log: the first one made while none that is still alive is registered.
  static inline Handle<MessagePanel> Instance;
  /// The log keeps this many of its newest lines.
  static constexpr int MostLines = 100;

  Handle<Text> messageList;

  void Awake() override;
  /// Prepends a line to the log and shows it; the oldest line beyond MostLines leaves.
  void AddMessage(std::string_view message);
  /// Adds the line through the registered log, or to the kept text alone while no screen shows one.
  static void Add(std::string_view message);

  static void Describe(TypeBuilder<MessagePanel>& t);
};

}  // namespace xh
