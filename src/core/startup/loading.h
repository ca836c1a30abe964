// The loader: makes sure the writable data folder holds the current data-file set, loads the tables into their
// registries and opens the next screen, showing its progress on the load panel.
#pragma once

#include "platform/scene/type_info.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"

namespace xh {

class Loading : public Component {
 public:
  Handle<Object> loadPanel;
  Handle<xh::Slider> Slider;
  Handle<Text> Log, Message, MessageBody;

  /// Starts the loading routine.
  void Load();
  Routine Load_IE();

  static void Describe(TypeBuilder<Loading>& t);
};

}  // namespace xh
