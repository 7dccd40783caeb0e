#include "runtime/instance/ui_runtime.hpp"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <limits>
#include <set>

#include "runtime/registry/registry.hpp"
#include "runtime/values/dump.hpp"

namespace ui {

namespace {

// A list that lost most of what it held gives the room back.
template <class T>
void trim(std::vector<T>& v) {
  if (v.capacity() > 4 * v.size() + 64) v.shrink_to_fit();
}

// The alias entries being evaluated on this thread, innermost last, to name a cycle.
thread_local std::vector<const ContextEntry*> active_aliases;

// A control's scope: its contexts and its ancestors', as the runtime's scope rule says. `skip`
// is the entry whose own binding is being evaluated: it does not see itself.
class ControlScope final : public Scope {
 public:
  ControlScope(UiRuntime& rt, const Control& c, const ContextEntry* skip = nullptr)
      : rt_(rt), control_(c), skip_(skip) {}

  std::optional<Datum> lookup(std::string_view name, ReadRecorder* rec) const override {
    return rt_.lookup_in(control_, name, rec, skip_);
  }
  bool peek(std::string_view name, ReadRecorder* rec, const DataView*& view,
            const Value*& value) const override {
    return rt_.peek_in(control_, HashedName(name), rec, skip_, view, value);
  }
  bool peek_hashed(const HashedName& name, ReadRecorder* rec, const DataView*& view,
                   const Value*& value) const override {
    return rt_.peek_in(control_, name, rec, skip_, view, value);
  }
  // `peek_in` answers only for a view or a member of a data tree, which stay while the controls
  // on the way keep their parents and contexts.
  bool peek_fixed(const HashedName& name, ReadRecorder* rec, const DataView*& view,
                  const Value*& value) const override {
    return rt_.peek_fixed_in(control_, name, rec, skip_, view, value);
  }

