/*
 * Builds the nodes for particle effects, their reset and prefab instances. Each factory opens a
 * trace scope, checks its props and passes them to the kind root of its own name. Conditions that
 * span several props are tested by hand before the node is made.
 */
#include "client_ext/ui/stdlib/effects.hpp"

#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "runtime/values/enums/drawing.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

using namespace prop_checks;

Node ParticleEffect(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("ParticleEffect", props, site);
  const Value& playing = check.when_present("playing", flag().or_live());
  const Value& state = check.when_present("state", member(ParticleState.type).or_live());
  // Tests presence, not the flag's value, so `playing` set to false still conflicts with `state`.
  if (present(playing) && present(state)) check.fail("takes `playing` or `state`, not both");
  return kind_root("ParticleEffect")({
      {"effect", check.required("effect", non_empty_text().or_live())},
      {"playing", playing},
      {"state", state},
      {"stop_at_once", check.when_present("stop_at_once", flag())},
      {"size_name", check.when_present("size_name", non_empty_text())},
  });
}

Node ParticleReset(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("ParticleReset", props, site);
  // Both halves are tested, so a stray list entry is refused like a named prop.
  if (!props.named().empty() || !props.positional().empty()) check.fail("takes no props");
  return kind_root("ParticleReset")({});
}

Node PrefabInstance(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("PrefabInstance", props, site);
  return kind_root("PrefabInstance")({
      {"prefab", check.required("prefab", non_empty_text().or_live())},
  });
}

}  // namespace ui
