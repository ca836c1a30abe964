#include "platform/io/json.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/io/errors.h"
#include "platform/io/text_position.h"
#include "platform/io/utf8_check.h"

namespace xh::json {
namespace {

using Json = nlohmann::ordered_json;

// One level of nesting on the way to the current value; `key` is empty for array elements.
struct Step {
  std::string key;
  std::size_t index = 0;
  bool in_array = false;
};

std::string PathOf(const std::vector<Step>& steps) {
  std::string path;
  for (const Step& step : steps) {
    if (step.in_array) {
      path += fmt::format("[{}]", step.index);
    } else {
      if (!path.empty()) path += '.';
      path += step.key;
    }
  }
  return path;
}

// Far beyond any file of the game. nlohmann copies and compares nested values recursively, so text nested
// without bound could exhaust the stack; it is refused before parsing.
constexpr int kMaxDepth = 256;

void CheckDepth(std::string_view text, std::string_view source) {
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) {
        const TextPosition at = PositionAt(text, i);
        throw IoError(
            fmt::format("{}: line {}, column {}: nested deeper than {} levels", source, at.line, at.column, kMaxDepth));
      }
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
}

}  // namespace

// ---- Writer ----

struct Writer::Impl {
  struct Level {
    bool array = false;
    std::size_t count = 0;  // Values begun at this level.
    std::string key;        // The key whose value is being written, for objects.
  };
  std::string out;
  std::vector<Level> levels;

  // A value starts: in an array it needs a comma after the first; in an object Key wrote it already.
  void BeginValue() {
    if (levels.empty() || !levels.back().array) return;
    if (levels.back().count++ > 0) out += ',';
  }

  [[noreturn]] void Fail(std::string_view problem) const {
    std::vector<Step> steps;
    for (const Level& level : levels) {
      steps.push_back(level.array ? Step{"", level.count == 0 ? 0 : level.count - 1, true} : Step{level.key, 0, false});
    }
    const std::string path = PathOf(steps);
    throw IoError(fmt::format("cannot write {}: {}", path.empty() ? "the value" : path, problem));
  }

  void AppendNumber(auto value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
  }

  // Runs of characters that need no escape go over in one piece; a save is mostly such runs.
  void AppendString(std::string_view text) {
    out += '"';
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto c = static_cast<unsigned char>(text[i]);
      if (c >= 0x20 && c != '"' && c != '\\') continue;
      out.append(text.data() + run, i - run);
      run = i + 1;
      switch (c) {
        case '"':
          out += "\\\"";
          break;
        case '\\':
          out += "\\\\";
          break;
        case '\b':
          out += "\\b";
          break;
        case '\f':
          out += "\\f";
          break;
        case '\n':
          out += "\\n";
          break;
        case '\r':
          out += "\\r";
          break;
        case '\t':
          out += "\\t";
          break;
        default:
          out += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
      }
    }
    out.append(text.data() + run, text.size() - run);
    out += '"';
  }
};

Writer::Writer() : impl_(std::make_unique<Impl>()) {}
Writer::~Writer() = default;

void Writer::BeginObject() {
  impl_->BeginValue();
  impl_->out += '{';
  impl_->levels.push_back({false, 0, {}});
}

void Writer::Key(std::string_view name) {
  Impl::Level& level = impl_->levels.back();
  if (level.count++ > 0) impl_->out += ',';
  level.key = name;
  impl_->AppendString(name);
  impl_->out += ':';
}

void Writer::EndObject() {
  impl_->levels.pop_back();
  impl_->out += '}';
}

void Writer::BeginArray() {
  impl_->BeginValue();
  impl_->out += '[';
  impl_->levels.push_back({true, 0, {}});
}

void Writer::EndArray() {
  impl_->levels.pop_back();
  impl_->out += ']';
}

void Writer::Null() {
  impl_->BeginValue();
  impl_->out += "null";
}

void Writer::Bool(bool value) {
  impl_->BeginValue();
  impl_->out += value ? "true" : "false";
}

void Writer::Int(std::int64_t value) {
  impl_->BeginValue();
  impl_->AppendNumber(value);
}

void Writer::UInt(std::uint64_t value) {
  impl_->BeginValue();
  impl_->AppendNumber(value);
}

