// A template: a part of a layout that code copies at run time (a list cell, a floating label). A copy is created
// at once, with its components created and bound, and started before its first frame.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace xh {

class Object;

class Template {
 public:
  using Builder = std::function<std::unique_ptr<Object>()>;

  Template() = default;
  Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

  bool valid() const { return static_cast<bool>(build_); }
  const std::string& name() const { return name_; }
  /// Makes a copy as the last child of `parent` and returns it.
  Object* Instantiate(Object& parent) const;

 private:
  std::string name_;
  Builder build_;
};

}  // namespace xh
