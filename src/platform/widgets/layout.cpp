/*
 * Turns layout XML into a tree of objects. Build makes an element's object, its widget parts and
 * its named components, binds and sets their fields, and only then goes on to the children, so a
 * child that looks upwards for a binding finds its ancestors complete. Includes run in the same
 * builder, while each template copy gets a builder of its own that shares the cache. What can be
 * judged only on the finished tree, scroll bars referred to by name and fields left unbound, waits
 * in lists until BuildTree settles it.
 */
#include "platform/widgets/layout.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/animation.h"
#include "platform/scene/collider.h"
#include "platform/scene/template.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/button.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/image.h"
#include "platform/widgets/layout_files.h"
#include "platform/widgets/layout_widgets.h"
#include "platform/widgets/modal.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"

namespace xh {

namespace {

using namespace layout;

// The tags that make an object. Build deals with "include" and "template" before it consults this
// list, and with "clip" while it walks the children.
constexpr const char* kElements[] = {"screen", "object",   "panel", "image", "text", "button", "slider", "scrollbar",
                                     "scroll", "dropdown", "input", "mesh",  "row",  "column", "grid"};

/// A component made by name, with the fields bound to it so far.
struct Made {
  // Owned by its object; this pointer serves only while the tree is being built.
  Component* component;
  const TypeInfo* type;
  std::string where;
  std::map<std::string, std::string, std::less<>> bound;  // field → where it was bound
};

struct IncludeCache {
  // Parsed include files by source name, so a file included many times is read and parsed once per
  // cache.
  std::map<std::string, DocPtr, std::less<>> docs;
  // The merged attributes of elements without include overrides, by node: every copy of a template reads the
  // same ones, and merging them with the theme is most of the cost of a copy. Each entry keeps its document,
  // so that no node of a later document can take a remembered node's address.
  std::map<const void*, std::pair<DocPtr, Attrs>> collected;
};

// Builds one tree. `made_` and `bar_links_` describe that tree alone, so every screen and every
// template copy needs a new builder, whereas the cache can be shared between them.
class Builder {
 public:
  explicit Builder(std::shared_ptr<IncludeCache> cache) : cache_(std::move(cache)) {}

  std::unique_ptr<Object> BuildTree(const DocPtr& doc, pugi::xml_node root) {
    if (std::string_view(root.name()) == "template") Fail(doc->Where(root), "最外层元素不能是 <template>");
    std::unique_ptr<Object> out;
    // The starting file goes on the stack too, so that a file including itself is caught.
    include_stack_.push_back(doc->source());
    Build(doc, root, nullptr, nullptr, &out);
    include_stack_.pop_back();
    // Links wait until the tree is complete because a scroll view may name a bar that comes later
    // in the file.
    for (const ScrollBarLink& link : bar_links_) {
      Object* o = out->name() == link.bar ? out.get() : out->FindDeep(link.bar);
      ScrollBar* bar = o ? o->GetComponent<ScrollBar>() : nullptr;
      if (!bar) Fail(link.where, "找不到名为“" + link.bar + "”的 <scrollbar>");
      link.view->scroll_bar = bar;
    }
    // Must follow the whole build: a component's fields are bound by elements below it as well as
    // by its own.
    CheckUnbound();
    return out;
  }

 private:
  Object* Build(const DocPtr& doc, pugi::xml_node node, Object* parent, const AttrMap* overrides,
                std::unique_ptr<Object>* root_out);
  Object* BuildInclude(const DocPtr& doc, pugi::xml_node node, Object* parent, const AttrMap* overrides,
                       std::unique_ptr<Object>* root_out);
  void BuildTemplate(const DocPtr& doc, pugi::xml_node node, Object* parent);
  Attrs Collect(const std::string& tag, const DocPtr& doc, pugi::xml_node node, const AttrMap* overrides);
  void MakeComponents(Object& o, Attrs& a, const std::string& where);
  void Bind(Object& o, const Element& e, Attrs& a);
  void SetValueFields(Object& o, Attrs& a);
  void CheckUnbound() const;