 private:
  UiRuntime& rt_;
  const Control& control_;
  const ContextEntry* skip_;
};

ExprUse use_of(const Value& v) {
  if (v.is_binding() && v.expression().mode != BindingMode::Live) return ExprUse::Path;
  return ExprUse::Value;
}

}  // namespace

UiRuntime::UiRuntime(ClientData& data, ClientPort& port)
    : data_(data), port_(port), env_(data.env()), templates_(&data.diagnostics()) {
  register_standard_behaviors(behaviors_);
}

UiRuntime::~UiRuntime() = default;

std::unique_ptr<Control> UiRuntime::instantiate(std::string_view key, Control* parent,
                                                std::string_view owner_state,
                                                std::vector<ContextEntry> passed,
                                                std::vector<ContextEntry> hosted) {
  return instantiate(load_prototype(key), key, parent, owner_state, std::move(passed),
                     std::move(hosted));
}

std::unique_ptr<Control> UiRuntime::instantiate(const Node& tree, std::string_view key,
                                                Control* parent, std::string_view owner_state,
                                                std::vector<ContextEntry> passed,
                                                std::vector<ContextEntry> hosted) {
  auto root = make(*templates_.get(tree), parent);
  root->extra().root = Control::root_info(key, owner_state);
  root->add_contexts(std::move(passed));
  root->host_contexts(std::move(hosted));
  attach_tree(*root);
  return root;
}

std::unique_ptr<Control> UiRuntime::make(const ControlTemplate& decl, Control* parent) {
  auto c = std::make_unique<Control>(next_id_++, decl, parent);
  return c;
}

void UiRuntime::attach_tree(Control& c) {
  const ControlTemplate& decl = c.decl();
  // Each pass in declaration order (BehaviorTable::pass_of), then the children, then `ready`.
  const auto& uses = behaviors_.uses(decl);
  unsigned passes = 0;
  for (const auto& u : uses) passes |= 1u << u.pass;
  for (std::uint32_t pass = 0; pass < 3; ++pass)
    if (passes & (1u << pass))
      for (const auto& u : uses)
        if (u.pass == pass) u.behavior->attach(*this, c, u.component);
  c.children_.reserve(c.children_.size() + decl.children.size());
  for (const auto& child_decl : decl.children) {
    auto child = make(*child_decl, &c);
    Control& ref = *child;
    c.children_.push_back(std::move(child));
    attach_tree(ref);
  }
  for (const auto& u : uses) u.behavior->ready(*this, c, u.component);
}

Control& UiRuntime::adopt(Control& parent, std::unique_ptr<Control> child, std::size_t position) {
  // The child's names may now resolve elsewhere; put back where it was (a cell moved among its
  // siblings), they resolve as they did.
  if (child->parent_ != &parent) child->note_scope_change();
  child->parent_ = &parent;
  Control::note_structure_change(parent);
  Control& ref = *child;
  auto& kids = parent.children_;
  const std::size_t at = std::min(position, kids.size());
  kids.insert(kids.begin() + static_cast<std::ptrdiff_t>(at), std::move(child));
  return ref;
}

void UiRuntime::detach_tree(Control& c) {
  for (auto it = c.children_.rbegin(); it != c.children_.rend(); ++it) detach_tree(**it);
  const auto& uses = behaviors_.uses(c.decl());
  for (const auto* u = uses.end(); u != uses.begin();) {
    --u;
    u->behavior->detach(*this, c, u->component);
  }
  const bool watched = c.first_watch_ != Control::kNoWatch;
  for (BindingId id = c.first_watch_; id != Control::kNoWatch;) {
    Watch& w = watches_[id];
    const BindingId next = w.next;
    if (w.more != kNoMore) {
      free_more(w.more);
      w.more = kNoMore;
    }
    // Field by field: most watches hold no value to let go of.
    w.control = nullptr;
    w.expr = nullptr;
    if (!w.last.is_absent()) w.last = Value();
    w.notify = nullptr;
    w.component = 0;
    w.next = Control::kNoWatch;
    deps_.remove(id);
    id = next;
  }
  c.first_watch_ = c.last_watch_ = Control::kNoWatch;
  if (watched && watches_.size() > deps_.id_limit()) {
    // The ids past the limit are free: the table gives their room back.
    watches_.resize(deps_.id_limit());
    if (watches_.capacity() > 2 * watches_.size() + 1024) watches_.shrink_to_fit();
  }
  if (!tickers_.empty()) tickers_.erase(c.id());
}

void UiRuntime::remove(Control& child) {
  Control::note_structure_change(child.parent_ ? *child.parent_ : child);
  Control* parent = child.parent_;
  detach_tree(child);
  if (!parent) return;
  auto& kids = parent->children_;
  auto it =
      std::find_if(kids.begin(), kids.end(), [&](const auto& k) { return k.get() == &child; });
  if (it != kids.end()) kids.erase(it);
}

std::unique_ptr<Control> UiRuntime::release(Control& child) {
  Control::note_structure_change(child.parent_ ? *child.parent_ : child);
  Control* parent = child.parent_;
  if (!parent) return nullptr;
  auto& kids = parent->children_;
  auto it =
      std::find_if(kids.begin(), kids.end(), [&](const auto& k) { return k.get() == &child; });
  if (it == kids.end()) return nullptr;
  std::unique_ptr<Control> out = std::move(*it);
  kids.erase(it);
  return out;
}

void UiRuntime::remove_children(Control& parent, const std::vector<Control*>& children) {
  // A child that is gone is marked by having no parent, so that one pass over the children
  // finds them all without a table of its own.
  bool any = false;
  for (Control* c : children)
    if (c->parent_ == &parent) {
      detach_tree(*c);
      c->parent_ = nullptr;
      any = true;
    }
  if (any) {
    Control::note_structure_change(parent);
    std::erase_if(parent.children_, [](const auto& k) { return k->parent_ == nullptr; });
    trim(parent.children_);
  }
}

std::vector<std::unique_ptr<Control>> UiRuntime::release_children(
    Control& parent, const std::vector<Control*>& children) {
  std::vector<std::pair<const Control*, std::size_t>> where;
  where.reserve(children.size());
  for (std::size_t k = 0; k < children.size(); ++k) where.emplace_back(children[k], k);
  std::sort(where.begin(), where.end());
  std::vector<std::unique_ptr<Control>> out(children.size());
  bool any = false;
  for (auto& kid : parent.children_) {
    const Control* k = kid.get();
    auto it = std::lower_bound(where.begin(), where.end(), k,
                               [](const auto& w, const Control* c) { return w.first < c; });
    if (it != where.end() && it->first == k) {
      out[it->second] = std::move(kid);
      any = true;
    }
  }
  if (any) {
    Control::note_structure_change(parent);
    std::erase(parent.children_, nullptr);
    trim(parent.children_);
  }
  return out;
}

void UiRuntime::destroy(std::unique_ptr<Control> root) {
  if (root) detach_tree(*root);
}

std::optional<Datum> UiRuntime::lookup(const Control& c, std::string_view name, ReadRecorder* rec) {
  return lookup_in(c, name, rec, nullptr);
}

std::optional<Datum> UiRuntime::lookup_in(const Control& from, std::string_view name,
                                          ReadRecorder* rec, const ContextEntry* skip) {
  const ScopeHit hit = search_scope(from, name, skip);
  if (hit.entry) return resolve(*hit.holder, *hit.entry, rec);
  // Declared names win over an open entry, wherever they stand.
  if (hit.open) return hit.open->tree ? hit.open->tree->root().member(name, rec) : Datum();
  report_unexposed(from, name);
  return std::nullopt;
}

namespace {

// What `peek_in` answers for the entry found.
[[gnu::always_inline]] inline bool peek_hit(const ScopeHit& hit, const HashedName& name,
                                            ReadRecorder* rec, const DataView*& view,
                                            const Value*& value) {
  // A name that no entry declares takes the general way, which an open entry may answer.
  if (!hit.entry) return false;
  if (hit.entry->kind == ContextEntry::Kind::View) {
    view = hit.entry->plain.view;
    return true;
  }
  // A member of a map answers as `member` does; anything else takes the general way.
  if (hit.entry->kind == ContextEntry::Kind::Member)
    return hit.entry->tree->root().peek_inline(name, rec, view, value);
  return false;
}

}  // namespace

bool UiRuntime::peek_in(const Control& from, const HashedName& name, ReadRecorder* rec,
                        const ContextEntry* skip, const DataView*& view,
                        const Value*& value) const {
  return peek_hit(search_scope(from, name.text, skip), name, rec, view, value);
}

bool UiRuntime::peek_fixed_in(const Control& from, const HashedName& name, ReadRecorder* rec,
                              const ContextEntry* skip, const DataView*& view,
                              const Value*& value) const {
  const ScopeHit hit = search_scope(from, name.text, skip);
  if (!peek_hit(hit, name, rec, view, value)) return false;
  for (const Control* c = &from;; c = c->parent_) {
    c->looked_through();
    if (c == hit.holder) break;
  }
  return true;
}

void UiRuntime::report_unexposed(const Control& from, std::string_view name) {
  bool crossed = false;
  for (const Control* c = &from; c; c = c->parent_) {
    if (crossed && !c->exposes_contexts()) {
      for (const ContextEntry& e : c->contexts()) {
        if (e.name != name) continue;
        const auto key = std::make_pair(std::string(name), c->id());
        if (reported_unexposed_.insert(key).second)
          diagnostics().add(std::string(name),
                            "`" + std::string(name) + "` is declared on \"" + c->path() +
                                "\" but not exposed to \"" + from.instance_root().prototype_key() +
                                "\" (no data context with expose_to_children there)");
        return;
      }
    }
    if (c->is_prototype_root()) crossed = true;
  }
}

Datum UiRuntime::resolve(const Control& owner, const ContextEntry& e, ReadRecorder* rec) {
  switch (e.kind) {
    case ContextEntry::Kind::Member:
      return e.tree->root().member(e.name, rec);
    case ContextEntry::Kind::View:
      return e.plain;
    case ContextEntry::Kind::Plain:
      if (e.slot) {
        e.tree->root().member(SlotPlace(e.slot), rec);
        return e.plain;
      }
      if (e.tree) {
        Datum d = e.tree->root().member(e.name, rec);
        if (d.view || !d.value.is_absent()) return d;
      }
      return e.plain;
    case ContextEntry::Kind::Open:
      return Datum();
    case ContextEntry::Kind::Alias: {
      if (e.tree) {
        Datum d = e.tree->root().member(e.name, rec);
        if (d.view || !d.value.is_absent()) return d;
      }
      if (std::find(active_aliases.begin(), active_aliases.end(), &e) != active_aliases.end()) {
        std::string cycle;
        for (const ContextEntry* a : active_aliases) cycle += a->name.str() + " -> ";
        diagnostics().add(e.alias ? e.alias->text() : e.name.str(),
                          "context values refer to each other in a cycle: " + cycle + e.name.str());
        return Datum();
      }
      if (!e.alias) return Datum();
      active_aliases.push_back(&e);
      ControlScope scope(*this, owner, &e);
      ++evaluations_;
      Datum d = evaluate_datum(*e.alias, scope, env_, rec);
      active_aliases.pop_back();
      return d;
    }
  }
  return Datum();
}

Datum UiRuntime::state_var(const Control& from, std::string_view variable, ReadRecorder* rec) {
  for (const Control* c = &from; c; c = c->parent_) {
    for (const StateVarSource* s : c->state_sources())
      if (s->declares(variable)) return s->read(variable, rec);
    if (c->is_prototype_root()) break;
  }
  return Datum();
}

namespace {

// Where an address starts its search in a table of `size` places (a power of two): the high bits
// of a multiplicative hash, which every bit of the address reaches.
std::size_t first_place(const void* key, std::size_t size) {
  const auto h =
      static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key)) * 0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(h >> (64 - std::countr_zero(size)));
}

}  // namespace

