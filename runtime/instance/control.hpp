// Controls: the live instance tree made from templates.
//
// A control holds everything that changes while a screen runs: its data contexts, the state its
// components keep, whether it is shown, its children (declared ones, and those that facilities
// add: repeater cells, child-factory children, screens in mountpoints). Each control has its own
// identity; the template it was made from may be shared by many.
#pragma once

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/data/data_tree.hpp"
#include "runtime/data/dependencies.hpp"
#include "runtime/expr/expr.hpp"
#include "runtime/instance/template.hpp"

namespace ui {

using InstanceId = std::uint64_t;
class Control;

// What a behaviour keeps per component instance.
struct ComponentState {
  virtual ~ComponentState() = default;
  // The control that `owner` is drawn inside instead of its declared place (a layer), or null.
  virtual const Control* drawn_in(const Control& /*owner*/) const { return nullptr; }
};

// A context entry's name, kept once per process: names come from declarations and facilities'
// parameters (few), entries are made per instance (many, a repeater's cells).
class ContextName {
 public:
  ContextName() : text_(&none()) {}
  ContextName(std::string_view text) : text_(&intern(text)) {}
  ContextName(const std::string& text) : ContextName(std::string_view(text)) {}
  ContextName(const char* text) : ContextName(std::string_view(text)) {}
  operator const std::string&() const { return *text_; }
  operator std::string_view() const { return *text_; }
  const std::string& str() const { return *text_; }
  bool empty() const { return text_->empty(); }
  friend bool operator==(const ContextName& a, const ContextName& b) { return a.text_ == b.text_; }
  friend bool operator==(const ContextName& a, std::string_view b) { return *a.text_ == b; }
  friend bool operator==(const ContextName& a, const char* b) { return *a.text_ == b; }

 private:
  static const std::string& none();
  static const std::string& intern(std::string_view text);
  const std::string* text_;
};

// Where the readers of a context entry's slot wait in its tree: the slot's decimal text.
class SlotPlace {
 public:
  explicit SlotPlace(std::uint32_t slot)
      : size_(static_cast<std::uint8_t>(std::to_chars(text_, text_ + sizeof text_, slot).ptr -
                                        text_)) {}
  operator std::string_view() const { return {text_, size_}; }

 private:
  char text_[10];
  std::uint8_t size_;
};

// A name a control puts in scope.
struct ContextEntry {
  enum class Kind : std::uint8_t {
    Member,  // a member of a data tree the control owns (a data context's values)
    View,    // live client data: a view model, a world component or group, a flow data model
    Alias,   // a binding evaluated on every read, in the scope outside this entry
    Plain,   // a value handed over by a facility (a repeater's key)
    // Any name that no scope declares, read from `tree` (absent when the tree lacks it): a
    // facility that hands over whatever fields its data has (an event's) names none in advance.
    Open,
  };
  ContextName name;
  Kind kind = Kind::Plain;
  // Plain: when not 0, `plain` is the value, and `tree` is shared by all the instances of the
  // facility that handed it over: readers wait there at the slot's place, where the facility
  // announces a new value, so that an instance needs no tree of its own until a value must go
  // through one.
  std::uint32_t slot = 0;
  // Member: the tree holding the value. Alias or Plain: when set, the tree's entry of the same
  // name is read first; a facility writes it to replace the binding or the handed-over value for
  // this instance (a set-value write, a repeater cell kept for a moved element), and readers are
  // told.
  const DataTree* tree = nullptr;
  // Alias. The runtime's cache keeps every compiled form as long as the runtime, which its
  // controls do not outlive.
  const CompiledExpr* alias = nullptr;
  Datum plain;  // Plain (a value or a view); View (its `view`)
};

// Where a control's state variable references look: a state holder's current variables.
class StateVarSource {
 public:
  virtual ~StateVarSource() = default;
  virtual bool declares(std::string_view variable) const = 0;
  virtual Datum read(std::string_view variable, ReadRecorder* rec) const = 0;
};

class Control {
 public:
  // `decl` is a template of the runtime's cache, which keeps every template it read as long as
  // the runtime: its controls go before it.
  Control(InstanceId id, const ControlTemplate& decl, Control* parent);
  ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  InstanceId id() const { return id_; }
  const ControlTemplate& decl() const { return *decl_; }
  const std::string& name() const { return decl_->name; }
  Control* parent() const { return parent_; }

