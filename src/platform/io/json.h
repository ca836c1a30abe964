// Records to and from JSON text. A plain record lists its fields once, in the order they are written:
//
//   struct Hero {
//     int Id = 0;
//     std::string Name;
//     std::vector<int> Skills;
//     template <class V> void Fields(V& v) { v("Id", Id); v("Name", Name); v("Skills", Skills); }
//   };
//
// and json::Write / json::Read turn it into compact JSON and back. Fields may be bool, any integer type,
// float, double, std::string, std::vector, std::shared_ptr (null when empty) or another record; the top
// may be any of these, e.g. a vector of records. Scoped enumerations are stored as integers. Reading is strict about
// types and ranges but forgiving about shape: a missing key keeps the field's default and an unknown key is ignored.
// Every error is an IoError naming the source and the field, as in "heros.json: Heros[3].Level: expected an integer,
// ...".
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace xh::json {

// Builds compact JSON text, keys in the order given; the calls must nest as the JSON does, a Key before
// each value of an object. Throws IoError naming the field for a value JSON cannot hold (a float that is
// not finite, a string that is not UTF-8).
class Writer {
 public:
  Writer();
  ~Writer();
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  void BeginObject();
  void Key(std::string_view name);
  void EndObject();
  void BeginArray();
  void EndArray();

  void Null();
  void Bool(bool value);
  void Int(std::int64_t value);
  void UInt(std::uint64_t value);
  // The shortest text that reads back as the same number, so 0.1f writes 0.1.
  void Float(float value);
  void Double(double value);
  void String(std::string_view value);

  std::string Take();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

/// Whether the text is JSON that a Reader would take, found without building it: a cheap check for text about to
/// be stored, whose fault, if any, a Reader then names.
bool Valid(std::string_view text);

// Walks parsed JSON text. The value functions read the current value and throw IoError, naming the
// source and the path to it, when it has the wrong type or does not fit.
class Reader {
 public:
  // Throws IoError with the source and the line and column on malformed text, and on text nested more
  // than 256 levels deep.
  Reader(std::string_view text, std::string_view source);
  ~Reader();
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  bool IsNull() const;
  bool Bool() const;
  std::int64_t Int(std::int64_t min, std::int64_t max) const;
  std::uint64_t UInt(std::uint64_t max) const;
  float Float() const;
  double Double() const;
  // Null reads as the empty string.
  std::string String() const;

  void ExpectObject() const;
  // Makes the field current and returns true, or returns false when the object has no such key.
  bool EnterField(std::string_view name);
  // The element count of the current array.
  std::size_t ArraySize() const;
  void EnterElement(std::size_t index);
  // Back to the value that held the current one.
  void Leave();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

namespace detail {

struct AnyField {
  template <class T>
  void operator()(std::string_view, T&) {}
};

template <class T>
concept Record = requires(T& record, AnyField& visitor) {
  record.Fields(visitor);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
constexpr bool kUnsupported = false;

// Scoped enumerations are stored as their integers; every value of the underlying type is a valid value of a
// scoped enumeration, so reading one is always defined.
template <class T>
concept ScopedEnum = std::is_enum_v<T> && !std::is_convertible_v<T, int>;

template <class T>
void WriteValue(Writer& writer, const T& value);
template <class T>
void ReadValue(Reader& reader, T& value);

struct FieldWriter {
  Writer& writer;
  template <class T>
  void operator()(std::string_view name, const T& value) {
    writer.Key(name);
    WriteValue(writer, value);
  }
};

struct FieldReader {
  Reader& reader;
  template <class T>
  void operator()(std::string_view name, T& value) {
    if (!reader.EnterField(name)) return;
    ReadValue(reader, value);
    reader.Leave();
  }
};

template <class T>
void WriteValue(Writer& writer, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    writer.Bool(value);
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    writer.Int(value);
  } else if constexpr (std::is_integral_v<T>) {
    writer.UInt(value);
  } else if constexpr (std::is_same_v<T, float>) {
    writer.Float(value);
  } else if constexpr (std::is_same_v<T, double>) {
    writer.Double(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    writer.String(value);
  } else if constexpr (ScopedEnum<T>) {
    writer.Int(static_cast<std::int64_t>(value));
  } else if constexpr (IsVector<T>::value) {
    writer.BeginArray();
    // By value type, so that vector<bool>'s proxies read as bools.
    for (const typename T::value_type& element : value) WriteValue(writer, element);
    writer.EndArray();
  } else if constexpr (IsSharedPtr<T>::value) {
    if (value) {
      WriteValue(writer, *value);
    } else {
      writer.Null();
    }
  } else if constexpr (Record<T>) {
    writer.BeginObject();
    FieldWriter fields{writer};
    // Fields is written once for both directions, so it takes the record as non-const; writing only
    // reads through the references it hands out.
    const_cast<T&>(value).Fields(fields);
    writer.EndObject();
  } else {
    static_assert(kUnsupported<T>, "this type cannot be written as JSON");
  }
}

template <class T>
void ReadValue(Reader& reader, T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    value = reader.Bool();
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    value = static_cast<T>(reader.Int(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  } else if constexpr (std::is_integral_v<T>) {
    value = static_cast<T>(reader.UInt(std::numeric_limits<T>::max()));
  } else if constexpr (std::is_same_v<T, float>) {
    value = reader.Float();
  } else if constexpr (std::is_same_v<T, double>) {
    value = reader.Double();
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = reader.String();
  } else if constexpr (ScopedEnum<T>) {
    using U = std::underlying_type_t<T>;
    value = static_cast<T>(reader.Int(std::numeric_limits<U>::min(), std::numeric_limits<U>::max()));
  } else if constexpr (IsVector<T>::value) {
    const std::size_t size = reader.ArraySize();
    T elements;
    elements.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
      reader.EnterElement(i);
      typename T::value_type element{};
      ReadValue(reader, element);
      elements.push_back(std::move(element));
      reader.Leave();
    }
    value = std::move(elements);
  } else if constexpr (IsSharedPtr<T>::value) {
    if (reader.IsNull()) {
      value.reset();
    } else {
      auto fresh = std::make_shared<typename T::element_type>();
      ReadValue(reader, *fresh);
      value = std::move(fresh);
    }
  } else if constexpr (Record<T>) {
    reader.ExpectObject();
    FieldReader fields{reader};
    value.Fields(fields);
  } else {
    static_assert(kUnsupported<T>, "this type cannot be read from JSON");
  }
}

}  // namespace detail

template <class T>
std::string Write(const T& value) {
  Writer writer;
  detail::WriteValue(writer, value);
  return writer.Take();
}

// Reads over what `value` holds, so fields missing from the text keep their current values. On an error
// `value` is left as it was.
template <class T>
void ReadInto(T& value, std::string_view text, std::string_view source) {
  Reader reader(text, source);
  T updated = value;
  detail::ReadValue(reader, updated);
  value = std::move(updated);
}

template <class T>
T Read(std::string_view text, std::string_view source) {
  Reader reader(text, source);
  T value{};
  detail::ReadValue(reader, value);
  return value;
}

// Lays compact JSON out one item a line, nested items indented by tabs, for files people read and diff.
// Text inside strings is kept as it is.
std::string Indent(std::string_view compact_json);

}  // namespace xh::json
