// The one map that serves every registry: lookup by key in constant time, and enumeration in order of addition,
// except that an addition after removals takes the place freed last. The simulation walks registries in this
// order, so one seed gives one history.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace xh {

/// Raised when a key is added twice.
class DuplicateKeyError : public std::runtime_error {
 public:
  explicit DuplicateKeyError(const std::string& what) : std::runtime_error(what) {}
};

template <class K, class V>
class RegistryMap {
 public:
  size_t size() const { return index_.size(); }
  bool empty() const { return index_.empty(); }
  bool Contains(const K& k) const { return index_.count(k) != 0; }

  /// The value, or null.
  V* Find(const K& k) {
    auto it = index_.find(k);
    return it == index_.end() ? nullptr : &slots_[it->second]->second;
  }
  const V* Find(const K& k) const { return const_cast<RegistryMap*>(this)->Find(k); }
  /// A copy of the value, or an empty value (null for the registries' records).
  V Get(const K& k) const {
    const V* v = Find(k);
    return v ? *v : V{};
  }

  /// Adds a value; a key already there is an error.
  V& Add(const K& k, V v) {
    if (index_.count(k)) throw DuplicateKeyError("编号重复：" + KeyText(k));
    size_t at;
    if (!free_.empty()) {
      at = free_.back();
      free_.pop_back();
      slots_[at].emplace(k, std::move(v));
    } else {
      at = slots_.size();
      slots_.emplace_back(std::in_place, k, std::move(v));
    }
    index_.emplace(k, at);
    return slots_[at]->second;
  }

  bool Remove(const K& k) {
    auto it = index_.find(k);
    if (it == index_.end()) return false;
    slots_[it->second].reset();
    free_.push_back(it->second);
    index_.erase(it);
    return true;
  }

  void Clear() {
    slots_.clear();
    free_.clear();
    index_.clear();
  }

  /// Calls f(key, value) in map order. f must not add or remove.
  template <class F>
  void ForEach(F&& f) const {
    for (auto& s : slots_)
      if (s) f(s->first, s->second);
  }
  std::vector<V> Values() const {
    std::vector<V> out;
    out.reserve(size());
    ForEach([&](const K&, const V& v) { out.push_back(v); });
    return out;
  }
  std::vector<K> Keys() const {
    std::vector<K> out;
    out.reserve(size());
    ForEach([&](const K& k, const V&) { out.push_back(k); });
    return out;
  }

 private:
  static std::string KeyText(const K& k) {
    if constexpr (std::is_arithmetic_v<K>)
      return std::to_string(k);
    else
      return std::string(k);
  }
  std::vector<std::optional<std::pair<K, V>>> slots_;
  std::vector<size_t> free_;  // freed places, the last freed at the back
  std::unordered_map<K, size_t> index_;
};

}  // namespace xh
