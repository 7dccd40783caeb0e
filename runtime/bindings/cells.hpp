// What the data-driven facilities share: scopes over a control, values handed to the instances
// they make, and the instances they keep.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/instance/ui_runtime.hpp"

namespace ui::bindings_detail {

// A control's scope as an expression scope, so that a facility can put names of its own on top.
class ControlNames final : public Scope {
 public:
  ControlNames(UiRuntime& rt, const Control& c) : rt_(rt), c_(c) {}
  std::optional<Datum> lookup(std::string_view name, ReadRecorder* rec) const override {
    return rt_.lookup(c_, name, rec);
  }

 private:
  UiRuntime& rt_;
  const Control& c_;
};

// Where the readers of the values that one facility hands to its instances wait for the next
// ones (`ContextEntry::slot`): one tree for all its instances.
struct SlotBoard {
  // Views handed over are told apart by where they stand in `data` (its worlds' components).
  SlotBoard(const ClientData& data, std::string tree_name)
      : data(data), tree(std::move(tree_name)) {}
  const ClientData& data;
  DataTree tree;
  std::uint32_t last = 0;  // the last slot given out
};

// Values a facility hands to an instance root under names of its scope (a repeater's `item` and
// `key`, an event's fields), replaceable for as long as the instance lives. Readers are told of
// every hand-over: through the facility's board while an entry holds the value itself (most
// never change), through the instance's own tree once a value lives there.
class Slots {
 public:
  explicit Slots(std::shared_ptr<SlotBoard> board);
  ~Slots();
  // The entry to pass to a new instance for a name, holding its first value.
  ContextEntry entry(std::string name, const Datum& first);
  // The entry under which any name not handed over yet reads absent, until it is.
  ContextEntry open_entry();
  // The entry of `name` that this slots handed to `root`, or null.
  ContextEntry* entry_on(Control& root, std::string_view name) const;
  // Hands `d` over under `name` on the instance root that carries this slots' entry of it; adds
  // the entry first when the root has none.
  void hand_over(Control& root, const std::string& name, const Datum& d);

 private:
  class Handle;
  // Live data is handed over through a handle that finds its node again on every read (by path,
  // and a world component through its entity), so that an element removed from its list or an
  // entity destroyed cannot leave a cell reading freed data before the facility has moved the
  // cell on.
  Datum through_handle(const std::string& name, const Datum& d, bool& changed);
  // `read_before`: the instance may have read the name already (from an open entry).
  ContextEntry make_entry(std::string name, const Datum& first, bool read_before);
  DataTree& own();
  // Tells the readers of a slot that its entry changed.
  void announce(std::uint32_t slot);

  std::shared_ptr<SlotBoard> board_;
  std::unique_ptr<DataTree> own_;  // the instance's tree, made for the first value it holds
  std::vector<std::pair<ContextName, std::unique_ptr<Handle>>> handles_;
};

// One instance a facility made: a child of the facility's control while in use, kept out of the
// tree while it waits for reuse.
struct Cell {
  explicit Cell(std::shared_ptr<SlotBoard> board) : slots(std::move(board)) {}
  Slots slots;
  Control* live = nullptr;
  std::unique_ptr<Control> spare;
  Value identity;
  // The prototype it was made of is its control's `prototype_key()`, not kept twice.

  // What an event repeater's child keeps besides (made with it; other cells have none).
  struct Event {
    std::vector<std::string> names;  // what it was handed, for an event's fields
    double taken_at = 0;             // when it took its current event
    // Its place in the arrival order of the events taken by the event repeaters of its holder.
    std::uint64_t arrival = 0;
    // Every name not handed over reads absent (a child with every event field in scope): it
    // can take any field later.
    bool open = false;
  };
  std::unique_ptr<Event> event;

  Control& control() const { return live ? *live : *spare; }
};

// What a data context keeps per instance: its values (literals, start values and what
// set-value actions wrote).
struct DataContextState final : ComponentState {
  explicit DataContextState(std::string name) : tree(std::make_unique<DataTree>(std::move(name))) {}
  // A set-value action's write, remembered so that the declared value can come back.
  void write(const std::string& name, const Value& v);
  std::unique_ptr<DataTree> tree;
  std::vector<std::string> written;
};

// Brings every data context in the subtree back to its declared values: a cell taken over by
// another element must not show what was written for the one before.
void restore_declared_values(UiRuntime& rt, Control& root);

enum class SwapResult { Swapped, Failed, NotMine };

// The per-instance state of a facility that keeps instances for reuse.
struct KeepsSpares : ComponentState {
  virtual std::size_t spare_count() const = 0;
  // Puts an instance of `key` in the place of `root`, one of the facility's live instances,
  // handing it what `root` was handed (a placeholder's swap).
  virtual SwapResult swap_cell(UiRuntime& /*rt*/, Control& /*host*/, std::size_t /*component*/,
                               Control& /*root*/, const std::string& /*key*/) {
    return SwapResult::NotMine;
  }
};

// Names a component in diagnostics: its kind and its control's path.
std::string describe(const Control& c, std::size_t component);

// An instance of `key` made for `parent` (not yet adopted) by its component `component`, or
// null with a diagnostic naming that component when the key is unknown or the prototype cannot
// be read. (The name is only made then: a long list makes many instances.)
std::unique_ptr<Control> make_instance(UiRuntime& rt, Control& parent, std::string_view key,
                                       std::vector<ContextEntry> passed, std::size_t component);

// The live binding with an expression object's text, so that it can be watched.
Value live_form(const Value& expression);

// The prototype key a value names: a prototype reference's key or a text; empty for the empty
// reference, absent or anything else (`fault` says why for anything else).
std::string prototype_key_of(const Value& v, std::string& fault);

// Reads a field path (a list of names, or one name) from an element.
Datum read_path(const Datum& item, const Value& path, ReadRecorder* rec);

// Puts cells (live or spare) as the last children of `c`, in the given order, moving only when
// the order differs.
void place_cells(UiRuntime& rt, Control& c, const std::vector<Cell*>& order);

// Destroys an instance that is a child of the facility's control, or one kept out of the tree.
void discard(UiRuntime& rt, Cell& cell);
// Discards every cell of the list (children of `parent` when live) at once, and empties it.
void discard(UiRuntime& rt, Control& parent, std::vector<std::unique_ptr<Cell>>& cells);

// What an instance does when it takes new content, by the components on its controls (within
// its prototype instance): every state replay puts its holder back at its previous state and
// moves it on to its state, playing the transition from the start.
void replay_states_of(UiRuntime& rt, Control& root);
// A particle reset on the instance root starts its particle effects again.
void reset_particles_of(UiRuntime& rt, Control& root);

}  // namespace ui::bindings_detail
