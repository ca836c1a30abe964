// Delegates: lists of handlers that run in order. A handler may be added or removed while the list is raised;
// the raise walks the list as it stood when it began. An owner key lets a component replace its own handler.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace xh {

template <class... A>
class Event {
 public:
  using Handler = std::function<void(A...)>;

  /// Appends a handler; `owner` (optional) names it for Remove and Set.
  void Add(Handler fn, const void* owner = nullptr) {
    auto next = Copy();
    next->push_back({owner, std::move(fn)});
    list_ = std::move(next);
  }
  /// Removes the owner's handlers, then adds this one: a handler is never subscribed twice.
  void Set(const void* owner, Handler fn) {
    Remove(owner);
    Add(std::move(fn), owner);
  }
  void Remove(const void* owner) {
    if (!list_) return;
    auto next = std::make_shared<List>();
    for (auto& e : *list_)
      if (e.owner != owner) next->push_back(e);
    list_ = std::move(next);
  }
  void Clear() { list_.reset(); }
  bool Empty() const { return !list_ || list_->empty(); }
  size_t Count() const { return list_ ? list_->size() : 0; }

  void operator()(A... args) const {
    const auto snapshot = list_;
    if (!snapshot) return;
    for (const auto& e : *snapshot) e.fn(args...);
  }

 private:
  struct Entry {
    const void* owner;
    Handler fn;
  };
  using List = std::vector<Entry>;
  std::shared_ptr<List> Copy() const { return list_ ? std::make_shared<List>(*list_) : std::make_shared<List>(); }

  std::shared_ptr<const List> list_;
};

}  // namespace xh