const ExprPtr* UiRuntime::compiled_entry(const Value& v, ExprUse use) {
  const Expression& e = v.expression();
  CompiledTable& table = compiled_[static_cast<std::size_t>(use)];
  auto& slots = table.slots;
  if (!slots.empty()) {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = first_place(&e, slots.size());; i = (i + 1) & mask) {
      if (slots[i].key == &e) return &slots[i].expr;
      if (!slots[i].key) break;
    }
  }
  ExprPtr p;
  try {
    p = exprs_.get(e, use);
  } catch (const CompileError& err) {
    // Not kept: every evaluation of a text that does not compile reports it, as before.
    diagnostics().add(e.text, err.what());
    return nullptr;
  }
  // Facilities may make bindings as they go (one per instance): the table only speeds up what
  // templates hold, so it starts again rather than growing without end.
  if (table.used >= kCompiledByIdentity) {
    slots.clear();
    table.used = 0;
  }
  auto place = [](std::vector<CompiledByIdentity>& in, CompiledByIdentity entry) {
    const std::size_t mask = in.size() - 1;
    std::size_t i = first_place(entry.key, in.size());
    while (in[i].key) i = (i + 1) & mask;
    in[i] = std::move(entry);
    return &in[i].expr;
  };
  if (2 * (table.used + 1) > slots.size()) {
    std::vector<CompiledByIdentity> bigger(std::max<std::size_t>(64, 2 * slots.size()));
    for (CompiledByIdentity& old : slots)
      if (old.key) place(bigger, std::move(old));
    slots.swap(bigger);
  }
  ++table.used;
  return place(slots, CompiledByIdentity{&e, v, std::move(p)});
}

