// Finding what a playtest command names: a component's field ("LoginPanel.Ok_Btn"), the control bound to an
// operation ("MainCtrl.ShowPanel(5)"), an element of a list or a child of a container ("ObjectsPanel.Box[0]"),
// or the first reachable control with an exact text ("\"铁匠铺\"").
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/engine.h"

namespace xh::playtest {

class TargetError : public std::runtime_error {
 public:
  explicit TargetError(const std::string& what) : std::runtime_error(what) {}
};

/// The object a target names; throws TargetError when there is none.
Object& Resolve(Engine& engine, std::string_view target);

/// Brings a control into view (scrolling its scroll views) and tells whether a finger at its centre lands on
/// it; otherwise `why` says what is wrong (hidden, disabled, covered by another object, off screen).
bool Reachable(Engine& engine, Object& o, std::string* why = nullptr);
/// The object a target names when there is one and a finger can reach it, else null.
Object* ReachableAt(Engine& engine, std::string_view target);
/// Whether the object is a control: it takes taps, drags or text.
bool IsControl(const Object& o);
bool IsEnabled(const Object& o);
/// Every reachable control of the top screen, in tree order.
std::vector<Object*> ReachableControls(Engine& engine);
/// A target that names the control, for `see`: its bound operation, a field that holds it, or its text.
std::string NameOf(Engine& engine, Object& o);
/// The text a control or a text object shows, without colour tags.
std::string TextOf(const Object& o);

}  // namespace xh::playtest