  struct Found {
    Component* component = nullptr;
    const TypeInfo* type = nullptr;
  };
  Found FindBinding(Object* start, std::string_view type, std::string_view name, const std::string& where) const;
  void MarkBound(Component* c, const std::string& field, const std::string& where);

  std::shared_ptr<IncludeCache> cache_;
  std::vector<std::string> include_stack_;
  std::vector<Made> made_;
  std::vector<ScrollBarLink> bar_links_;
};

Attrs Builder::Collect(const std::string& tag, const DocPtr& doc, pugi::xml_node node, const AttrMap* overrides) {
  // Overrides differ from one include to the next, so only a node without them has a result worth
  // remembering.
  if (!overrides)
    if (auto it = cache_->collected.find(node.internal_object()); it != cache_->collected.end())
      return it->second.second;
  Attrs merged = MergeAttrs(tag, *doc, node, overrides);
  // The cache takes its copy before the caller marks attributes as used. If the marks were shared,
  // the next copy of a template would skip those attributes in SetValueFields.
  if (!overrides) cache_->collected.emplace(node.internal_object(), std::pair{doc, merged});
  return merged;
}

void Builder::MakeComponents(Object& o, Attrs& a, const std::string& where) {
  const Attr* list = a.Get("component");
  if (!list) return;
  for (const std::string& name : Words(list->value)) {
    const TypeInfo* type = TypeRegistry::Find(name);
    if (!type) Fail(list->where, "未知的组件类型“" + name + "”");
    Component* c = o.Attach(type->Make(), false);
    made_.push_back({c, type, where, {}});
  }
}

// Looks on the element itself, then on each ancestor in turn, and the nearest component with a
// matching field or operation wins. Siblings and children are not searched. An empty type matches
// any component that has type information.
Builder::Found Builder::FindBinding(Object* start, std::string_view type, std::string_view name,
                                    const std::string& where) const {
  bool type_seen = false;
  for (Object* o = start; o; o = o->parent()) {
    for (auto& c : o->components()) {
      const TypeInfo* t = c->Type();
      if (!t || (!type.empty() && t->name != type)) continue;
      // Tells the two errors apart: no component of that type at all, or one that lacks the name.
      type_seen = true;
      if (t->Field(name) || t->Op(name)) return {c.get(), t};
    }
  }
  if (!type.empty() && !type_seen) Fail(where, "本元素和上层元素上都没有组件“" + std::string(type) + "”");
  const std::string full = type.empty() ? std::string(name) : std::string(type) + "." + std::string(name);
  Fail(where, "未知的绑定名“" + full + "”：本元素和上层元素的组件都没有这个字段或操作");
}

void Builder::MarkBound(Component* c, const std::string& field, const std::string& where) {
  // Only components made through the "component" attribute are in `made_`. For one that a widget
  // brought along, nothing is recorded, and CheckUnbound does not ask for its fields.
  for (Made& m : made_)
    if (m.component == c) m.bound.emplace(field, where);
}

void Builder::Bind(Object& o, const Element& e, Attrs& a) {
  const Attr* attr = a.Get("bind");
  if (!attr) return;
  const std::string& where = attr->where;
  for (const std::string& token : Words(attr->value)) {
    // "Name", "Type.Name", "Op(3)" or "Type.Op(3)".
    std::string_view t = token, type;
    bool has_arg = false;
    int arg = 0;
    if (const size_t open = t.find('('); open != std::string_view::npos) {
      const std::string_view inside = t.substr(open + 1);
      // The number must end right before a closing bracket: "Op(5)" passes, while "Op()", "Op(5x)"
      // and "Op(5" fail.
      const auto r = std::from_chars(inside.data(), inside.data() + inside.size(), arg);
      if (t.back() != ')' || r.ec != std::errc() || r.ptr != inside.data() + inside.size() - 1)
        Fail(where, "绑定“" + token + "”的参数应为一个整数，如 ShowPanel(5)");
      has_arg = true;
      t = t.substr(0, open);
    }
    // The argument is already cut off, so "Type.Op(3)" splits here into the type "Type" and the
    // name "Op", with 3 kept in `arg`.
    if (const size_t dot = t.find('.'); dot != std::string_view::npos) {
      type = t.substr(0, dot);
      t = t.substr(dot + 1);
    }
    const std::string name(t);
    if (name.empty()) Fail(where, "空的绑定名“" + token + "”");
    const Found f = FindBinding(&o, type, name, where);
    const std::string full = f.type->name + "." + name;

    if (const FieldInfo* field = f.type->Field(name)) {
      if (has_arg) Fail(where, "字段“" + full + "”不带参数");
      switch (field->kind) {
        case FieldInfo::Kind::Value:
          Fail(where, "“" + full + "”是数值字段，请在组件所在的元素上写成属性");
        case FieldInfo::Kind::Template:
          Fail(where, "“" + full + "”是模板字段，只能绑定 <template>");
        case FieldInfo::Kind::Ref:
          // A Ref field holds one element, so a second binding is an error that names the place of
          // the first. A List field skips this check and may be bound many times.
          for (const Made& m : made_)
            if (m.component == f.component)
              if (auto b = m.bound.find(name); b != m.bound.end())
                Fail(where, "字段“" + full + "”已在 " + b->second + " 绑定过");
          [[fallthrough]];
        case FieldInfo::Kind::List:
          try {
            field->bind(*f.component, o);
          } catch (const BindError& err) {
            // A Text field bound to a button or a field gets its label.
            bool done = false;
            if (e.label) {
              try {
                field->bind(*f.component, *e.label);
                done = true;
              } catch (const BindError&) {
              }
            }
            // When the label fails as well, the message reports why the element itself was
            // refused.
            if (!done) Fail(where, "绑定“" + full + "”失败：" + err.what());
          }
          MarkBound(f.component, name, where);
          break;
      }
      continue;
    }

    const OpInfo* op = f.type->Op(name);
    if (op->takes_int && !has_arg) Fail(where, "操作“" + full + "”需要一个整数参数，写作 " + name + "(1)");
    if (!op->takes_int && has_arg) Fail(where, "操作“" + full + "”不带参数");
    // The button may come from the element's tag or from its "component" attribute; both are in
    // place before Bind runs.
    auto* button = o.GetComponent<Button>();
    if (!button) Fail(where, "操作“" + full + "”只能绑定到按钮，<" + a.tag() + "> 不是按钮");
    auto* binding = Add<OpBinding>(o);
    binding->owner = f.component;
    binding->op = name;
    binding->arg = arg;
    binding->has_arg = has_arg;
    // The click goes through a handle, so it does nothing once the binding is gone.
    button->onClick.Add(
        [h = Handle<OpBinding>(binding)] {
          if (h) h->Call();
        },
        binding);
  }
}

void Builder::SetValueFields(Object& o, Attrs& a) {
  for (auto& [name, attr] : a.all()) {
    // Runs after every other step has taken the attributes it knows. Whatever is still unused must
    // name a value field of a component on this object, so a misspelt attribute fails the load
    // instead of being ignored.
    if (attr.used) continue;
    bool done = false;
    for (auto& c : o.components()) {
      const TypeInfo* t = c->Type();
      const FieldInfo* f = t ? t->Field(name) : nullptr;
      if (!f) continue;
      // The first component that has the name decides: a field of another kind is an error, even
      // if a later component has a value field so called.
      if (f->kind != FieldInfo::Kind::Value)
        Fail(attr.where,
             "“" + t->name + "." + name + "”要绑定，不能写成属性：请在要绑定的元素上写 bind=\"" + name + "\"");
      try {
        // A setter refuses a bad value by throwing; the error is raised again with the attribute's
        // place, name and value.
        f->set(*c, attr.value);
      } catch (const std::exception& err) {
        Fail(attr.where, "属性“" + name + "”的值“" + attr.value + "”无效：" + err.what());
      }
      done = true;
      break;
    }
    if (!done) Fail(attr.where, "未知的属性“" + name + "”（<" + a.tag() + ">）");
    attr.used = true;
  }
}

// Builds the root of another file in place of the <include> element. Attributes other than "file"
// are handed on as overrides for that root, so one file can be included with different names or
// sizes.
Object* Builder::BuildInclude(const DocPtr& doc, pugi::xml_node node, Object* parent, const AttrMap* overrides,
                              std::unique_ptr<Object>* root_out) {
  const std::string where = doc->Where(node);
  std::string file;
  AttrMap merged;
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
    if (std::string_view(a.name()) == "file") {
      file = a.value();
    } else {
      merged[a.name()] = Attr{a.value(), where, true, false};
    }
  }
  // Overrides from an outer include are written last and win: if the outer one says width 300 and
  // this one 200, the root gets 300.
  if (overrides)
    for (auto& [k, v] : *overrides) merged[k] = v;
  if (file.empty()) Fail(where, "<include> 需要 file 属性");
  // An include names a file below the layouts folder, never one elsewhere on the disk.
  const std::filesystem::path below(file);
  // Any ".." part is refused, even in a path such as a/../b.xml that would end up inside the
  // folder.
  if (below.has_root_path() || std::ranges::any_of(below, [](const auto& part) { return part == ".."; }))
    Fail(where, "包含的文件“" + file + "”不在界面文件夹里");
  if (node.first_child()) Fail(where, "<include> 不能有子元素");

