/*
 * Builds the component nodes that set how a control is rendered. A builder that reads props makes
 * a Checker under its own name and runs the checks while the field list is being filled, so a
 * refused prop stops the call before the component is assembled. Braced lists are evaluated left
 * to right, so of several bad props the first one written is reported.
 */
#include "client_ext/ui/stdlib/render.hpp"

#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "runtime/values/enums.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

using namespace prop_checks;

Node Material(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("Material", props, site);
  return kind_root("Material")({{"path", check.required("path", non_empty_text().or_live())}});
}

Node RenderBatch(const Record&, const Site& site) {
  TraceScope frame(site);
  return kind_root("RenderBatch")();
}

Node RenderLayer(const Record&, const Site& site) {
  TraceScope frame(site);
  return kind_root("RenderLayer")();
}

Node SpriteImage(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("SpriteImage", props, site);
  // False selects the default for `frame` and `sampler` (when_holds) but is refused for `atlas`
  // and `texcoord_set` (when_present).
  return kind_root("SpriteImage")({
      {"sprite", check.required("sprite", any_text().or_live())},
      {"frame", or_default(check.when_holds("frame", whole(0).or_live()), 0)},
      {"sampler",
       or_default(check.when_holds("sampler", member(Sampler.type).or_live()), Sampler.COLOR)},
      {"atlas", check.when_present("atlas", any_text().or_live())},
      {"key", props["key"]},
      {"texcoord_set", check.when_present("texcoord_set", whole(0))},
  });
}

Node ShaderParameter(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("ShaderParameter", props, site);
  // The rule lacks or_live, so a live `texcoord_set` is refused; a given 0 is kept.
  return kind_root("ShaderParameter")({
      {"texcoord_set", or_default(check.when_holds("texcoord_set", whole(0)), 1)},
      {"value", check.required("value", vector().or_live())},
  });
}

}  // namespace ui
