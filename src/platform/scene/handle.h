// Checked handles: a handle to an object or component reads as null once its target is destroyed, so code that
// outlives what it points at (a routine, a delegate, a static Instance) can test instead of crash.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace xh {

/// Raised when a null or destroyed handle is dereferenced.
class NullHandleError : public std::logic_error {
 public:
  explicit NullHandleError(const std::string& what) : std::logic_error(what) {}
};

/// The life of one object or component; handles watch it.
class Lifetime {
 public:
  std::weak_ptr<const char> Watch() const { return token_; }
  bool Alive() const { return token_ != nullptr; }
  void End() { token_.reset(); }

 private:
  std::shared_ptr<const char> token_ = std::make_shared<const char>('\0');
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT: a null handle reads naturally as nullptr
  Handle(T* target) : ptr_(target), life_(target ? target->Life().Watch() : std::weak_ptr<const char>{}) {}  // NOLINT
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
      : Handle(static_cast<T*>(other.get())) {}  // NOLINT

  T* get() const { return life_.expired() ? nullptr : ptr_; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* p = get();
    if (!p) throw NullHandleError("使用了已销毁或为空的对象");
    return *p;
  }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const char> life_;
};

}  // namespace xh