  const std::string source = SourceName(file);
  // The stack holds only the files now being built, from the outermost inwards. A file that
  // includes the same one twice side by side passes; A including B including A fails.
  if (std::find(include_stack_.begin(), include_stack_.end(), source) != include_stack_.end())
    Fail(where, "循环包含“" + file + "”");
  DocPtr inc;
  if (auto it = cache_->docs.find(source); it != cache_->docs.end()) {
    inc = it->second;
  } else {
    const auto text = ReadFile(settings().folder / file);
    if (!text) Fail(where, "找不到包含的文件“" + source + "”");
    inc = Parse(*text, source);
    cache_->docs.emplace(source, inc);
  }
  include_stack_.push_back(source);
  // `root_out` is passed on because an <include> may itself be the outermost element of a file.
  Object* o = Build(inc, inc->Root(), parent, &merged, root_out);
  include_stack_.pop_back();
  return o;
}

// Adds no object to the tree. It gives a component's template field a recipe from which copies are
// built later.
void Builder::BuildTemplate(const DocPtr& doc, pugi::xml_node node, Object* parent) {
  const std::string where = doc->Where(node);
  std::string name, bind;
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
    const std::string_view n = a.name();
    if (n == "name") {
      name = a.value();
    } else if (n == "bind") {
      bind = TrimBlanks(a.value());
    } else {
      Fail(where, "未知的属性“" + std::string(n) + "”（<template>）");
    }
  }
  pugi::xml_node body;
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_element) {
      if (body) Fail(doc->Where(c), "<template> 只能有一个子元素");
      body = c;
    } else if ((c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) && !TrimBlanks(c.value()).empty()) {
      Fail(where, "<template> 不能含文字");
    }
  }
  if (!body) Fail(where, "<template> 需要一个子元素");
  if (bind.empty()) Fail(where, "<template> 需要 bind 属性，指明它交给哪个组件的模板字段");
  // Without a name of its own the template takes the "name" attribute of its body, or failing that
  // the body's tag.
  if (name.empty()) name = body.attribute("name") ? body.attribute("name").value() : body.name();

  std::string_view field_name = bind, type;
  if (const size_t dot = field_name.find('.'); dot != std::string_view::npos) {
    type = field_name.substr(0, dot);
    field_name = field_name.substr(dot + 1);
  }
  // A <template> has no object, so the search starts at the element that contains it.
  const Found f = FindBinding(parent, type, field_name, where);
  const FieldInfo* field = f.type->Field(field_name);
  if (!field || field->kind != FieldInfo::Kind::Template)
    Fail(where, "“" + f.type->name + "." + std::string(field_name) + "”不是模板字段");

  // Each copy is built afresh from the same part of the file, its bindings resolved inside the copy.
  Template t(name, [doc, body, cache = cache_]() {
    // A pugixml node does not own its document, so the captured `doc` keeps `body` valid after the
    // load is over. A new builder for each copy keeps one copy's bindings from counting for
    // another.
    Builder b(cache);
    return b.BuildTree(doc, body);
  });
  // Built once now, so that a fault in the template fails the load rather than a later copy.
  Builder check(cache_);
  // Templates nested through includes are checked in turn, each by a new builder. Handing the
  // stack on lets files that include each other from inside their templates be caught as a loop;
  // otherwise the checks would never end.
  check.include_stack_ = include_stack_;
  check.BuildTree(doc, body);

  field->set_template(*f.component, std::move(t));
  // Counts the template field as bound, or CheckUnbound would report it as missing.
  MarkBound(f.component, std::string(field_name), where);
}

