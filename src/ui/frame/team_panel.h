// The team tab: the formation editor, where the player picks the line-up from the team and places it on the
// battle grid. Every showing sets the editor up afresh, which also heals every member of the team.
#pragma once

#include "battle/editor/blank_editor.h"
#include "core/main_panel_base.h"

namespace xh {

class Main_TeamPanel : public Main_PanelBase {
 public:
  Handle<xh::BlankEditor> BlankEditor;

  void Display() override;
  /// Also puts away the stat card, so that the next showing does not open on a stale one.
  void DontDisplay() override;
  static void Describe(TypeBuilder<Main_TeamPanel>& t);
};

}  // namespace xh
