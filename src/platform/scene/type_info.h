// Components known by name: layouts create them from their class name and bind controls to their fields and
// operations by name. A component type describes itself once:
//
//   static void Describe(TypeBuilder<ContributePanel>& t) {
//     t.Ref("Panel", &ContributePanel::Panel);
//     t.Value("Speed", &ContributePanel::Speed);
//     t.Op("Cancel", &ContributePanel::Cancel);
//   }
#pragma once

#include <charconv>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/template.h"

namespace xh {

/// A failed binding or an unknown name; the layout loader adds the file and line.
class BindError : public std::runtime_error {
 public:
  explicit BindError(const std::string& what) : std::runtime_error(what) {}
};

struct FieldInfo {
  enum class Kind { Ref, List, Value, Template };
  std::string name;
  Kind kind = Kind::Ref;
  bool optional = false;
  std::function<void(Component&, Object&)> bind;           // Ref and List (List appends)
  std::function<void(Component&, std::string_view)> set;   // Value, from a layout attribute
  std::function<void(Component&, Template)> set_template;  // Template
  std::function<std::vector<Object*>(Component&)> read;    // Ref and List: what is bound now
};

struct OpInfo {
  std::string name;
  bool takes_int = false;
  std::function<void(Component&, int)> call;
};

struct TypeInfo {
  std::string name;
  std::function<std::unique_ptr<Component>()> make;
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;

  const FieldInfo* Field(std::string_view n) const;
  const OpInfo* Op(std::string_view n) const;
  /// Makes a component of this type, marked with its type.
  std::unique_ptr<Component> Make() const;
};

class TypeRegistry {
 public:
  static const TypeInfo* Find(std::string_view name);
  static void Add(std::unique_ptr<TypeInfo> type);
  template <class T>
  static void Register(std::string name);
  static std::vector<const TypeInfo*> All();
};

namespace detail {
template <class T>
struct HandleTarget;
template <class T>
struct HandleTarget<Handle<T>> {
  using type = T;
};
template <class T>
T* Resolve(Object& o) {
  if constexpr (std::is_same_v<T, Object>) {
    return &o;
  } else {
    return o.GetComponent<T>();
  }
}
void ParseValue(std::string_view text, bool& out);
void ParseValue(std::string_view text, int& out);
void ParseValue(std::string_view text, float& out);
void ParseValue(std::string_view text, std::string& out);
void ParseValue(std::string_view text, Vec2& out);
void ParseValue(std::string_view text, Color& out);
}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  /// A field that holds one bound object or component: `Handle<Object>` or `Handle<SomeComponent>`.
  template <class M>
  TypeBuilder& Ref(std::string name, M member, bool optional = false) {
    using H = std::remove_reference_t<decltype(std::declval<T&>().*member)>;
    using Target = typename detail::HandleTarget<H>::type;
    FieldInfo f{name, FieldInfo::Kind::Ref, optional, {}, {}, {}, {}};
    f.bind = [member, name](Component& c, Object& o) {
      Target* t = detail::Resolve<Target>(o);
      if (!t) throw BindError("“" + o.name() + "”没有“" + name + "”需要的组件");
      static_cast<T&>(c).*member = Handle<Target>(t);
    };
    f.read = [member](Component& c) -> std::vector<Object*> {
      auto* t = (static_cast<T&>(c).*member).get();
      if constexpr (std::is_same_v<Target, Object>) {
        return t ? std::vector<Object*>{t} : std::vector<Object*>{};
      } else {
        return t ? std::vector<Object*>{&t->object()} : std::vector<Object*>{};
      }
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }
  template <class M>
  TypeBuilder& OptionalRef(std::string name, M member) {
    return Ref(std::move(name), member, true);
  }

  /// A field that holds a list of bound objects or components; each bound control is appended in layout order.
  template <class M>
  TypeBuilder& List(std::string name, M member, bool optional = false) {
    using V = std::remove_reference_t<decltype(std::declval<T&>().*member)>;
    using Target = typename detail::HandleTarget<typename V::value_type>::type;
    FieldInfo f{name, FieldInfo::Kind::List, optional, {}, {}, {}, {}};
    f.bind = [member, name](Component& c, Object& o) {
      Target* t = detail::Resolve<Target>(o);
      if (!t) throw BindError("“" + o.name() + "”没有“" + name + "”需要的组件");
      (static_cast<T&>(c).*member).push_back(Handle<Target>(t));
    };
    f.read = [member](Component& c) {
      std::vector<Object*> out;
      for (auto& h : static_cast<T&>(c).*member) {
        if constexpr (std::is_same_v<Target, Object>) {
          if (h) out.push_back(h.get());
        } else {
          if (h) out.push_back(&h->object());
        }
      }
      return out;
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  /// A plain value set from a layout attribute of the same name (bool, int, float, text, point or colour).
  template <class M>
  TypeBuilder& Value(std::string name, M member) {
    FieldInfo f{name, FieldInfo::Kind::Value, true, {}, {}, {}, {}};
    f.set = [member](Component& c, std::string_view text) { detail::ParseValue(text, static_cast<T&>(c).*member); };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  /// A template: a part of the layout that code copies (`Template` field).
  template <class M>
  TypeBuilder& Tmpl(std::string name, M member, bool optional = false) {
    FieldInfo f{name, FieldInfo::Kind::Template, optional, {}, {}, {}, {}};
    f.set_template = [member](Component& c, Template t) { static_cast<T&>(c).*member = std::move(t); };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  /// An operation that a layout can bind a button to, with no argument or with one whole number.
  template <class R, class C>
  TypeBuilder& Op(std::string name, R (C::*fn)()) {
    info_.ops.push_back({name, false, [fn](Component& c, int) { (static_cast<T&>(c).*fn)(); }});
    return *this;
  }
  template <class R, class C>
  TypeBuilder& Op(std::string name, R (C::*fn)(int)) {
    info_.ops.push_back({name, true, [fn](Component& c, int v) { (static_cast<T&>(c).*fn)(v); }});
    return *this;
  }

 private:
  TypeInfo& info_;
};

template <class T>
void TypeRegistry::Register(std::string name) {
  auto info = std::make_unique<TypeInfo>();
  info->name = std::move(name);
  info->make = [] { return std::make_unique<T>(); };
  TypeBuilder<T> builder(*info);
  T::Describe(builder);
  Add(std::move(info));
}

}  // namespace xh
