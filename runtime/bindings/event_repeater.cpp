// Event repeaters: a child per world event of a type, with a maximum of children, recycling,
// state replay on every hand-over, and release when a timed release falls due or a component
// of the child ends its life.

#include <algorithm>

#include "runtime/bindings/cells.hpp"
#include "runtime/bindings/registration.hpp"
#include "runtime/instance/child_lifetime.hpp"
#include "runtime/registry/registry.hpp"
#include "runtime/values/dump.hpp"

namespace ui::bindings_detail {

namespace {

// Float sums of frame times fall short of a whole number of seconds by a rounding error.
constexpr double kTimeSlack = 1e-9;

struct EventRepeaterState final : KeepsSpares {
  std::shared_ptr<SlotBoard> board;
  const DataTree* events = nullptr;
  std::size_t delivered = 0;
  std::vector<std::unique_ptr<Cell>> cells;  // in use, in the order they took their events
  std::vector<std::unique_ptr<Cell>> spares;
  std::size_t spare_count() const override { return spares.size(); }
};

using Fields = std::vector<std::pair<std::string, Datum>>;

class EventRepeaterBehavior final : public Behavior {
 public:
  void ready(UiRuntime& rt, Control& c, std::size_t i) const override {
    const ComponentTemplate& t = c.component(i);
    const std::string world_name =
        t.field("world").is_text() ? t.field("world").text() : std::string("BattleWorld");
    const std::string type = t.field("event_type").is_text() ? t.field("event_type").text() : "";
    World* world = nullptr;
    try {
      world = &rt.data().world(world_name);
    } catch (const std::invalid_argument& e) {
      rt.diagnostics().add(describe(c, i), e.what());
      return;
    }
    auto state = std::make_unique<EventRepeaterState>();
    state->board = std::make_shared<SlotBoard>(rt.data(), "event fields");
    EventRepeaterState& s = *state;
    c.set_state(i, std::move(state));
    s.events = &world->events(type);
    // Only what happens from now on: a notice of an older event would come too late.
    s.delivered = s.events->root().size();
    preload(rt, c, i, s);
    rt.watch_with(
        c,
        [events = s.events](ReadRecorder* rec) {
          return to_value(events->root().member("length", rec), rec);
        },
        [&rt, &c, i](const Value&) { deliver(rt, c, i); });
    rt.add_ticker(c, [&rt, &c, i](double) { release_due(rt, c, i); });
  }

  void detach(UiRuntime& rt, Control& c, std::size_t i) const override {
    if (auto* s = c.state_as<EventRepeaterState>(i))
      for (auto& cell : s->spares) discard(rt, *cell);
  }

 private:
  static std::string current_key(UiRuntime& rt, Control& c, std::size_t i) {
    std::string fault;
    std::string key = prototype_key_of(rt.field(c, i, "prototype_key"), fault);
    if (!fault.empty()) rt.diagnostics().add(describe(c, i), "the prototype key " + fault);
    return key;
  }

  static void preload(UiRuntime& rt, Control& c, std::size_t i, EventRepeaterState& s) {
    const Value& n = c.component(i).field("preload_controls_count");
    if (!n.is_number() || n.number() < 1) return;
    const std::string key = current_key(rt, c, i);
    if (key.empty()) return;
    // A preloaded child holds every name of the field map, absent until an event comes, so
    // that what it shows follows the names from the start.
    Fields names;
    const Value& map = c.component(i).field("field_map");
    if (map.is_record())
      for (const auto& [name, from] : map.record().named()) names.emplace_back(name, Datum());
    for (double k = 0; k < n.number(); ++k) {
      auto cell = make_cell(rt, c, i, s, key, names);
      if (!cell) return;
      s.spares.push_back(std::move(cell));
    }
  }

