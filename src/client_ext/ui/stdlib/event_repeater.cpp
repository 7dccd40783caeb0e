/*
 * Builds an event repeater and the two components that a child prototype's root or controls carry
 * for it. The factories check props and hand them to a kind root; they hold no state between
 * calls.
 */
#include "client_ext/ui/stdlib/event_repeater.hpp"

#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

namespace {

using namespace prop_checks;

Rule field_map() {
  return Rule("a record of named entries, each an event field name (a text) or a literal value",
              [](const Value& v) {
                // A positional entry has no name to map, so a single one rejects the whole record.
                // An empty record passes.
                if (!v.is_record() || !v.record().positional().empty()) return false;
                // Entries must be fixed when the node is built, and an empty text could name no
                // field. `{"a": "b", "n": 3}` passes; adding `"c": ""` makes the whole map fail.
                for (const auto& [k, x] : v.record().named())
                  if (x.is_live() || x.is_expr_object() || (x.is_text() && x.text().empty()))
                    return false;
                return true;
              });
}

// Serves all three props of `StateReplay`, so a change here reaches each of them; `previous` alone
// adds live values where it is used.
Rule state_name() {
  return non_empty_text();
}

}  // namespace

Node EventRepeater(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("EventRepeater", props, site);
  return kind_root("EventRepeater")({
      {"world", check.when_present("world", world_name())},
      {"event_type", check.required("event_type", non_empty_text())},
      {"prototype_key", check.required("prototype_key", prototype_key())},
      {"field_map", check.when_present("field_map", field_map())},
      {"filter", check.when_present("filter", expression_object())},
      {"max_children", check.when_present("max_children", whole(1))},
      {"insert_front", check.when_present("insert_front", flag())},
      {"recycle_controls", check.when_present("recycle_controls", flag())},
      {"preload_controls_count", check.when_present("preload_controls_count", whole(0))},
  });
}

Node TimedRelease(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("TimedRelease", props, site);
  const Value& seconds = check.required("seconds", number().or_live());
  // The sign can be tested only on a plain number, so a live value skips this step. 0 passes, -0.5
  // is refused.
  if (seconds.is_number() && seconds.number() < 0)
    check.refuse("seconds", seconds, "a number of seconds, not negative");
  return kind_root("TimedRelease")({{"seconds", seconds}});
}

Node StateReplay(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("StateReplay", props, site);
  return kind_root("StateReplay")({
      {"holder", check.when_present("holder", state_name())},
      {"previous", check.required("previous", state_name().or_live())},
      {"state", check.required("state", state_name())},
  });
}

}  // namespace ui
