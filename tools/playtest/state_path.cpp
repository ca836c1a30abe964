/*
 * Walks a textual path through a JSON tree and gives back a pointer into that same tree, so a
 * caller may write through it. StateAt reads the path from left to right and moves one pointer
 * down per segment. Index and Matches serve its bracket forms, and Matches reads the wanted value
 * through StateValue. Bad syntax throws, while a place that does not exist gives null.
 */
#include "playtest/state_path.h"

#include <string>

namespace xh::playtest {

using Json = nlohmann::ordered_json;

namespace {

bool Matches(const Json& element, const std::string& key, const std::string& want) {
  if (!element.is_object()) return false;
  const auto it = element.find(key);
  if (it == element.end()) return false;
  // `[Id=1]` matches the number 1 and the text "1" alike.
  return *it == StateValue(want) || (it->is_string() && it->get<std::string>() == want);
}

size_t Index(const std::string& s) {
  size_t used = 0;
  unsigned long long n = 0;
  try {
    n = std::stoull(s, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // std::stoull stops at the first non-digit, so "12x" gives 12 with used at 2, short of the size
  // 3, and is refused here.
  if (s.empty() || used != s.size() || s.front() == '-' || s.front() == '+')
    throw StatePathError("下标应为非负整数：" + s);
  return size_t(n);
}

}  // namespace

Json StateValue(std::string_view text) {
  Json value = Json::parse(text, nullptr, false);
  if (value.is_discarded()) return Json(std::string(text));
  return value;
}

Json* StateAt(Json& state, std::string_view path) {
  if (path.empty()) throw StatePathError("路径是空的");
  Json* at = &state;
  size_t i = 0;
  while (i < path.size()) {
    if (path[i] == '[') {
      const size_t close = path.find(']', i);
      if (close == std::string_view::npos) throw StatePathError("方括号不成对：" + std::string(path));
      const std::string inside(path.substr(i + 1, close - i - 1));
      i = close + 1;
      if (!at || !at->is_array()) {
        // A miss does not end the loop, so an unpaired bracket or a misplaced dot further along
        // still throws instead of passing as an absent value.
        at = nullptr;
        continue;
      }
      Json* next = nullptr;
      if (const size_t eq = inside.find('='); eq != std::string::npos) {
        const std::string key = inside.substr(0, eq), want = inside.substr(eq + 1);
        if (key.empty()) throw StatePathError("[键=值] 缺了键：" + std::string(path));
        for (Json& element : *at)
          if (Matches(element, key, want)) {
            next = &element;
            break;
          }
      } else if (const size_t n = Index(inside); n < at->size()) {
        next = &(*at)[n];
      }
      at = next;
      continue;
    }
    if (path[i] == '.') {
      if (i == 0 || i + 1 == path.size() || path[i + 1] == '.' || path[i + 1] == '[')
        throw StatePathError("路径里的点放错了：" + std::string(path));
      ++i;
    }
    const size_t end = path.find_first_of(".[", i);
    const std::string key(path.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
    i = end == std::string_view::npos ? path.size() : end;
    if (!at || !at->is_object()) {
      at = nullptr;
      continue;
    }
    // find leaves the object unchanged when the key is absent, where operator[] would insert a
    // null.
    const auto it = at->find(key);
    at = it == at->end() ? nullptr : &*it;
  }
  return at;
}

// The cast holds because the other overload only looks things up and never writes to the state.
const Json* StateAt(const Json& state, std::string_view path) { return StateAt(const_cast<Json&>(state), path); }

}  // namespace xh::playtest