void Writer::Float(float value) {
  impl_->BeginValue();
  if (!std::isfinite(value)) impl_->Fail("the number is not finite");
  impl_->AppendNumber(value);
}

void Writer::Double(double value) {
  impl_->BeginValue();
  if (!std::isfinite(value)) impl_->Fail("the number is not finite");
  impl_->AppendNumber(value);
}

void Writer::String(std::string_view value) {
  impl_->BeginValue();
  if (!IsValidUtf8(value)) impl_->Fail("the text is not valid UTF-8");
  impl_->AppendString(value);
}

std::string Writer::Take() { return std::move(impl_->out); }

// ---- Reader ----

struct Reader::Impl {
  std::string source;
  Json root;
  std::vector<const Json*> nodes;  // nodes[0] is the root, the back is current.
  std::vector<Step> steps;         // One fewer than nodes.

  const Json& Current() const { return *nodes.back(); }

  [[noreturn]] void Fail(std::string_view problem) const {
    const std::string path = PathOf(steps);
    if (path.empty()) throw IoError(fmt::format("{}: {}", source, problem));
    throw IoError(fmt::format("{}: {}: {}", source, path, problem));
  }

  // What was found instead, for error messages: numbers and literals as they are, the rest by kind.
  std::string Found() const {
    const Json& node = Current();
    switch (node.type()) {
      case Json::value_t::object:
        return "an object";
      case Json::value_t::array:
        return "an array";
      case Json::value_t::string:
        return "a string";
      default:
        return node.dump();
    }
  }

  [[noreturn]] void Expected(std::string_view what) const { Fail(fmt::format("expected {}, found {}", what, Found())); }
};

// ---- Valid ----

namespace {

// One pass over the text, accepting only JSON that the library takes too and no deeper than kMaxDepth: strict
// grammar, strings of well-formed UTF-8 with no control characters, every \u escape a whole character, numbers
// that fit a double. A save is checked this way before it is stored, so it is built for speed; anything it is unsure
// of (a byte-order mark, a number past a double's range) it leaves to the library.
class QuickCheck {
 public:
  explicit QuickCheck(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool Passes() {
    bool in_array[kMaxDepth + 1] = {};
    int depth = 0;
    SkipSpace();
    while (true) {
      // A value begins here.
      if (p_ == end_) return false;
      if (*p_ == '{' || *p_ == '[') {
        const bool array = *p_++ == '[';
        if (++depth > kMaxDepth) return false;
        in_array[depth] = array;
        SkipSpace();
        if (p_ != end_ && *p_ == (array ? ']' : '}')) {
          ++p_;
          --depth;
        } else if (!array && !Key()) {
          return false;
        } else {
          continue;
        }
      } else if (!Scalar()) {
        return false;
      }
      // A value ended: what follows closes its containers or begins the next value.
      while (true) {
        SkipSpace();
        if (depth == 0) return p_ == end_;
        if (p_ == end_) return false;
        const char close = in_array[depth] ? ']' : '}';
        if (*p_ == close) {
          ++p_;
          --depth;
          continue;
        }
        if (*p_ != ',') return false;
        ++p_;
        SkipSpace();
        if (!in_array[depth] && !Key()) return false;
        break;
      }
    }
  }

 private:
  void SkipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  // A key and its colon, leaving the text at the value.
  bool Key() {
    if (p_ == end_ || *p_ != '"' || !String()) return false;
    SkipSpace();
    if (p_ == end_ || *p_ != ':') return false;
    ++p_;
    SkipSpace();
    return true;
  }

  bool Scalar() {
    switch (*p_) {
      case '"':
        return String();
      case 't':
        return Word("true");
      case 'f':
        return Word("false");
      case 'n':
        return Word("null");
      default:
        return Number();
    }
  }

  bool Word(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
    p_ += word.size();
    return true;
  }

  bool Number() {
    const char* const begin = p_;
    if (p_ != end_ && *p_ == '-') ++p_;
    if (p_ == end_ || !IsDigit(*p_)) return false;
    if (*p_++ != '0') SkipDigits();
    bool plain = true;
    if (p_ != end_ && *p_ == '.') {
      ++p_;
      if (p_ == end_ || !IsDigit(*p_)) return false;
      SkipDigits();
      plain = false;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !IsDigit(*p_)) return false;
      SkipDigits();
      plain = false;
    }
    // Short integers always fit; the library reads the rest as doubles and refuses any that overflow.
    if (plain && p_ - begin <= 20) return true;
    double value = 0;
    const auto read = std::from_chars(begin, p_, value);
    return read.ec == std::errc() && read.ptr == p_ && std::isfinite(value);
  }

  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  void SkipDigits() {
    while (p_ != end_ && IsDigit(*p_)) ++p_;
  }

