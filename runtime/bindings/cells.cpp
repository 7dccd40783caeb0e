#include "runtime/bindings/cells.hpp"

#include <algorithm>
#include <cstring>

#include "runtime/bindings/contexts.hpp"
#include "runtime/effects/particles.hpp"
#include "runtime/instance/state_driver.hpp"
#include "runtime/registry/registry.hpp"
#include "runtime/states/states.hpp"
#include "runtime/values/dump.hpp"
#include "runtime/values/record.hpp"

namespace ui::bindings_detail {

namespace {
// A passing write: the readers of `at` hear of a change, and the tree holds nothing for long.
void pass_by(DataTree& tree, const Path& at) {
  tree.set(at, Value(true));
  tree.erase(at);
}
}  // namespace

class Slots::Handle final : public DataView {
 public:
  // Returns whether the handle now stands for other data. Views are told apart by where they
  // stand in `data` (its worlds' components).
  bool point_at(const ClientData& data, const DataView* view) {
    Anchor next;
    const DataNode* node = view ? view->as_data_node() : nullptr;
    if (node) {
      next.tree = &node->tree();
      pack_path(next.path, *node);
      find_owner(data, next);
    } else {
      next.direct = view;
    }
    const bool changed = !(next == anchor_);
    anchor_ = std::move(next);
    // The node is where the path leads while its tree keeps this shape.
    found_ = node;
    found_stamp_ = node ? node->tree().stamp() : 0;
    return changed;
  }

  Datum member(std::string_view name, ReadRecorder* rec) const override {
    const DataView* t = target();
    return t ? t->member(name, rec) : Datum();
  }
  Datum element(const Value& key, ReadRecorder* rec, std::string& fault) const override {
    const DataView* t = target();
    return t ? t->element(key, rec, fault) : Datum();
  }
  Value snapshot(ReadRecorder* rec) const override {
    const DataView* t = target();
    return t ? t->snapshot(rec) : Value();
  }
  bool is_list() const override {
    const DataView* t = target();
    return t && t->is_list();
  }
  void each(const std::function<void(const Value&, const Datum&)>& fn,
            ReadRecorder* rec) const override {
    if (const DataView* t = target()) t->each(fn, rec);
  }
  void touch(ReadRecorder* rec) const override {
    if (const DataView* t = target()) t->touch(rec);
  }

 private:
  // Where the data is: a node by path in a tree, or a view that lives as long as the cell. A
  // world component's tree goes with its entity, so that one is found again through its world
  // on every read; `tree` then only tells a replaced component from the one pointed at.
  // The entity and component type of a world component (out of line: most data is not one).
  struct Owner {
    const World* world = nullptr;
    EntityId entity = 0;
    std::string type;
    bool operator==(const Owner&) const = default;
  };
  struct Anchor {
    const DataView* direct = nullptr;
    const DataTree* tree = nullptr;
    std::shared_ptr<const Owner> owner;
    std::string path;  // packed by `pack_path`
    bool operator==(const Anchor& o) const {
      return direct == o.direct && tree == o.tree && path == o.path &&
             (owner == o.owner || (owner && o.owner && *owner == *o.owner));
    }
  };

  void find_owner(const ClientData& data, Anchor& a) const {
    // A cell handed the same component again (every update of a group) needs no search.
    if (const Owner* o = anchor_.owner.get();
        o && o->world->find_component(o->entity, o->type) == a.tree) {
      a.owner = anchor_.owner;
      return;
    }
    for (std::string_view name : ClientData::kWorldNames) {
      const World* w = data.find_world(name);
      if (!w) continue;
      if (auto owner = w->owner_of(*a.tree)) {
        a.owner = std::make_shared<const Owner>(Owner{w, owner->entity, std::move(owner->type)});
        return;
      }
    }
  }

  // A node's path from its tree's root in one text, each segment after its length (one byte
  // below 255, else 255 and eight), so that a key holding any character keeps its place and
  // a short path (a list's element) fits in the text itself.
  static void pack_path(std::string& out, const DataNode& n) {
    const DataNode* parent = n.parent();
    if (!parent) return;
    pack_path(out, *parent);
    const std::string position = parent->is_list() ? std::to_string(n.position()) : std::string();
    const std::string_view segment = parent->is_list() ? std::string_view(position) : n.key();
    if (segment.size() < 255) {
      out += static_cast<char>(segment.size());
    } else {
      out += static_cast<char>(255);
      const std::uint64_t size = segment.size();
      out.append(reinterpret_cast<const char*>(&size), sizeof size);
    }
    out += segment;
  }

