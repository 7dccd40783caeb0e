// Repeaters: one prototype instance per element of a list, kept per element across updates.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <unordered_map>

#include "runtime/bindings/cells.hpp"
#include "runtime/bindings/registration.hpp"
#include "runtime/registry/registry.hpp"
#include "runtime/values/dump.hpp"
#include "runtime/values/record.hpp"

namespace ui::bindings_detail {

namespace {

struct Element {
  Value key;  // 0-based position, or map key
  Datum item;
  Value identity;
  Value sort;
};

// Texts before numbers would be as arbitrary as the reverse; what matters is one total order
// that leaves elements without a sort key at the end, in list order.
int rank(const Value& v) {
  if (v.is_number() || v.is_enum()) return 0;
  if (v.is_text()) return 1;
  if (v.is_absent()) return 3;
  return 2;
}

bool sorts_before(const Value& a, const Value& b) {
  const int ra = rank(a), rb = rank(b);
  if (ra != rb) return ra < rb;
  if (ra == 0) {
    auto n = [](const Value& v) {
      return v.is_number() ? v.number() : static_cast<double>(v.enum_value().value);
    };
    return n(a) < n(b);
  }
  if (ra == 1) return a.text() < b.text();
  return false;
}

// What decides the children: identities, keys and the data each element stands on, in order.
Value token(const Datum& d) {
  if (d.view) return Value(static_cast<double>(reinterpret_cast<std::uintptr_t>(d.view)));
  return d.value;
}

// The name under which cells see their element or key: the renamed one, else the standard one.
std::string name_of(const Control& c, std::size_t i, std::string_view prop,
                    std::string_view fallback) {
  const Value& v = c.component(i).field(prop);
  return v.is_text() ? v.text() : std::string(fallback);
}

struct RepeaterState final : KeepsSpares {
  std::shared_ptr<SlotBoard> board;
  std::vector<std::unique_ptr<Cell>> cells;  // in use, in order
  std::vector<std::unique_ptr<Cell>> spares;
  std::string key;  // the prototype the cells are made of (a placeholder may swap some)
  std::size_t spare_count() const override { return spares.size(); }
  SwapResult swap_cell(UiRuntime& rt, Control& host, std::size_t i, Control& root,
                       const std::string& to) override;
};

class RepeaterBehavior final : public Behavior {
 public:
  void ready(UiRuntime& rt, Control& c, std::size_t i) const override {
    auto state = std::make_unique<RepeaterState>();
    // A short name, kept once: every cell of a long list names its readers' tree.
    state->board = std::make_shared<SlotBoard>(rt.data(), "repeater cell");
    RepeaterState& s = *state;
    c.set_state(i, std::move(state));
    const Value key =
        rt.watch(c, c.component(i).field("prototype_key"), [&rt, &c, i](const Value& k) {
          auto* s = c.state_as<RepeaterState>(i);
          clear(rt, c, *s);
          start(rt, c, i, *s, k);
        });
    const Value expression = c.component(i).field("expression");
    rt.watch_with(
        c,
        [&rt, &c, i, expression](ReadRecorder* rec) {
          return signature(gather(rt, c, i, expression, rec));
        },
        [&rt, &c, i](const Value&) { sync(rt, c, i, *c.state_as<RepeaterState>(i)); });
    start(rt, c, i, s, key);
  }

  void detach(UiRuntime& rt, Control& c, std::size_t i) const override {
    if (auto* s = c.state_as<RepeaterState>(i))
      for (auto& cell : s->spares) discard(rt, *cell);
  }

 private:
  static void start(UiRuntime& rt, Control& c, std::size_t i, RepeaterState& s, const Value& key) {
    std::string fault;
    s.key = prototype_key_of(key, fault);
    if (!fault.empty()) rt.diagnostics().add(describe(c, i), "the prototype key " + fault);
    if (!s.key.empty() && !has_prototype(s.key)) {
      rt.diagnostics().add(describe(c, i), "no prototype is registered under the key \"" + s.key +
                                               "\"; the repeater makes no children");
      s.key.clear();
    }
    const Value& preload = c.component(i).field("preload_controls_count");
    const double n = preload.is_number() ? preload.number() : 0;
    for (double k = 0; k < n && !s.key.empty(); ++k) {
      auto cell = make_cell(rt, c, i, s, Element{});
      if (!cell) break;
      s.spares.push_back(std::move(cell));
    }
    sync(rt, c, i, s);
  }

  static void clear(UiRuntime& rt, Control& c, RepeaterState& s) {
    discard(rt, c, s.cells);
    discard(rt, c, s.spares);
  }