  // From the opening quote to past the closing one. Text between escapes goes to the UTF-8 check in one piece:
  // no byte of a multi-byte character is a quote, a backslash or a control character, so none is cut.
  bool String() {
    ++p_;
    while (true) {
      const char* const run = p_;
      bool ascii = true;
      for (; p_ != end_ && Plain(*p_); ++p_) ascii = ascii && static_cast<unsigned char>(*p_) < 0x80;
      if (!ascii && !IsValidUtf8(std::string_view(run, static_cast<std::size_t>(p_ - run)))) return false;
      if (p_ == end_) return false;
      if (*p_ == '"') {
        ++p_;
        return true;
      }
      if (*p_ != '\\' || !Escape()) return false;
    }
  }

  static bool Plain(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x20 && u != '"' && u != '\\';
  }

  bool Escape() {
    ++p_;
    if (p_ == end_) return false;
    switch (*p_++) {
      case '"':
      case '\\':
      case '/':
      case 'b':
      case 'f':
      case 'n':
      case 'r':
      case 't':
        return true;
      case 'u': {
        unsigned unit = 0;
        if (!Hex4(unit) || (unit >= 0xDC00 && unit <= 0xDFFF)) return false;
        if (unit < 0xD800 || unit > 0xDBFF) return true;
        // A high surrogate must be followed by the low one that completes it.
        if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
        p_ += 2;
        return Hex4(unit) && unit >= 0xDC00 && unit <= 0xDFFF;
      }
      default:
        return false;
    }
  }

  bool Hex4(unsigned& unit) {
    if (end_ - p_ < 4) return false;
    const char* const digits_end = p_ + 4;
    const auto read = std::from_chars(p_, digits_end, unit, 16);
    p_ = digits_end;
    return read.ec == std::errc() && read.ptr == digits_end;
  }

  const char* p_;
  const char* const end_;
};

}  // namespace

bool Valid(std::string_view text) {
  if (QuickCheck(text).Passes()) return true;
  // The quick check is never less strict than the library; where it refuses, the library has the last word.
  try {
    CheckDepth(text, {});
  } catch (const IoError&) {
    return false;
  }
  return Json::accept(text.begin(), text.end());
}

Reader::Reader(std::string_view text, std::string_view source) : impl_(std::make_unique<Impl>()) {
  impl_->source = source;
  CheckDepth(text, source);
  try {
    impl_->root = Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& error) {
    // The library's message repeats the place; keep only its reason, after "...column N: ".
    std::string_view reason = error.what();
    if (const auto column = reason.find("column "); column != std::string_view::npos) {
      if (const auto colon = reason.find(": ", column); colon != std::string_view::npos) {
        reason.remove_prefix(colon + 2);
      }
    }
    const TextPosition at = PositionAt(text, error.byte == 0 ? 0 : error.byte - 1);
    throw IoError(fmt::format("{}: line {}, column {}: {}", source, at.line, at.column, reason));
  } catch (const Json::exception& error) {
    std::string_view reason = error.what();
    if (const auto end = reason.find("] "); end != std::string_view::npos) reason.remove_prefix(end + 2);
    throw IoError(fmt::format("{}: {}", source, reason));
  }
  impl_->nodes.push_back(&impl_->root);
}

Reader::~Reader() = default;

bool Reader::IsNull() const { return impl_->Current().is_null(); }

bool Reader::Bool() const {
  if (!impl_->Current().is_boolean()) impl_->Expected("true or false");
  return impl_->Current().get<bool>();
}

