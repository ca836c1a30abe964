// Layouts: screens, panels and templates described as XML files below assets/layouts/. A layout makes objects
// and widgets, attaches components by class name and binds controls to their fields and operations by name.
// Includes splice in another file; styles come from the theme file. Any unknown or unbound name, bad value or
// malformed file fails the load with the file and line.
//
//   <panel component="ContributePanel" bind="Panel" style="dialog" modal="true" shown="false">
//     <column gap="16">
//       <text bind="Get_Contribute" style="figure"/>
//       <button bind="Cancel" style="quiet">离开</button>
//     </column>
//   </panel>
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/scene/object.h"

namespace xh {

class LayoutError : public std::runtime_error {
 public:
  explicit LayoutError(const std::string& what) : std::runtime_error(what) {}
};

class Layouts {
 public:
  /// The folder that holds screens/, panels and theme.xml; the theme is read from it.
  static void SetFolder(std::filesystem::path folder);
  static const std::filesystem::path& Folder();
  /// Builds a screen's tree from screens/NAME.xml: made and bound, not yet awake.
  static std::unique_ptr<Object> BuildScreen(std::string_view name);
  /// Builds a tree from layout text (tests, and files read by the caller); `source` names it in errors.
  static std::unique_ptr<Object> BuildText(std::string_view xml, std::string_view source);
  /// Registers the widget components with the type registry (done once by SetFolder).
  static void RegisterWidgets();
};

}  // namespace xh