Object* Builder::Build(const DocPtr& doc, pugi::xml_node node, Object* parent, const AttrMap* overrides,
                       std::unique_ptr<Object>* root_out) {
  const std::string tag = node.name();
  const std::string where = doc->Where(node);
  if (tag == "include") return BuildInclude(doc, node, parent, overrides, root_out);
  if (tag == "template") {
    // Overrides are present only when the node is the root of an included file.
    if (overrides) Fail(where, "<include> 的文件最外层不能是 <template>");
    BuildTemplate(doc, node, parent);
    return nullptr;
  }
  if (std::find_if(std::begin(kElements), std::end(kElements), [&](const char* k) { return tag == k; }) ==
      std::end(kElements))
    Fail(where, "未知的元素 <" + tag + ">");

  Attrs a = Collect(tag, doc, node, overrides);
  // The tag is the default name; BuildScreen relies on this to recognise a root that was given no
  // name.
  const std::string* name_attr = a.Str("name");
  const std::string name = name_attr ? *name_attr : tag;

  // Objects go under the parent, or become the root.
  const auto place = [&](std::unique_ptr<Object> obj, Object* under) {
    Object* raw = obj.get();
    if (under) {
      under->AddChild(std::move(obj));
    } else {
      *root_out = std::move(obj);
    }
    return raw;
  };

  Object* host = parent;
  ModalBlocker* blocker = nullptr;
  if (a.Bool("modal", false)) {
    // A modal element becomes two objects: a blocker stretched over the parent, and the element
    // itself inside it. If the element is the root, the blocker becomes the root of the tree.
    Object* back = place(std::make_unique<Object>(name + "Blocker"), parent);
    back->SetPlacement(StretchPlacement());
    blocker = Add<ModalBlocker>(*back);
    host = back;
  }
  Object* o = place(std::make_unique<Object>(name), host);
  if (blocker) blocker->dialog = o;
  // Hidden before anything is attached, so that no component sees itself shown first.
  if (!a.Bool("shown", true)) o->SetShown(false);
  if (const std::string* t = a.Str("tag")) o->SetTag(*t);
  ApplyPlacement(*o, a);

  const std::string text = ElementText(node);
  const Element e = MakeWidgets(*o, a, text, bar_links_);
  if (!text.empty() && !e.takes_text) Fail(where, "<" + tag + "> 不能含文字");
  MakeCollider(*o, a);
  // The order matters. Bind needs the button from MakeWidgets and the components named on this
  // very element, and SetValueFields comes last because it treats every attribute still unused as
  // a component field.
  MakeComponents(*o, a, where);
  Bind(*o, e, a);
  SetValueFields(*o, a);

  // Some widgets name an inner object to hold their children. A <clip> still applies to the
  // element's own object.
  Object* inner = e.inner ? e.inner : o;
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    if (std::string_view(c.name()) == "clip") {
      MakeClip(*doc, c, *o);
    } else {
      Build(doc, c, inner, nullptr, nullptr);
    }
  }
  return o;
}