  // Components, in declaration order.
  std::size_t component_count() const { return decl_->components.size(); }
  const ComponentTemplate& component(std::size_t i) const { return decl_->components[i]; }
  const ComponentTemplate* find_component(std::string_view kind_name) const {
    return decl_->find(kind_name);
  }
  ComponentState* state(std::size_t i) const {
    return extra_ && i < extra_->states.size() ? extra_->states[i].get() : nullptr;
  }
  void set_state(std::size_t i, std::unique_ptr<ComponentState> s) {
    // The table is made by the first component that keeps a state: most controls have none.
    if (!extra_ || i >= extra_->states.size()) {
      if (!s) return;
      extra().states.resize(std::max(component_count(), i + 1));
    }
    extra_->states[i] = std::move(s);
  }
  template <class T>
  T* state_as(std::size_t i) const {
    return dynamic_cast<T*>(state(i));
  }

  const std::vector<std::unique_ptr<Control>>& children() const { return children_; }
  // A child by name among the direct children, or null.
  Control* child(std::string_view name) const;

  // The root of a prototype instance (a screen, a repeater cell, a factory child) marks a
  // boundary of scope; the root knows its key and the flow state that owns it.
  bool is_prototype_root() const { return extra_ && extra_->root; }
  const std::string& prototype_key() const;
  const std::string& owner_state() const;
  // The nearest prototype root at or above this control.
  const Control& instance_root() const;
  Control& instance_root();

  // Data contexts.
  const std::vector<ContextEntry>& contexts() const {
    return extra_ ? extra_->contexts : no_contexts_;
  }
  // Either may hide a name of the same spelling further out.
  void add_context(ContextEntry e) {
    extra().contexts.push_back(std::move(e));
    note_scope_change();
  }
  // Several at once, after those it has (a facility's hand-over to a new instance root).
  void add_contexts(std::vector<ContextEntry> entries) {
    if (entries.empty()) return;
    note_scope_change();
    auto& own = extra().contexts;
    if (own.empty()) {
      own = std::move(entries);
      return;
    }
    for (ContextEntry& e : entries) own.push_back(std::move(e));
  }
  // The control's own nearest entry of a name (and of that tree, when given), for the facility
  // that handed it over.
  ContextEntry* own_context(std::string_view name, const DataTree* tree = nullptr) {
    if (!extra_) return nullptr;
    for (auto it = extra_->contexts.rbegin(); it != extra_->contexts.rend(); ++it)
      if (it->name == name && (!tree || it->tree == tree)) return &*it;
    return nullptr;
  }
  // Entries a host hands a prototype root as its own exposed contexts would be (a scenario's
  // scope for the screen it opens): before every other entry, so that whatever the instance
  // declares is nearer, and visible across the boundaries beneath it whether or not the root
  // exposes the rest. Only before the instance is attached.
  void host_contexts(std::vector<ContextEntry> entries) {
    if (entries.empty()) return;
    note_scope_change();
    auto& own = extra().contexts;
    extra_->hosted += static_cast<std::uint32_t>(entries.size());
    own.insert(own.begin(), std::make_move_iterator(entries.begin()),
               std::make_move_iterator(entries.end()));
    hosts_ = true;
  }
  bool hosts_contexts() const { return hosts_; }
  // How many of `contexts()`, from the first, a host handed over.
  std::size_t hosted_count() const { return extra_ ? extra_->hosted : 0; }
  // Whether this control's contexts are visible across prototype boundaries beneath it.
  bool exposes_contexts() const { return exposes_; }
  void set_exposes_contexts(bool on) {
    if (exposes_ == on) return;
    exposes_ = on;
    note_scope_change();
  }

  const std::vector<const StateVarSource*>& state_sources() const {
    return extra_ ? extra_->state_sources : no_state_sources_;
  }
  void add_state_source(const StateVarSource& s) { extra().state_sources.push_back(&s); }

