/*
 * Builds the small control trees that the binding tests instantiate by key. Each builder returns
 * its tree as a Node, and the registration objects at the end pair a key from the header with a
 * builder's address. The builders have internal linkage, so tests reach them through those keys,
 * either by instantiating one directly or by naming it as a repeater's or factory's prototype.
 */
#include "tests/runtime/bindings/fixture.hpp"

#include "client_ext/ui/stdlib/effects.hpp"
#include "client_ext/ui/stdlib/event_repeater.hpp"
#include "client_ext/ui/stdlib/states.hpp"
#include "runtime/registry/registry.hpp"
#include "runtime/values/enums.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui::test {

namespace {

Node cell() {
  return control()({{"name", "cell"}});
}
Node other_cell() {
  return control()({{"name", "other_cell"}});
}
// Two levels deep, so that a test can evaluate at `inner`, a control beneath the prototype's root,
// and not just at the root itself.
Node nested_cell() {
  return control()(
      {{"name", "nested_cell"}, DBContext({{"own", "mine"}}), control()({{"name", "inner"}})});
}

// Targets `item`, the name a repeater hands over by default; the set-value tests expect this write
// to be refused.
Node item_writer_cell() {
  return control()(
      {{"name", "item_writer"},
       DBSetValue({{"property_expression", expr("@item")}, {"value_expression", expr("1")}})});
}

// One value is declared plain and one as a binding, so a reuse test can check that both kinds of
// declaration return after a write.
Node counter_cell() {
  return control()({{"name", "counter"},
                    DBContext({{"count", 0}, {"label", bind("item.id")}}),
                    DBSetValue({{"property_expression", expr("@count")},
                                {"value_expression", expr("count + 1")}}),
                    DBSetValue({{"trigger", Trigger.PRESS},
                                {"property_expression", expr("@label")},
                                {"value_expression", expr("\"written\"")}})});
}

// StateReplay names no holder here, whereas replayed_cell, which has two, has to say which one
// replays.
Node notice() {
  return control()({{"name", "notice"},
                    TimedRelease({{"seconds", 4.0}}),
                    kind_root("TestDrivenHolder")({{"name", "fade"}}),
                    StateReplay({{"previous", "hidden"}, {"state", "shown"}})});
}
Node marker() {
  return control()({{"name", "marker"}});
}

// Each holder's previous_state differs from its state, so a new cell plays one transition per
// holder. The two transitions use different state names, which lets a test count them apart in one
// log.
Node replayed_cell() {
  return control()({
      {"name", "replayed"},
      ParticleReset(),
      StateHolder({{"name", "look"},
                   {"previous_state", "bold"},
                   {"state", "plain"},
                   StateList({{"plain", StateEntry({{"look", 0}})},
                              {"bold", StateEntry({{"look", 1}})},
                              StateTransition({{"from", "bold"}, {"to", "plain"}})})}),
      StateHolder({{"name", "animation"},
                   {"previous_state", "hidden"},
                   {"state", "shown"},
                   StateList({{"hidden", StateEntry({{"alpha", 0.0}})},
                              {"shown", StateEntry({{"alpha", 1.0}})},
                              StateTransition({{"from", "hidden"}, {"to", "shown"}})})}),
      StateReplay({{"holder", "animation"}, {"previous", "hidden"}, {"state", "shown"}}),
      control()({{"name", "sparks"}, ParticleEffect({{"effect", "/tests/sparks.pfx"}})}),
  });
}

const PrototypeRegistration cell_registration{kCell, &cell};
const PrototypeRegistration other_registration{kOtherCell, &other_cell};
const PrototypeRegistration nested_registration{kNestedCell, &nested_cell};
const PrototypeRegistration item_writer_registration{kItemWriterCell, &item_writer_cell};
const PrototypeRegistration counter_registration{kCounterCell, &counter_cell};
const PrototypeRegistration notice_registration{kNotice, &notice};
const PrototypeRegistration marker_registration{kMarker, &marker};
const PrototypeRegistration replayed_registration{kReplayedCell, &replayed_cell};

}  // namespace

}  // namespace ui::test
