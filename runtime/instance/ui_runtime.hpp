// The stand-in UI runtime: instantiates prototypes by key into live control trees, evaluates
// their bindings against the scope chain, keeps live values current frame by frame, delivers
// triggers to components, and hands what screens send to the client.
//
//   UiRuntime rt(data, port);
//   auto screen = rt.instantiate("client_ext.ui.shared.loading.loading", nullptr, "Loading");
//   rt.step(0.016);                     // advance time; re-evaluate only what changed
//
// Scope (which names a control's bindings see): the contexts of the control and its ancestors
// within one prototype instance, the nearest declaration winning; across a prototype boundary
// only the contexts of controls that expose them, plus what the facility handed to the instance
// root (a repeater's `item` and `key`). A context value bound to an expression is evaluated in
// the scope outside its own declaration, so `item` may be bound to "item.award"; a cycle yields
// absent and a diagnostic naming it.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "runtime/client/client_data.hpp"
#include "runtime/data/dependencies.hpp"
#include "runtime/expr/expr.hpp"
#include "runtime/instance/behavior.hpp"
#include "runtime/instance/client_port.hpp"
#include "runtime/instance/control.hpp"
#include "runtime/instance/template.hpp"

namespace ui {

// The entry a name resolves to in a control's scope (the scope rule above), and the control
// holding it: the control's own entries and its ancestors', innermost first; past a prototype
// root, only those of ancestors exposing their contexts (and those a host handed a root, see
// Control::host_contexts). `skip` does not count. An open entry
// declares no name; the nearest one on the way is kept, for a name nobody declares. Inlined
// where it is used: the lookups are the busiest path of evaluation, and one that wants no open
// entry pays nothing for it.
struct ScopeHit {
  const Control* holder = nullptr;
  const ContextEntry* entry = nullptr;  // null: no entry declares the name
  const ContextEntry* open = nullptr;
};
[[gnu::always_inline]] inline ScopeHit search_scope(const Control& from, std::string_view name,
                                                    const ContextEntry* skip = nullptr) {
  ScopeHit hit;
  bool crossed = false;
  for (const Control* c = &from; c; c = c->parent()) {
    const bool all = !crossed || c->exposes_contexts();
    if (all || c->hosts_contexts()) {
      const auto& ctx = c->contexts();
      // Past the boundary a root that exposes nothing still shows what its host handed it.
      auto it = all ? ctx.rbegin() : ctx.rend() - static_cast<std::ptrdiff_t>(c->hosted_count());
      for (; it != ctx.rend(); ++it) {
        const ContextEntry& e = *it;
        if (&e == skip) continue;
        if (e.kind == ContextEntry::Kind::Open) {
          if (!hit.open) hit.open = &e;
          continue;
        }
        if (!same_text(e.name, name)) continue;
        hit.holder = c;
        hit.entry = &e;
        return hit;
      }
    }
    if (c->is_prototype_root()) crossed = true;
  }
  return hit;
}

class UiRuntime {
 public:
  UiRuntime(ClientData& data, ClientPort& port);
  ~UiRuntime();
  UiRuntime(const UiRuntime&) = delete;
  UiRuntime& operator=(const UiRuntime&) = delete;

  ClientData& data() { return data_; }
  ClientPort& port() { return port_; }
  Diagnostics& diagnostics() { return data_.diagnostics(); }
  ExprCache& exprs() { return exprs_; }
  DependencyIndex& deps() { return deps_; }
  TemplateCache& templates() { return templates_; }
  BehaviorTable& behaviors() { return behaviors_; }
  const EvalEnv& env() const { return env_; }
  double time() const { return time_; }

  // A prototype instance: the tree of `key`, rooted under `parent` (null for a top-level screen)
  // as a boundary of scope, owned by the flow state `owner_state`, with the names a facility
  // hands it. Not yet a child of `parent`: pass it to `adopt`. Throws UnknownPrototype.
  // `hosted`: contexts its host gives it as exposed ones (Control::host_contexts).
  std::unique_ptr<Control> instantiate(std::string_view key, Control* parent,
                                       std::string_view owner_state,
                                       std::vector<ContextEntry> passed = {},
                                       std::vector<ContextEntry> hosted = {});
  std::unique_ptr<Control> instantiate(const Node& tree, std::string_view key, Control* parent,
                                       std::string_view owner_state,
                                       std::vector<ContextEntry> passed = {},
                                       std::vector<ContextEntry> hosted = {});
  // Makes `child` (an instance made for `parent`) a child at `position` (the end when past it).
  Control& adopt(Control& parent, std::unique_ptr<Control> child, std::size_t position = SIZE_MAX);
  // Detaches and destroys a child and its subtree.
  void remove(Control& child);
  // Takes a child out of its parent's children, alive: its components stay attached and its
  // scope stays its parent's. For a facility that moves the child or keeps it for reuse; adopt
  // it again, or destroy it.
  std::unique_ptr<Control> release(Control& child);
  // The same for several children of one parent at once, in one pass over its children (a
  // repeater dropping or taking back many cells); `children` may be in any order. Released
  // children come back in the order given.
  void remove_children(Control& parent, const std::vector<Control*>& children);
  std::vector<std::unique_ptr<Control>> release_children(Control& parent,
                                                         const std::vector<Control*>& children);
  // Detaches a top-level instance's components before it is destroyed.
  void destroy(std::unique_ptr<Control> root);