void Builder::CheckUnbound() const {
  std::string errors;
  for (const Made& m : made_) {
    for (const FieldInfo& f : m.type->fields) {
      // Only Ref and Template fields that are not optional must be bound; value and list fields
      // may be left out.
      if (f.optional || (f.kind != FieldInfo::Kind::Ref && f.kind != FieldInfo::Kind::Template)) continue;
      if (m.bound.contains(f.name)) continue;
      if (!errors.empty()) errors += '\n';
      errors += m.where + ": " + m.type->name + " 的字段“" + f.name + "”没有绑定";
    }
  }
  // All missing bindings are gathered, one to a line, so that a single load shows every one of
  // them.
  if (!errors.empty()) throw LayoutError(errors);
}

void EnsureReady() {
  Layouts::RegisterWidgets();
  // The theme is loaded here only if that has not happened yet, whereas SetFolder loads it on
  // every call.
  if (!settings().theme_loaded) LoadTheme();
}

// Registers a type under a name with no fields or operations. "component" can then create it by
// name, but there is nothing on it to bind or to set as an attribute.
template <class T>
void RegisterPlain(const char* name) {
  // A name already taken is left as it is, so repeated calls change nothing and an earlier, fuller
  // registration stays.
  if (TypeRegistry::Find(name)) return;
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->make = [] { return std::make_unique<T>(); };
  TypeRegistry::Add(std::move(info));
}

}  // namespace