  static const DataNode* find_packed(const DataTree& t, std::string_view path) {
    const DataNode* n = &t.root();
    while (n && !path.empty()) {
      std::uint64_t size = static_cast<unsigned char>(path[0]);
      path.remove_prefix(1);
      if (size == 255) {
        std::memcpy(&size, path.data(), sizeof size);
        path.remove_prefix(sizeof size);
      }
      n = n->find(path.substr(0, size));
      path.remove_prefix(size);
    }
    return n;
  }

  const DataView* target() const {
    if (anchor_.direct) return anchor_.direct;
    const Owner* o = anchor_.owner.get();
    const DataTree* t = o ? o->world->find_component(o->entity, o->type) : anchor_.tree;
    if (!t) return nullptr;
    // Found again only after the tree changed shape (or another component took the place).
    if (found_stamp_ != t->stamp()) {
      found_ = find_packed(*t, anchor_.path);
      found_stamp_ = t->stamp();
    }
    return found_;
  }

  Anchor anchor_;
  mutable const DataNode* found_ = nullptr;
  mutable std::uint64_t found_stamp_ = 0;  // the shape `found_` was found under; 0: none
};

Slots::Slots(std::shared_ptr<SlotBoard> board) : board_(std::move(board)) {}

Slots::~Slots() = default;

DataTree& Slots::own() {
  if (!own_) own_ = std::make_unique<DataTree>(board_->tree.name());
  return *own_;
}

void Slots::announce(std::uint32_t slot) {
  pass_by(board_->tree, Path{std::string(SlotPlace(slot))});
}

ContextEntry* Slots::entry_on(Control& root, std::string_view name) const {
  if (own_)
    if (ContextEntry* e = root.own_context(name, own_.get())) return e;
  return root.own_context(name, &board_->tree);
}

Datum Slots::through_handle(const std::string& name, const Datum& d, bool& changed) {
  auto it = std::find_if(handles_.begin(), handles_.end(),
                         [&](const auto& h) { return h.first == std::string_view(name); });
  if (it == handles_.end()) {
    handles_.emplace_back(name, std::make_unique<Handle>());
    it = handles_.end() - 1;
  }
  changed = it->second->point_at(board_->data, d.view);
  return Datum(static_cast<const DataView&>(*it->second));
}

ContextEntry Slots::entry(std::string name, const Datum& first) {
  return make_entry(std::move(name), first, false);
}

ContextEntry Slots::make_entry(std::string name, const Datum& first, bool read_before) {
  ContextEntry e;
  e.name = std::move(name);
  e.kind = ContextEntry::Kind::Plain;
  bool changed = false;
  // A first value stays in the entry, its readers waiting at its slot, until another is handed
  // over (most never change, and a tree costs a long list more than the value), unless the name
  // may have been read before: those readers are told through the instance's tree.
  if (read_before) {
    e.tree = &own();
    if (first.view)
      e.plain = through_handle(e.name, first, changed);
    else
      own_->set(Path{e.name}, first.value);
    return e;
  }
  e.tree = &board_->tree;
  // 0 is no slot: a board that handed out every other number starts again past it.
  if (++board_->last == 0) ++board_->last;
  e.slot = board_->last;
  e.plain = first.view ? through_handle(e.name, first, changed) : first;
  return e;
}

ContextEntry Slots::open_entry() {
  ContextEntry e;
  e.kind = ContextEntry::Kind::Open;
  e.tree = &own();
  return e;
}

void Slots::hand_over(Control& root, const std::string& name, const Datum& d) {
  ContextEntry* e = entry_on(root, name);
  if (!e) {
    root.add_context(make_entry(name, d, true));
    return;
  }
  const Path at{name};
  if (!d.view) {
    // The first value, unchanged, stays where it is.
    if (!e->plain.view && e->plain.value == d.value && (e->slot || !own_->root().find(name)))
      return;
    // Plain values live in the instance's tree, which announces only the leaves that really
    // changed; the readers of the entry's first value hear of the first one at its slot.
    e->plain = Datum();
    own().set(at, d.value);
    if (e->slot) {
      e->tree = own_.get();
      announce(std::exchange(e->slot, 0));
    }
    return;
  }
  bool changed = false;
  e->plain = through_handle(name, d, changed);
  // The entry carries the handle; a passing write tells the readers that it moved.
  if (e->slot) {
    if (changed) announce(e->slot);
  } else if (!own_->erase(at) && changed) {
    pass_by(*own_, at);
  }
}

std::string describe(const Control& c, std::size_t component) {
  const std::string path = c.path();
  return std::string(c.component(component).kind_name()) + " on \"" +
         (path.empty() ? c.instance_root().prototype_key() : path) + "\"";
}

std::unique_ptr<Control> make_instance(UiRuntime& rt, Control& parent, std::string_view key,
                                       std::vector<ContextEntry> passed, std::size_t component) {
  if (!has_prototype(key)) {
    rt.diagnostics().add(
        describe(parent, component),
        "no prototype is registered under the key \"" + std::string(key) + "\"; no child is made");
    return nullptr;
  }
  try {
    return rt.instantiate(key, &parent, parent.instance_root().owner_state(), std::move(passed));
  } catch (const std::exception& e) {
    rt.diagnostics().add(describe(parent, component), "the prototype \"" + std::string(key) +
                                                          "\" cannot be instantiated: " + e.what());
    return nullptr;
  }
}

Value live_form(const Value& expression) {
  if (!expression.is_expr_object()) return expression;
  const Expression& e = expression.expression();
  return Value::binding(e.text, BindingMode::Live, e.site);
}

std::string prototype_key_of(const Value& v, std::string& fault) {
  if (v.is_proto_ref() || v.is_text()) return v.text();
  if (!v.is_absent())
    fault = "yields " + dump_scalar(v) + ", which is neither a prototype reference nor a key";
  return {};
}

Datum read_path(const Datum& item, const Value& path, ReadRecorder* rec) {
  std::vector<std::string> names;
  if (path.is_text()) {
    names.push_back(path.text());
  } else if (path.is_record()) {
    for (const Value& p : path.record().positional())
      if (p.is_text()) names.push_back(p.text());
  }
  Datum d = item;
  for (const std::string& n : names) {
    if (d.view) {
      d = d.view->member(n, rec);
    } else if (d.value.is_record()) {
      d = Datum(d.value.record().get(n));
    } else {
      return Datum();
    }
  }
  return d;
}

void place_cells(UiRuntime& rt, Control& c, const std::vector<Cell*>& order) {
  const auto& kids = c.children();
  bool in_place = kids.size() >= order.size();
  for (std::size_t k = 0; in_place && k < order.size(); ++k)
    in_place = order[k]->live == kids[kids.size() - order.size() + k].get();
  if (in_place) return;
  std::vector<Cell*> live;
  std::vector<Control*> controls;
  for (Cell* cell : order)
    if (cell->live) {
      live.push_back(cell);
      controls.push_back(cell->live);
    }
  auto released = rt.release_children(c, controls);
  for (std::size_t k = 0; k < live.size(); ++k) {
    live[k]->spare = std::move(released[k]);
    live[k]->live = nullptr;
  }
  for (Cell* cell : order) cell->live = &rt.adopt(c, std::move(cell->spare));
}

void discard(UiRuntime& rt, Cell& cell) {
  if (cell.live) {
    rt.remove(*cell.live);
    cell.live = nullptr;
  }
  if (cell.spare) rt.destroy(std::move(cell.spare));
}

void replay_states_of(UiRuntime& rt, Control& c) {
  for (std::size_t k = 0; k < c.component_count(); ++k) {
    if (c.component(k).kind_name() != "StateReplay") continue;
    const Value holder = rt.field(c, k, "holder");
    const Value previous = rt.field(c, k, "previous");
    const Value state = rt.field(c, k, "state");
    if (!previous.is_text() || !state.is_text()) continue;
    StateDriver* driver = nullptr;
    for (std::size_t j = 0; j < c.component_count() && !driver; ++j) {
      auto* d = dynamic_cast<StateDriver*>(c.state(j));
      if (!d) continue;
      if (holder.is_text() ? d->holder_name() == holder.text() : d->declares_state(state.text()))
        driver = d;
    }
    if (driver) {
      driver->replay(rt, c, previous.text(), state.text());
    } else if (c.find_component("StateHolder")) {
      // Holders that take no driving play again from their assumed previous state.
      replay_states(rt, c);
    } else {
      rt.diagnostics().add(describe(c, k),
                           "no state holder on the control " +
                               (holder.is_text() ? "named \"" + holder.text() + "\""
                                                 : "with the state \"" + state.text() + "\"") +
                               " to replay");
    }
  }
  for (const auto& child : c.children())
    if (!child->is_prototype_root()) replay_states_of(rt, *child);
}

void reset_particles_of(UiRuntime& rt, Control& root) {
  if (root.find_component("ParticleReset")) effects::restart_particles(rt, root);
}

void discard(UiRuntime& rt, Control& parent, std::vector<std::unique_ptr<Cell>>& cells) {
  std::vector<Control*> live;
  for (auto& cell : cells) {
    if (cell->live) live.push_back(std::exchange(cell->live, nullptr));
    if (cell->spare) rt.destroy(std::move(cell->spare));
  }
  rt.remove_children(parent, live);
  cells.clear();
}

}  // namespace ui::bindings_detail

namespace ui {

std::size_t spare_cells(const Control& c) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < c.component_count(); ++i)
    if (const auto* k = dynamic_cast<const bindings_detail::KeepsSpares*>(c.state(i)))
      n += k->spare_count();
  return n;
}

}  // namespace ui
