// A cache that holds values up to a budget of bytes and drops the least recently used ones beyond it.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace xh::sdl {

template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
 public:
  explicit LruCache(size_t budget_bytes) : budget_(budget_bytes) {}
  LruCache(const LruCache&) = delete;
  LruCache& operator=(const LruCache&) = delete;

  /// The value under `key`, now the most recently used, or null.
  Value* Find(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->value;
  }

  /// Stores a value that costs `bytes`, replacing any under the same key, then drops the least recently used
  /// others while the cache is over its budget. The new value itself stays even when it alone is over.
  Value& Put(const Key& key, Value value, size_t bytes) {
    Erase(key);
    order_.push_front(Entry{key, std::move(value), bytes});
    index_.emplace(key, order_.begin());
    bytes_ += bytes;
    while (bytes_ > budget_ && order_.size() > 1) Drop(std::prev(order_.end()));
    return order_.front().value;
  }

  void Erase(const Key& key) {
    auto it = index_.find(key);
    if (it != index_.end()) Drop(it->second);
  }

  /// Drops every value for which `pred(key)` holds.
  template <class Pred>
  void EraseIf(Pred pred) {
    for (auto it = order_.begin(); it != order_.end();) {
      auto next = std::next(it);
      if (pred(it->key)) Drop(it);
      it = next;
    }
  }

  void Clear() {
    index_.clear();
    order_.clear();
    bytes_ = 0;
  }

  size_t bytes() const { return bytes_; }
  size_t size() const { return order_.size(); }

 private:
  struct Entry {
    Key key;
    Value value;
    size_t bytes;
  };
  using Iter = typename std::list<Entry>::iterator;

  void Drop(Iter it) {
    bytes_ -= it->bytes;
    index_.erase(it->key);
    order_.erase(it);
  }

  size_t budget_;
  size_t bytes_ = 0;
  std::list<Entry> order_;  // most recently used first
  std::unordered_map<Key, Iter, Hash> index_;
};

}  // namespace xh::sdl