const CompiledExpr* UiRuntime::compiled(const Value& v, ExprUse use) {
  // The form is kept by `exprs_` for the runtime's life, so the hint stays good while it lives.
  const CompiledHint& hint = v.expression().compiled;
  const std::uint64_t key = hint_key_ | static_cast<std::uint64_t>(use);
  if (const void* f = hint.recall(key)) return static_cast<const CompiledExpr*>(f);
  const ExprPtr* p = compiled_entry(v, use);
  if (!p) return nullptr;
  hint.remember(key, p->get());
  return p->get();
}

ExprPtr UiRuntime::compile(const Value& v, ExprUse use) {
  const ExprPtr* p = compiled_entry(v, use);
  return p ? *p : nullptr;
}

Datum UiRuntime::eval_datum(const Control& c, const Value& v, ReadRecorder* rec) {
  if (v.is_binding() || v.is_expr_object()) {
    const CompiledExpr* e = compiled(v, use_of(v));
    if (!e) return Datum();
    ControlScope scope(*this, c);
    ++evaluations_;
    return evaluate_datum(*e, scope, env_, rec);
  }
  if (v.is_state_var()) return state_var(c, v.text(), rec);
  return Datum(v);
}

Value UiRuntime::eval(const Control& c, const Value& v, ReadRecorder* rec) {
  if (v.is_binding() || v.is_state_var()) return to_value(eval_datum(c, v, rec), rec);
  return v;
}