  // Shown by its own switch; `visible()` also asks every ancestor and, for a control drawn in a
  // layer (it or an ancestor), the layer: a control drawn in a hidden layer is not on screen.
  bool shown() const { return shown_; }
  void set_shown(bool on) {
    if (shown_ == on) return;
    shown_ = on;
    note_structure_change(*this);
  }
  // Counts changes to any control's children or shown switch, in every runtime of the process:
  // a layout that saw the same count need not look for them in its tree.
  static std::uint64_t structure_epoch() { return epoch_.load(std::memory_order_relaxed); }
  // A change at `at` (its children, or its shown switch) is counted, and the generation it came
  // in is stamped on `at` and its ancestors, so that a layout walking for changes goes only down
  // the branches that had one since its last walk. The stamping stops at an ancestor stamped in
  // the same generation already, whose own ancestors all are: within a generation, the changes
  // of a branch cost its size, not its depth each.
  static void note_structure_change(Control& at) {
    epoch_.fetch_add(1, std::memory_order_relaxed);
    const std::uint64_t g = generation_.load(std::memory_order_relaxed);
    for (Control* c = &at; c && c->changed_within_ != g; c = c->parent_) c->changed_within_ = g;
  }
  // Ends the current generation and returns the one that begins: a layout walks, next time, the
  // branches stamped with it or later.
  static std::uint64_t next_generation() {
    return generation_.fetch_add(1, std::memory_order_relaxed) + 1;
  }
  // The generation of the last change within the subtree (0: none since it was made).
  std::uint64_t changed_within() const { return changed_within_; }
  bool visible() const { return visible_within(kLayerHops); }
  // Hidden by a holder whatever its own switches say (a visibility-stack mountpoint's screens but
  // the last): kept on the control, so that it goes with it and finding it costs no search.
  bool held_hidden() const { return held_hidden_; }
  void set_held_hidden(bool on) { held_hidden_ = on; }
  // Set by a component whose state may say that the control is drawn elsewhere (`drawn_in`).
  void set_may_draw_elsewhere() { may_draw_elsewhere_ = true; }

  // Slash-separated names from the nearest ancestor with a name: "dialog/body/close".
  std::string path() const;

 private:
  friend class UiRuntime;
  // Said when a plan resolved a name through this control (from it or a control beneath, up to
  // the one declaring the name): from then on, a change of its contexts, their exposure or its
  // parent may resolve that name elsewhere, and moves the resolution epoch. Controls that no
  // plan looked through change without moving it, as most do while they are made.
  void looked_through() const { looked_through_ = true; }
  void note_scope_change() const {
    if (looked_through_) note_resolution_change();
  }
  // Layers drawn in layers drawn in layers: past this many, a cycle of redirects is assumed and
  // the rest is judged by the tree alone.
  static constexpr int kLayerHops = 8;
  bool visible_within(int hops) const;
  // A prototype root's key and owner state, kept once per process for each pair that was ever
  // instantiated (keys and flow states are few, cells many): never freed, so any root may point
  // at one however long it lives.
  struct RootInfo {
    std::string key;
    std::string owner_state;
  };
  static const RootInfo* root_info(std::string_view key, std::string_view owner_state);
  // What few controls have (component states, contexts, state sources, a prototype root's key):
  // one block, made by the first, so that the many controls without any hold one pointer.
  struct Extra {
    const RootInfo* root = nullptr;
    std::vector<std::unique_ptr<ComponentState>> states;
    std::vector<ContextEntry> contexts;
    std::vector<const StateVarSource*> state_sources;
    std::uint32_t hosted = 0;  // see host_contexts
  };
  Extra& extra() {
    if (!extra_) extra_ = std::make_unique<Extra>();
    return *extra_;
  }
  static inline const std::vector<ContextEntry> no_contexts_;
  static inline const std::vector<const StateVarSource*> no_state_sources_;

  // The id shares its word with the flags: a runtime hands out far fewer than 2^58 ids, and
  // each control of a long list holds a word less.
  InstanceId id_ : 58;
  mutable InstanceId looked_through_ : 1 = false;
  InstanceId exposes_ : 1 = false;
  InstanceId hosts_ : 1 = false;
  InstanceId shown_ : 1 = true;
  InstanceId held_hidden_ : 1 = false;
  InstanceId may_draw_elsewhere_ : 1 = false;
  const ControlTemplate* decl_;
  Control* parent_;
  // Before the children, so that component states outlive them as they always have.
  std::unique_ptr<Extra> extra_;
  std::vector<std::unique_ptr<Control>> children_;
  // The control's watches, in the order they were made: a chain through the runtime's watch
  // table, so that a control holds no list of its own.
  static constexpr BindingId kNoWatch = ~BindingId{0};
  BindingId first_watch_ = kNoWatch;
  BindingId last_watch_ = kNoWatch;
  std::uint64_t changed_within_ = 0;
  static inline std::atomic<std::uint64_t> epoch_{0};
  static inline std::atomic<std::uint64_t> generation_{1};
};

}  // namespace ui
