/*
 * Turns declaration nodes into shared templates, kept by node identity. A request takes the
 * cache's lock and, on a miss, reads the control's name and then walks its entries, flattening
 * nested lists. Each child control goes back through the same cache, so a whole subtree is read
 * before its root is stored. A bad declaration throws out of the request: the control being read
 * is not stored, while children already finished stay cached.
 */
#include "runtime/instance/template.hpp"

#include "runtime/values/dump.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

namespace {

std::string where(const Node& n) {
  return n.trace().empty() ? std::string() : " (declared at " + format_trace(n.trace()) + ")";
}

// Walks depth first, so parts keep their written order however deeply they are nested. The caller
// sets the component's own named entries beforehand, so a fragment's size of 2 replaces a size of
// 1 written on the component itself.
void read_fragment(const Record& r, ComponentTemplate& out) {
  for (const auto& [k, v] : r.named()) out.fields.set(k, v);
  for (const Value& v : r.positional()) {
    if (v.is_record())
      read_fragment(v.record(), out);
    else
      out.parts.push_back(v);
  }
}

}  // namespace

const ComponentTemplate* ControlTemplate::find(std::string_view kind_name) const {
  for (const ComponentTemplate& c : components)
    if (c.kind->name == kind_name) return &c;
  return nullptr;
}

ComponentTemplate read_component(const Node& component) {
  ComponentTemplate out{component, &component.kind(), {}, {}};
  for (const auto& [k, v] : component.data().named()) out.fields.set(k, v);
  for (const Value& v : component.positional()) {
    if (v.is_record())
      read_fragment(v.record(), out);
    else
      out.parts.push_back(v);
  }
  return out;
}

std::shared_ptr<const ControlTemplate> TemplateCache::get(const Node& control) {
  // Held through the whole read, which calls back here for each child on the same thread: the
  // mutex must stay recursive, or the first nested control would deadlock.
  std::lock_guard lock(mutex_);
  auto it = templates_.find(control.identity());
  if (it != templates_.end()) return it->second;
  auto t = read(control);
  // Inserts afresh rather than through the iterator, since reading the children may have added
  // entries and rehashed the map.
  templates_.emplace(control.identity(), t);
  return t;
}

std::size_t TemplateCache::size() const {
  std::lock_guard lock(mutex_);
  return templates_.size();
}

std::shared_ptr<const ControlTemplate> TemplateCache::read(const Node& control) {
  if (!control.is_control())
    throw DeclarationError("a " + std::string(control.kind().name) +
                           " node stands where a control is expected" + where(control));
  const auto& pos = control.positional();
  if (pos.empty() || !pos[0].is_node() || pos[0].node().kind().name != "Control")
    throw DeclarationError("control without its control component" + where(control));
  auto t = std::make_shared<ControlTemplate>(ControlTemplate{control, {}, {}, {}, {}, 0});
  const Value& name = control.get("name");
  if (name.is_text()) {
    t->name = name.text();
  } else if (present(name)) {
    throw DeclarationError("control name must be a text, not " + dump_scalar(name) +
                           where(control));
  }
  // Starts at 1 because entry 0 is the control component checked above; a nested list has none, so
  // its walk starts at 0.
  read_entries(control.data(), 1, *t, control);
  return t;
}

void TemplateCache::read_entries(const Record& entries, std::size_t first, ControlTemplate& out,
                                 const Node& owner) {
  const auto& pos = entries.positional();
  for (std::size_t i = first; i < pos.size(); ++i) {
    const Value& v = pos[i];
    if (v.is_record()) {
      read_entries(v.record(), 0, out, owner);
    } else if (v.is_node()) {
      const Node n = v.node();
      switch (n.kind().category) {
        case NodeCategory::Control:
          // A node listed twice adds two children that point to one template.
          out.children.push_back(get(n));
          break;
        case NodeCategory::Component:
          out.components.push_back(read_component(n));
          break;
        default:
          throw DeclarationError("a " + std::string(n.kind().name) +
                                 " stands among a control's entries" + where(owner));
      }
    } else if (v.is_flag() && !v.flag()) {
      // No builder produces one; a hand-written false among children is dropped.
      if (diagnostics_)
        diagnostics_->add("control \"" + out.name + "\"",
                          "false among a control's entries is ignored" + where(owner));
    } else {
      throw DeclarationError("a " + std::string(kind_name(v.kind())) + " (" + dump_scalar(v) +
                             ") stands among the entries of control \"" + out.name + "\"" +
                             where(owner));
    }
  }
}

}  // namespace ui