Value UiRuntime::evaluate_watch(BindingId id, Watch& w) {
  if (w.expr) {
    ControlScope scope(*this, *w.control);
    ++evaluations_;
    // Its value directly: a leaf is not copied into a datum first.
    return evaluate_binding(*w.expr, scope, env_, deps_, id);
  }
  auto recording = deps_.record(id);
  Value v;
  if (w.more != kNoMore && more_[w.more].compute) {
    // Elements of a deque stay in place when it grows, as watches are added meanwhile.
    const std::uint32_t place = w.more;
    RunningMore running(*this, place);
    v = more_[place].compute(&recording);
  } else if (w.more != kNoMore) {
    v = eval(*w.control, more_[w.more].source, &recording);
  }
  recording.commit();
  return v;
}

UiRuntime::Watch& UiRuntime::add_watch(BindingId id, Control& c) {
  // Ids are mostly handed out one past the table's end: that place is added in line.
  if (watches_.size() == id)
    watches_.emplace_back();
  else if (watches_.size() < id)
    watches_.resize(id + 1);
  if (c.last_watch_ == Control::kNoWatch)
    c.first_watch_ = id;
  else
    watches_[c.last_watch_].next = id;
  c.last_watch_ = id;
  Watch& w = watches_[id];
  w.control = &c;
  return w;
}

UiRuntime::WatchMore& UiRuntime::more_of(Watch& w) {
  if (w.more != kNoMore) return more_[w.more];
  while (!free_more_.empty()) {
    const std::uint32_t place = free_more_.back();
    free_more_.pop_back();
    if (place < more_.size() && !more_[place].used) {
      w.more = place;
      break;
    }
  }
  if (w.more == kNoMore) {
    w.more = static_cast<std::uint32_t>(more_.size());
    more_.emplace_back();
  }
  WatchMore& m = more_[w.more];
  m.used = true;
  return m;
}

void UiRuntime::free_more(std::uint32_t place) {
  if (more_[place].running) {
    more_[place].ended = true;  // freed by the call running it, when it returns
    return;
  }
  more_[place] = WatchMore();
  if (place + 1 < more_.size()) {
    free_more_.push_back(place);
    return;
  }
  while (!more_.empty() && !more_.back().used) more_.pop_back();
  if (more_.empty()) {
    more_.shrink_to_fit();
    free_more_ = {};
  }
}

void UiRuntime::set_source(Watch& w, const Value& v) {
  if (v.is_binding() || v.is_expr_object()) w.expr = compiled(v, use_of(v));
  // A text that does not compile is watched as it stands: it evaluates to absent.
  if (!w.expr) more_of(w).source = v;
}

Value UiRuntime::first_value(BindingId id) {
  Value now = evaluate_watch(id, watches_[id]);
  watches_[id].last = now;
  return now;
}

Value UiRuntime::watch(Control& c, const Value& v, WatchFn on_change) {
  if (!v.is_live()) return v;
  const BindingId id = deps_.add(false);  // evaluated below
  Watch& w = add_watch(id, c);
  if (on_change) more_of(w).on_change = std::move(on_change);
  set_source(w, v);
  return first_value(id);
}

Value UiRuntime::watch(Control& c, const Value& v, std::size_t component, Notify notify,
                       BindingId* id_out) {
  if (!v.is_live()) return v;
  const BindingId id = deps_.add(false);  // evaluated below
  if (id_out) *id_out = id;
  Watch& w = add_watch(id, c);
  w.notify = notify;
  w.component = static_cast<std::uint32_t>(component);
  set_source(w, v);
  return first_value(id);
}

