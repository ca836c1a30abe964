// The base of the main screen's panels and of the dialogs that open over them: a panel shows and hides its own
// object together with its close button. Tabs override both operations to note which tab is shown.
#pragma once

#include "platform/scene/type_info.h"

namespace xh {

class Main_PanelBase : public Component {
 public:
  /// The panel's close button, when it has one.
  Handle<Object> Close_Btn;

  virtual void Display() {
    if (Close_Btn) Close_Btn->SetShown(true);
    object().SetShown(true);
  }
  virtual void DontDisplay() {
    if (Close_Btn) Close_Btn->SetShown(false);
    object().SetShown(false);
  }

  /// Derived panels call this from their own Describe, so that layouts bind the close button and the two
  /// operations for every panel alike.
  template <class T>
  static void DescribeBase(TypeBuilder<T>& t) {
    t.OptionalRef("Close_Btn", &Main_PanelBase::Close_Btn);
    t.Op("Display", &Main_PanelBase::Display);
    t.Op("DontDisplay", &Main_PanelBase::DontDisplay);
  }
};

}  // namespace xh