  static std::unique_ptr<Cell> make_cell(UiRuntime& rt, Control& c, std::size_t i,
                                         const EventRepeaterState& s, const std::string& key,
                                         const Fields& fields) {
    auto cell = std::make_unique<Cell>(s.board);
    cell->event = std::make_unique<Cell::Event>();
    std::vector<ContextEntry> passed;
    // Every field in scope: a field that no event has given yet (a preloaded child, an event
    // without it) reads absent.
    if (!c.component(i).field("field_map").is_record()) {
      passed.push_back(cell->slots.open_entry());
      cell->event->open = true;
    }
    for (const auto& [name, d] : fields) {
      passed.push_back(cell->slots.entry(name, d));
      cell->event->names.push_back(name);
    }
    cell->spare = make_instance(rt, c, key, std::move(passed), i);
    if (!cell->spare) return nullptr;
    return cell;
  }

  static void deliver(UiRuntime& rt, Control& c, std::size_t i) {
    auto* s = c.state_as<EventRepeaterState>(i);
    const DataNode& queue = s->events->root();
    // A cleared queue starts over.
    if (queue.size() < s->delivered) s->delivered = queue.size();
    for (; s->delivered < queue.size(); ++s->delivered)
      if (const DataNode* event = queue.at(s->delivered)) take(rt, c, i, *s, *event);
  }

  static Fields fields_of(const Control& c, std::size_t i, const DataNode& event) {
    Fields out;
    const Value& map = c.component(i).field("field_map");
    if (map.is_record()) {
      for (const auto& [name, from] : map.record().named())
        out.emplace_back(
            name, from.is_text() ? to_value(event.member(from.text(), nullptr), nullptr) : from);
    } else {
      // Copies: an event does not change, and a cleared queue must leave nothing dangling.
      event.each(
          [&](const Value& k, const Datum& d) {
            if (k.is_text()) out.emplace_back(k.text(), to_value(d, nullptr));
          },
          nullptr);
    }
    return out;
  }

  static bool passes(UiRuntime& rt, const Control& c, std::size_t i, const DataNode& event) {
    const Value& filter = c.component(i).field("filter");
    if (!filter.is_expr_object()) return true;
    ExprPtr e = rt.compile(filter);
    if (!e) return false;
    ControlNames outer(rt, c);
    NodeScope scope(event, &outer);
    return truthy(evaluate(*e, scope, rt.env()));
  }

  static void take(UiRuntime& rt, Control& c, std::size_t i, EventRepeaterState& s,
                   const DataNode& event) {
    if (!passes(rt, c, i, event)) return;
    const std::string key = current_key(rt, c, i);
    if (key.empty()) return;
    const Fields fields = fields_of(c, i, event);
    std::unique_ptr<Cell> cell;
    const Value& max = c.component(i).field("max_children");
    if (max.is_number() && static_cast<double>(s.cells.size()) >= max.number() &&
        !s.cells.empty()) {
      cell = std::move(s.cells.front());
      s.cells.erase(s.cells.begin());
      if (cell->control().prototype_key() != key) {
        discard(rt, *cell);
        cell.reset();
      }
    }
    if (!cell) {
      auto it = std::find_if(s.spares.begin(), s.spares.end(),
                             [&](const auto& sp) { return sp->control().prototype_key() == key; });
      if (it != s.spares.end()) {
        cell = std::move(*it);
        s.spares.erase(it);
      }
    }
    // A child without a name of this event read that name as undeclared when it was made and
    // would never hear of it: it gives way to a new one.
    if (cell && !holds_names(*cell, fields)) {
      discard(rt, *cell);
      cell.reset();
    }
    const bool reused = cell != nullptr;
    if (reused) {
      hand_over(*cell, fields);
    } else {
      cell = make_cell(rt, c, i, s, key, fields);
      if (!cell) return;
    }
    cell->event->taken_at = rt.time();
    cell->event->arrival = next_arrival(c);
    s.cells.push_back(std::move(cell));
    place(rt, c, i, s);
    Control& taken = s.cells.back()->control();
    for (std::size_t k = 0; k < taken.component_count(); ++k)
      if (auto* life = dynamic_cast<ChildLifetime*>(taken.state(k))) life->restart(rt, taken);
    // Every child plays from its start as it takes its event, a new one included: a holder
    // that names no state of its own is driven by its replay alone.
    replay_states_of(rt, taken);
    if (reused) reset_particles_of(rt, taken);
  }