std::optional<Value> UiRuntime::watch_field(Control& c, std::size_t component, std::string_view key,
                                            Notify notify) {
  const ControlTemplate::Use* use = nullptr;
  for (const auto& u : behaviors_.uses(c.decl()))
    if (u.component == component) {
      use = &u;
      break;
    }
  const bool known = use && use->watched_expr && use->watched_key.data() == key.data() &&
                     use->watched_key.size() == key.size();
  const Value* v = nullptr;
  if (!known) {
    v = &c.component(component).field(key);
    if (v->is_absent()) return std::nullopt;
    if (!v->is_live()) return *v;
  }
  const BindingId id = deps_.add(false);  // evaluated below
  Watch& w = add_watch(id, c);
  w.notify = notify;
  w.component = static_cast<std::uint32_t>(component);
  if (known) {
    w.expr = use->watched_expr;
  } else {
    set_source(w, *v);
    // What the next instances take without looking again: a binding that compiled. Anything
    // else takes this way each time, with its diagnostics.
    if (use) {
      use->watched_key = key;
      use->watched_expr = w.expr;
    }
  }
  return first_value(id);
}

Value UiRuntime::watch_with(Control& c, ComputeFn compute, WatchFn on_change) {
  const BindingId id = deps_.add(false);  // evaluated below
  Watch& w = add_watch(id, c);
  WatchMore& more = more_of(w);
  more.on_change = std::move(on_change);
  more.compute = std::move(compute);
  return first_value(id);
}

std::optional<Value> UiRuntime::watched_value(const Control& c, BindingId id) const {
  if (settling_ || id >= watches_.size() || watches_[id].control != &c || deps_.is_dirty(id))
    return std::nullopt;
  return watches_[id].last;
}

std::size_t UiRuntime::settle() {
  std::size_t evaluated = 0;
  ++settling_;
  struct Done {
    std::uint32_t& n;
    ~Done() { --n; }
  } done{settling_};
  for (int round = 0; deps_.dirty_count() > 0; ++round) {
    if (round == 64) {
      diagnostics().add("runtime", "live values did not settle after 64 rounds");
      deps_.take_dirty();
      break;
    }
    std::vector<BindingId> dirty;
    dirty.swap(dirty_);
    deps_.take_dirty(dirty);
    for (BindingId id : dirty) {
      if (id >= watches_.size() || !watches_[id].control) continue;
      ++evaluated;
      Value v = evaluate_watch(id, watches_[id]);
      Watch& w = watches_[id];
      if (!w.control || v == w.last) continue;
      w.last = v;
      if (w.notify) {
        w.notify(*this, *w.control, w.component, v);
        continue;
      }
      if (w.more == kNoMore) continue;
      // The callback may add or end watches (and so move the table, or end this one): `w` is
      // not used after it, and its own place stays as it is until it returns.
      const std::uint32_t place = w.more;
      if (!more_[place].on_change) continue;
      RunningMore running(*this, place);
      more_[place].on_change(v);
    }
    dirty.swap(dirty_);
  }
  // The buffer of a frame that evaluated very many bindings is not kept for ordinary ones.
  if (dirty_.capacity() > 4096) dirty_ = {};
  return evaluated;
}

std::size_t UiRuntime::next_service_index() {
  static std::atomic<std::size_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

void UiRuntime::raise(Control& c, const Value& trigger) {
  for (const auto& u : behaviors_.uses(c.decl()))
    u.behavior->trigger(*this, c, u.component, trigger);
}

void UiRuntime::add_ticker(Control& c, std::function<void(double)> tick) {
  tickers_[c.id()].push_back(std::move(tick));
}

void UiRuntime::step(double dt) {
  // The clock holds at the largest time rather than run to infinity, so that every time read
  // off it (and every difference of two) stays a number.
  time_ = std::min(time_ + dt, std::numeric_limits<double>::max());
  settle();
  std::vector<InstanceId> ids;
  ids.reserve(tickers_.size());
  for (const auto& [id, t] : tickers_) ids.push_back(id);
  for (InstanceId id : ids) {
    auto it = tickers_.find(id);
    if (it == tickers_.end()) continue;
    auto ticks = it->second;  // a tick may end its own control
    for (auto& t : ticks) t(dt);
  }
  settle();
}

}  // namespace ui
