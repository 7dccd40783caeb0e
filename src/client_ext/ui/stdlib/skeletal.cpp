/*
 * Builds the nodes for a skeletal animation, its renderer and the world-loaded signal. Each
 * builder checks its props and copies the ones it names into a new node, so other props are not
 * handed on. Required props go through `required`, optional ones through `when_present`.
 */
#include "client_ext/ui/stdlib/skeletal.hpp"

#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "runtime/values/enums/drawing.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

using namespace prop_checks;

Node SkeletalAnimation(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("SkeletalAnimation", props, site);
  return kind_root("SkeletalAnimation")({
      {"atlas", check.required("atlas", non_empty_text().or_live())},
      {"skeleton", check.required("skeleton", non_empty_text().or_live())},
      {"animation", check.when_present("animation", any_text().or_live())},
      {"loop", check.when_present("loop", flag().or_live())},
      {"scale", check.when_present("scale", vector().or_live())},
      {"offset", check.when_present("offset", vector().or_live())},
      {"auto_start", check.when_present("auto_start", flag())},
  });
}

Node SkeletalAnimationRenderer(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("SkeletalAnimationRenderer", props, site);
  const Value& materials = check.required("materials", any_record());
  // Blend mode names are compared exactly, so "Additive" is refused. The mode is wrapped in a
  // `Value` so that the refusal shows the wrong key and not its path.
  for (const auto& [mode, path] : materials.record().named()) {
    if (mode != "normal" && mode != "additive" && mode != "multiply" && mode != "screen")
      check.refuse("materials", Value(mode), "blend modes normal, additive, multiply and screen");
    // The type test comes first because `text()` is meant for text values.
    if (!path.is_text() || path.text().empty()) check.refuse("materials", path, "material paths");
  }
  return kind_root("SkeletalAnimationRenderer")({
      {"sampler", check.when_present("sampler", member(Sampler.type))},
      {"materials", materials},
  });
}

Node WorldLoadedSignal(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("WorldLoadedSignal", props, site);
  return kind_root("WorldLoadedSignal")({
      {"world", check.when_present("world", world_name())},
  });
}

}  // namespace ui