void Layouts::SetFolder(std::filesystem::path folder) {
  Settings& s = settings();
  s.folder = std::move(folder);
  RegisterWidgets();
  LoadTheme();
}

const std::filesystem::path& Layouts::Folder() { return settings().folder; }

std::unique_ptr<Object> Layouts::BuildScreen(std::string_view name) {
  EnsureReady();
  // BuildScreen("shop") reads screens/shop.xml below the layouts folder.
  const std::filesystem::path relative = std::filesystem::path("screens") / (std::string(name) + ".xml");
  const std::string source = SourceName(relative);
  const auto text = ReadFile(settings().folder / relative);
  if (!text) throw LayoutError(source + ": 找不到界面文件");
  const DocPtr doc = Parse(*text, source);
  // The cache is new for each screen, so included files are read from disk again at the next
  // build. The screen's templates keep sharing this one for as long as they live.
  Builder b(std::make_shared<IncludeCache>());
  auto root = b.BuildTree(doc, doc->Root());
  // A root still called "screen", the default taken from its tag, is renamed after the file; a
  // name set in the layout stays.
  if (root->name() == "screen") root->SetName(std::string(name));
  return root;
}

std::unique_ptr<Object> Layouts::BuildText(std::string_view xml, std::string_view source) {
  EnsureReady();
  // `source` labels the text in error messages and stands on the include stack. Included files are
  // still read from the layouts folder.
  const DocPtr doc = Parse(xml, std::string(source));
  Builder b(std::make_shared<IncludeCache>());
  return b.BuildTree(doc, doc->Root());
}

void Layouts::RegisterWidgets() {
  RegisterPlain<Image>("Image");
  RegisterPlain<Text>("Text");
  RegisterPlain<PanelFrame>("PanelFrame");
  RegisterPlain<MeshGraphic>("MeshGraphic");
  RegisterPlain<Button>("Button");
  RegisterPlain<Container>("Container");
  RegisterPlain<Collider>("Collider");
  RegisterPlain<Animator>("Animator");
}

}  // namespace xh