  static std::vector<Element> gather(UiRuntime& rt, const Control& c, std::size_t i,
                                     const Value& expression, ReadRecorder* rec) {
    std::vector<Element> out;
    const Datum list = rt.eval_datum(c, expression, rec);
    const ComponentTemplate& t = c.component(i);
    const Value& identity_path = t.field("key_reflection_path");
    const Value& sort_path = t.field("sorting_key_reflection_path");
    auto add = [&](const Value& each_key, const Value& key, const Datum& item) {
      Element e{key, item, each_key, Value()};
      if (present(identity_path)) e.identity = to_value(read_path(item, identity_path, rec), rec);
      if (present(sort_path)) e.sort = to_value(read_path(item, sort_path, rec), rec);
      out.push_back(std::move(e));
    };
    if (list.view) {
      const bool positions = list.view->is_list();
      std::size_t position = 0;
      list.view->each(
          [&](const Value& k, const Datum& item) {
            add(k, positions ? Value(position) : k, item);
            ++position;
          },
          rec);
    } else if (list.value.is_record()) {
      const Record& r = list.value.record();
      for (std::size_t p = 0; p < r.positional().size(); ++p)
        add(Value(p), Value(p), Datum(r.positional()[p]));
      for (const auto& [k, v] : r.named()) add(Value(k), Value(k), Datum(v));
    } else if (!list.value.is_absent()) {
      rt.diagnostics().add(describe(c, i), "the expression \"" + expression.expression().text +
                                               "\" yields " + dump_scalar(list.value) +
                                               ", not a list");
    }
    if (present(sort_path))
      std::stable_sort(out.begin(), out.end(), [](const Element& a, const Element& b) {
        return sorts_before(a.sort, b.sort);
      });
    return out;
  }

  // The elements written into one text, a few bytes each (a long list's lists of values cost
  // more than a hundred bytes an element). Elements whose identity, key or data is a value
  // other than a flag, number or text are listed instead: a number that says which of the
  // three are present (a list leaves absent entries out), then the three.
  static Value signature(const std::vector<Element>& elements) {
    std::string packed;
    packed.reserve(elements.size() * 20);
    bool all = true;
    for (const Element& e : elements)
      if (!pack(packed, e.identity) || !pack(packed, e.key) || !pack_item(packed, e.item)) {
        all = false;
        break;
      }
    if (all) return Value(std::move(packed));
    List sig;
    for (const Element& e : elements) {
      const Value t = token(e.item);
      const double present =
          (e.identity.is_absent() ? 0 : 1) + (e.key.is_absent() ? 0 : 2) + (t.is_absent() ? 0 : 4);
      sig.append(Value(present));
      sig.append(e.identity);
      sig.append(e.key);
      sig.append(t);
    }
    return Value(std::move(sig));
  }

  template <class T>
  static void put(std::string& out, const T& bits) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &bits, sizeof(T));
    out.append(bytes, sizeof(T));
  }
  // Two writings are equal when the values are; numbers go by their bits, so that 0 and -0
  // differ, which costs no more than a needless look at the list.
  static bool pack(std::string& out, const Value& v) {
    if (v.is_absent()) {
      out += 'a';
    } else if (v.is_flag()) {
      out += v.flag() ? 'y' : 'n';
    } else if (v.is_number()) {
      out += '#';
      put(out, v.number());
    } else if (v.is_text()) {
      out += '"';
      put(out, static_cast<std::uint64_t>(v.text().size()));
      out += v.text();
    } else {
      return false;
    }
    return true;
  }
  static bool pack_item(std::string& out, const Datum& item) {
    if (!item.view) return pack(out, item.value);
    out += '@';
    put(out, reinterpret_cast<std::uintptr_t>(item.view));
    return true;
  }

  static std::unique_ptr<Cell> make_cell(UiRuntime& rt, Control& c, std::size_t i,
                                         const RepeaterState& s, const Element& e) {
    auto cell = std::make_unique<Cell>(s.board);
    std::vector<ContextEntry> passed;
    passed.reserve(2);
    passed.push_back(cell->slots.entry(name_of(c, i, "item_context_param", "item"), e.item));
    passed.push_back(cell->slots.entry(name_of(c, i, "key_context_param", "key"), Datum(e.key)));
    cell->spare = make_instance(rt, c, s.key, std::move(passed), i);
    if (!cell->spare) return nullptr;
    cell->identity = e.identity;
    return cell;
  }