  static bool life_ended(UiRuntime& rt, const Control& root) {
    for (std::size_t k = 0; k < root.component_count(); ++k)
      if (const auto* life = dynamic_cast<const ChildLifetime*>(root.state(k)))
        if (life->ended(rt)) return true;
    return false;
  }

  static bool holds_names(const Cell& cell, const Fields& fields) {
    if (cell.event->open) return true;
    for (const auto& [name, d] : fields)
      if (std::find(cell.event->names.begin(), cell.event->names.end(), name) ==
          cell.event->names.end())
        return false;
    return true;
  }

  // The child keeps every name it ever held: one this event lacks reads absent. An open child
  // takes the event's other fields as well.
  static void hand_over(Cell& cell, const Fields& fields) {
    Control& root = cell.control();
    for (const std::string& name : cell.event->names) {
      auto it = std::find_if(fields.begin(), fields.end(),
                             [&](const auto& f) { return f.first == name; });
      cell.slots.hand_over(root, name, it == fields.end() ? Datum() : it->second);
    }
    if (!cell.event->open) return;
    for (const auto& [name, d] : fields) {
      if (std::find(cell.event->names.begin(), cell.event->names.end(), name) !=
          cell.event->names.end())
        continue;
      cell.slots.hand_over(root, name, d);
      cell.event->names.push_back(name);
    }
  }

  // The children of every event repeater on the control, in the order they took their events:
  // two repeaters feeding one column interleave their children by arrival.
  static std::vector<Cell*> all_cells(Control& c) {
    std::vector<Cell*> out;
    for (std::size_t k = 0; k < c.component_count(); ++k)
      if (auto* s = c.state_as<EventRepeaterState>(k))
        for (auto& cell : s->cells) out.push_back(cell.get());
    return out;
  }

  static std::uint64_t next_arrival(Control& c) {
    std::uint64_t last = 0;
    for (const Cell* cell : all_cells(c)) last = std::max(last, cell->event->arrival);
    return last + 1;
  }

  static void place(UiRuntime& rt, Control& c, std::size_t i, EventRepeaterState&) {
    std::vector<Cell*> order = all_cells(c);
    std::sort(order.begin(), order.end(),
              [](const Cell* a, const Cell* b) { return a->event->arrival < b->event->arrival; });
    if (holds(c.component(i).field("insert_front"))) std::reverse(order.begin(), order.end());
    place_cells(rt, c, order);
  }

  static void release_due(UiRuntime& rt, Control& c, std::size_t i) {
    auto* s = c.state_as<EventRepeaterState>(i);
    if (!s) return;
    const bool recycle = holds(c.component(i).field("recycle_controls"));
    for (std::size_t k = 0; k < s->cells.size();) {
      Cell& cell = *s->cells[k];
      Control& root = cell.control();
      const ComponentTemplate* release = root.find_component("TimedRelease");
      const Value seconds = release ? rt.eval(root, release->field("seconds")) : Value();
      const bool due =
          seconds.is_number() && rt.time() - cell.event->taken_at + kTimeSlack >= seconds.number();
      if (!due && !life_ended(rt, root)) {
        ++k;
        continue;
      }
      std::unique_ptr<Cell> gone = std::move(s->cells[k]);
      s->cells.erase(s->cells.begin() + static_cast<std::ptrdiff_t>(k));
      if (recycle) {
        gone->spare = rt.release(*gone->live);
        gone->live = nullptr;
        s->spares.push_back(std::move(gone));
      } else {
        discard(rt, *gone);
      }
    }
  }
};

}  // namespace

void add_event_repeater_behaviors(BehaviorTable& table) {
  table.add("EventRepeater", std::make_unique<EventRepeaterBehavior>());
}

}  // namespace ui::bindings_detail
