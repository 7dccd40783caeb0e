/*
 * Checks the props of the map components and hands them to `kind_root` under the same names. Each
 * builder lists the fields it passes on, so a prop outside that list is not handed on. The
 * required ones throw when absent; the optional ones are checked when present, so a false still
 * reaches the component.
 */
#include "client_ext/ui/stdlib/map.hpp"

#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "runtime/values/enums/drawing.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

namespace {

using namespace prop_checks;

// Shared by `Minimap` and `Radar`. The entries are evaluated in order, so with both corners
// missing the error names `zone_tl`.
Record view_fields(const Checker& check) {
  return {
      {"north_direction", check.when_present("north_direction", number().or_live())},
      {"zone_tl", check.required("zone_tl", vector().or_live())},
      {"zone_br", check.required("zone_br", vector().or_live())},
  };
}

}  // namespace

Node Minimap(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("Minimap", props, site);
  return kind_root("Minimap")(view_fields(check));
}

Node Radar(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("Radar", props, site);
  Record fields = view_fields(check);
  fields.merge({
      {"rotate", check.when_present("rotate", flag().or_live())},
      {"radius", check.required("radius", number().or_live())},
  });
  return kind_root("Radar")(fields);
}

Node MapMarker(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("MapMarker", props, site);
  // `world_transform()` already accepts live values, so `object` adds no `or_live()`; `name` has
  // none and must be a literal text.
  return kind_root("MapMarker")({
      {"object", check.required("object", world_transform())},
      {"name", check.when_present("name", non_empty_text())},
      {"rotate", check.when_present("rotate", flag().or_live())},
      {"radar_center", check.when_present("radar_center", flag().or_live())},
      {"size_in_world_units", check.when_present("size_in_world_units", flag().or_live())},
      {"confined", check.when_present("confined", flag().or_live())},
      {"keep_on_screen", check.when_present("keep_on_screen", flag().or_live())},
  });
}

Node ParentMaskMapping(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("ParentMaskMapping", props, site);
  // Both props must be literals: neither rule takes a live value.
  return kind_root("ParentMaskMapping")({
      {"parent", check.required("parent", non_empty_text())},
      {"parent_slot", check.when_present("parent_slot", member(Sampler.type))},
  });
}

}  // namespace ui