  // The value of a prop as it is now: a live binding evaluated in the control's scope, a state
  // variable reference resolved against the nearest state holder declaring it, anything else as
  // it stands. Never throws; faults give absent and a diagnostic.
  Value eval(const Control& c, const Value& v, ReadRecorder* rec = nullptr);
  Datum eval_datum(const Control& c, const Value& v, ReadRecorder* rec = nullptr);
  Value field(const Control& c, std::size_t component, std::string_view key,
              ReadRecorder* rec = nullptr) {
    return eval(c, c.component(component).field(key), rec);
  }
  // Compiles an expression text (cached); a compile error gives null and a diagnostic.
  ExprPtr compile(const Value& expression, ExprUse use = ExprUse::Value);

  // What a name stands for in a control's scope. `skip` is an entry whose own binding is being
  // evaluated: it does not see itself.
  std::optional<Datum> lookup(const Control& c, std::string_view name, ReadRecorder* rec);
  std::optional<Datum> lookup_in(const Control& c, std::string_view name, ReadRecorder* rec,
                                 const ContextEntry* skip);
  // The fast form of `lookup_in` (as `Scope::peek_hashed` answers), for a name held by a view or
  // by a data tree's map: false when it must take the general way.
  bool peek_in(const Control& c, const HashedName& name, ReadRecorder* rec,
               const ContextEntry* skip, const DataView*& view, const Value*& value) const;
  // `peek_in` for a plan (`Scope::peek_fixed`): the controls it looked through are told
  // (`Control::looked_through`).
  bool peek_fixed_in(const Control& c, const HashedName& name, ReadRecorder* rec,
                     const ContextEntry* skip, const DataView*& view, const Value*& value) const;
  // Resolves a state variable reference.
  Datum state_var(const Control& c, std::string_view variable, ReadRecorder* rec);

  // Evaluates `v` now and, when it is live, again whenever something it read changes; `on_change`
  // gets each new value. Returns the current value. The watch ends with the control.
  using WatchFn = std::function<void(const Value&)>;
  Value watch(Control& c, const Value& v, WatchFn on_change);
  // The same for a computation of the control's own (a repeater's list walk): `compute` reads
  // through the recorder it is given, and runs again whenever something it read changes.
  // The same with a plain function told the runtime, the control and a component index, for the
  // many components whose callback needs no more: nothing is allocated for it.
  using Notify = void (*)(UiRuntime&, Control&, std::size_t component, const Value&);
  // `id`, when given, is told the watch's binding id (for `watched_value`) if `v` is live.
  Value watch(Control& c, const Value& v, std::size_t component, Notify notify,
              BindingId* id = nullptr);
  // The value the watch `id` of `c` last took, when nothing it read has changed since and no
  // settling is under way (a watch taken for this round may not have been evaluated yet): a
  // reading beside the watch then needs no evaluation of its own.
  std::optional<Value> watched_value(const Control& c, BindingId id) const;
  // The same for the field `key` of the control's component `component`, as `watch` with
  // `c.component(component).field(key)` does, for a component with a behaviour: the field and
  // its compiled form are found on the template's first instance, so that the others neither
  // search the component's fields nor look at the binding. Nothing when the component has no
  // such field. Best with a key of static storage (a literal), one key per component.
  std::optional<Value> watch_field(Control& c, std::size_t component, std::string_view key,
                                   Notify notify);
  using ComputeFn = std::function<Value(ReadRecorder*)>;
  Value watch_with(Control& c, ComputeFn compute, WatchFn on_change);
  // Re-evaluates every watch whose reads changed. Returns how many were evaluated.
  std::size_t settle();

  // Fires a trigger on a control: every component, in declaration order.
  void raise(Control& c, const Value& trigger);

  // Called every step with the time advanced, until the control is destroyed.
  void add_ticker(Control& c, std::function<void(double dt)> tick);
  // Advances time, runs tickers, and settles live values.
  void step(double dt);

  // Binding evaluations so far (for tests and benchmarks of incremental updates).
  std::uint64_t evaluations() const { return evaluations_; }

  // What an area keeps for the whole runtime rather than per control (the focus stack, the
  // mountpoints by name): one object per type, made on first use, destroyed with the runtime.
  struct Service {
    virtual ~Service() = default;
  };
  template <class T>
  T& service() {
    static_assert(std::is_base_of_v<Service, T>);
    static const std::size_t index = next_service_index();
    if (index >= services_.size()) services_.resize(index + 1);
    if (!services_[index]) {
      auto made = std::make_unique<T>();
      services_[index] = std::move(made);
    }
    return static_cast<T&>(*services_[index]);
  }