  static void hand_over(const Control& c, std::size_t i, Cell& cell, const Element& e) {
    Control& root = cell.control();
    cell.slots.hand_over(root, name_of(c, i, "item_context_param", "item"), e.item);
    cell.slots.hand_over(root, name_of(c, i, "key_context_param", "key"), Datum(e.key));
    cell.identity = e.identity;
  }

  static void sync(UiRuntime& rt, Control& c, std::size_t i, RepeaterState& s) {
    if (s.key.empty()) return;
    const std::vector<Element> elements =
        gather(rt, c, i, c.component(i).field("expression"), nullptr);
    // Cells by identity; an identity met twice gives its second element a cell of its own.
    std::unordered_map<std::string, std::vector<std::unique_ptr<Cell>>> kept;
    for (auto& cell : s.cells) kept[dump(cell->identity)].push_back(std::move(cell));
    for (auto& [id, list] : kept) std::reverse(list.begin(), list.end());
    std::vector<std::unique_ptr<Cell>> next;
    std::vector<const Element*> fresh;
    next.reserve(elements.size());
    for (const Element& e : elements) {
      auto it = kept.find(dump(e.identity));
      if (it != kept.end() && !it->second.empty()) {
        next.push_back(std::move(it->second.back()));
        it->second.pop_back();
        hand_over(c, i, *next.back(), e);
      } else {
        next.push_back(nullptr);
        fresh.push_back(&e);
      }
    }
    // What left the list goes before anything new is made, so that it can be reused at once.
    const bool recycle = holds(c.component(i).field("recycle_controls"));
    std::vector<std::unique_ptr<Cell>> left;
    for (auto& [id, list] : kept)
      for (auto& cell : list) left.push_back(std::move(cell));
    if (recycle) {
      std::vector<Control*> live;
      for (auto& cell : left) live.push_back(cell->live);
      auto released = rt.release_children(c, live);
      for (std::size_t k = 0; k < left.size(); ++k) {
        Cell& cell = *left[k];
        cell.spare = std::move(released[k]);
        cell.live = nullptr;
        // A spare stands on no element: the one it had may be gone. It remembers whose it was,
        // so that only another element's cell starts again from the declared values.
        const Value served = cell.identity;
        hand_over(c, i, cell, Element{});
        cell.identity = served;
        s.spares.push_back(std::move(left[k]));
      }
    } else {
      discard(rt, c, left);
    }
    std::size_t f = 0;
    std::vector<Cell*> reused;
    for (auto& slot : next) {
      if (slot) continue;
      const Element& e = *fresh[f++];
      if (!s.spares.empty()) {
        slot = std::move(s.spares.back());
        s.spares.pop_back();
        if (dump(slot->identity) != dump(e.identity)) restore_declared_values(rt, slot->control());
        hand_over(c, i, *slot, e);
        reused.push_back(slot.get());
      } else {
        slot = make_cell(rt, c, i, s, e);
      }
    }
    std::erase(next, nullptr);
    std::vector<Cell*> order;
    for (auto& cell : next) order.push_back(cell.get());
    place_cells(rt, c, order);
    s.cells = std::move(next);
    // A recycled cell taking another element plays as a new one would.
    for (Cell* cell : reused) {
      replay_states_of(rt, cell->control());
      reset_particles_of(rt, cell->control());
    }
  }
};

SwapResult RepeaterState::swap_cell(UiRuntime& rt, Control& host, std::size_t i, Control& root,
                                    const std::string& to) {
  const auto it = std::find_if(cells.begin(), cells.end(),
                               [&](const auto& cell) { return cell->live == &root; });
  if (it == cells.end()) return SwapResult::NotMine;
  Cell& cell = **it;
  std::vector<ContextEntry> passed;
  for (const std::string& name : {name_of(host, i, "item_context_param", "item"),
                                  name_of(host, i, "key_context_param", "key")})
    if (const ContextEntry* e = cell.slots.entry_on(root, name)) passed.push_back(*e);
  auto next = make_instance(rt, host, to, std::move(passed), i);
  if (!next) return SwapResult::Failed;
  const auto& kids = host.children();
  const auto at =
      std::find_if(kids.begin(), kids.end(), [&](const auto& k) { return k.get() == &root; }) -
      kids.begin();
  rt.remove(root);
  cell.live = &rt.adopt(host, std::move(next), static_cast<std::size_t>(at));
  return SwapResult::Swapped;
}

}  // namespace

void add_repeater_behaviors(BehaviorTable& table) {
  table.add("DBForEach", std::make_unique<RepeaterBehavior>());
}

}  // namespace ui::bindings_detail