std::int64_t Reader::Int(std::int64_t min, std::int64_t max) const {
  const Json& node = impl_->Current();
  bool fits = false;
  std::int64_t value = 0;
  if (node.is_number_unsigned()) {
    const auto u = node.get<std::uint64_t>();
    fits = u <= static_cast<std::uint64_t>(max);
    value = fits ? static_cast<std::int64_t>(u) : 0;
  } else if (node.is_number_integer()) {
    value = node.get<std::int64_t>();
    fits = value >= min && value <= max;
  } else {
    impl_->Expected("an integer");
  }
  if (!fits) impl_->Fail(fmt::format("{} is out of range ({} to {})", node.dump(), min, max));
  return value;
}

std::uint64_t Reader::UInt(std::uint64_t max) const {
  const Json& node = impl_->Current();
  if (!node.is_number_integer()) impl_->Expected("an integer");
  // nlohmann keeps non-negative integers as unsigned, so a signed one here is negative.
  if (!node.is_number_unsigned() || node.get<std::uint64_t>() > max) {
    impl_->Fail(fmt::format("{} is out of range (0 to {})", node.dump(), max));
  }
  return node.get<std::uint64_t>();
}

float Reader::Float() const {
  const double value = Double();
  // Past FLT_MAX by less than half a step still rounds to FLT_MAX, and the shortest text of FLT_MAX lies
  // there; beyond that the conversion would not be defined.
  constexpr double kMax = std::numeric_limits<float>::max();
  const double limit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
  if (std::fabs(value) >= limit) {
    impl_->Fail(fmt::format("{} is out of range for a float", impl_->Current().dump()));
  }
  if (value > kMax) return std::numeric_limits<float>::max();
  if (value < -kMax) return -std::numeric_limits<float>::max();
  return static_cast<float>(value);
}

double Reader::Double() const {
  if (!impl_->Current().is_number()) impl_->Expected("a number");
  return impl_->Current().get<double>();
}

std::string Reader::String() const {
  const Json& node = impl_->Current();
  if (node.is_null()) return {};
  if (!node.is_string()) impl_->Expected("a string");
  return node.get<std::string>();
}

void Reader::ExpectObject() const {
  if (!impl_->Current().is_object()) impl_->Expected("an object");
}

bool Reader::EnterField(std::string_view name) {
  const Json& node = impl_->Current();
  const auto found = node.find(std::string(name));
  if (found == node.end()) return false;
  impl_->nodes.push_back(&*found);
  impl_->steps.push_back({std::string(name), 0, false});
  return true;
}

std::size_t Reader::ArraySize() const {
  if (!impl_->Current().is_array()) impl_->Expected("an array");
  return impl_->Current().size();
}

void Reader::EnterElement(std::size_t index) {
  const Json& node = impl_->Current();
  if (!node.is_array() || index >= node.size()) impl_->Fail(fmt::format("has no element {}", index));
  impl_->nodes.push_back(&node[index]);
  impl_->steps.push_back({"", index, true});
}

void Reader::Leave() {
  if (impl_->steps.empty()) return;
  impl_->nodes.pop_back();
  impl_->steps.pop_back();
}

// ---- Indent ----

std::string Indent(std::string_view compact_json) {
  std::string out;
  out.reserve(compact_json.size() * 2);
  int level = 0;
  const auto tabs = [&out](int count) {
    if (count > 0) out.append(static_cast<std::size_t>(count), '\t');
  };
  for (std::size_t i = 0; i < compact_json.size(); ++i) {
    const char c = compact_json[i];
    if (level > 0 && !out.empty() && out.back() == '\n') tabs(level);
    switch (c) {
      case '"': {
        // The whole literal goes over unchanged; a backslash carries the next character with it.
        out += c;
        for (++i; i < compact_json.size(); ++i) {
          out += compact_json[i];
          if (compact_json[i] == '\\') {
            if (i + 1 < compact_json.size()) out += compact_json[++i];
          } else if (compact_json[i] == '"') {
            break;
          }
        }
        break;
      }
      case ',':
        out += ",\n";
        break;
      case '{':
      case '[':
        ++level;
        out += c;
        out += '\n';
        break;
      case '}':
      case ']':
        out += '\n';
        tabs(level - 1);
        out += c;
        --level;
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace xh::json