 private:
  // One live value, in a table indexed by its binding id. The compiled form is the cache's,
  // shared by every instance of the template (the cache lives as long as the runtime). What
  // most watches lack (a callback object, a computation, a source that did not compile) is kept
  // beside the table, so that the many with a compiled form and a plain function stay small.
  // Ended field by field in `detach_tree`: a field added here is reset there too.
  static constexpr std::uint32_t kNoMore = ~std::uint32_t{0};
  struct Watch {
    Control* control = nullptr;  // null: a free place
    const CompiledExpr* expr = nullptr;
    Value last;
    Notify notify = nullptr;  // in place of `more_`'s `on_change`
    std::uint32_t component = 0;
    BindingId next = Control::kNoWatch;  // the control's next watch
    std::uint32_t more = kNoMore;        // its place in `more_`
  };
  struct WatchMore {
    Value source;       // what is watched when it is not compiled (a state variable reference)
    ComputeFn compute;  // in place of a source (a repeater's list walk)
    WatchFn on_change;
    bool used = false;
    // Its callback or computation is running (calls may nest): a watch ended meanwhile keeps
    // the place, and the function in it, until the last call returns.
    bool ended = false;
    std::uint32_t running = 0;
  };
  // Marks a place as running for the length of a call into it, and frees it after the call when
  // its watch ended meanwhile.
  class RunningMore {
   public:
    RunningMore(UiRuntime& rt, std::uint32_t place) : rt_(rt), place_(place) {
      ++rt.more_[place].running;
    }
    ~RunningMore() {
      WatchMore& m = rt_.more_[place_];
      if (--m.running == 0 && m.ended) rt_.free_more(place_);
    }
    RunningMore(const RunningMore&) = delete;
    RunningMore& operator=(const RunningMore&) = delete;

   private:
    UiRuntime& rt_;
    std::uint32_t place_;
  };
  std::unique_ptr<Control> make(const ControlTemplate& decl, Control* parent);
  void attach_tree(Control& c);
  void ready_tree(Control& c);
  void detach_tree(Control& c);
  Value evaluate_watch(BindingId id, Watch& w);
  Watch& add_watch(BindingId id, Control& c);
  WatchMore& more_of(Watch& w);
  void free_more(std::uint32_t place);
  Value first_value(BindingId id);
  void set_source(Watch& w, const Value& v);
  Datum resolve(const Control& owner, const ContextEntry& e, ReadRecorder* rec);
  void report_unexposed(const Control& from, std::string_view name);

  ClientData& data_;
  ClientPort& port_;
  EvalEnv env_;
  ExprCache exprs_;
  DependencyIndex deps_;
  TemplateCache templates_;
  BehaviorTable behaviors_;
  std::vector<Watch> watches_;
  // A deque, so that a computation or callback running stays in place while it makes watches:
  // it is called where it lies, never copied. Free places past the last used one leave it; the
  // others are listed for reuse (an entry of the list may have left since, or have been used
  // again: it is checked when taken).
  std::deque<WatchMore> more_;
  std::vector<std::uint32_t> free_more_;
  std::vector<BindingId> dirty_;  // settle's buffer
  std::uint32_t settling_ = 0;    // settle calls under way (a callback may settle again)
  // Compiled forms by the identity of a binding's shared expression, which each entry keeps
  // alive so that its address cannot name another one: no text is compared on the hot path.
  // Open addressing in a power-of-two table at most half full, one per use: a binding made for
  // every control of a screen asks it once each, so it costs no division and no node to chase.
  struct CompiledByIdentity {
    const Expression* key = nullptr;  // null: free
    Value keep;
    ExprPtr expr;
  };
  struct CompiledTable {
    std::vector<CompiledByIdentity> slots;
    std::size_t used = 0;
  };
  CompiledTable compiled_[4];
  // This runtime's key in expressions' compiled hints, a fresh stamp shifted to leave room for
  // the use.
  const std::uint64_t hint_key_ = next_data_stamp() << 2;
  static constexpr std::size_t kCompiledByIdentity = 1 << 14;
  // The compiled form of a binding or expression object, or null (a diagnostic said why). The
  // form is the expression cache's, which keeps it as long as the runtime.
  const CompiledExpr* compiled(const Value& expression, ExprUse use);
  const ExprPtr* compiled_entry(const Value& expression, ExprUse use);
  std::map<InstanceId, std::vector<std::function<void(double)>>> tickers_;
  std::set<std::pair<std::string, InstanceId>> reported_unexposed_;
  InstanceId next_id_ = 1;
  double time_ = 0;
  std::uint64_t evaluations_ = 0;
  // Last, so that services go first: they may refer to controls but never own them. By an index
  // each service type takes on first use, process-wide, so that finding one costs no search.
  static std::size_t next_service_index();
  std::vector<std::unique_ptr<Service>> services_;
};

}  // namespace ui
