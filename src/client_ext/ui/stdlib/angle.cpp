/*
 * Builds a rotation node, converting literal degrees to radians while the node is built.
 */
#include "client_ext/ui/stdlib/angle.hpp"

#include <numbers>

#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

using namespace prop_checks;

Node Angle(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("Angle", props, site);
  const Value& deg = props["angle_deg"];
  if (present(deg)) {
    check.required("angle_deg", deg, number().or_live());
    // A live value has no number yet to multiply, so it leaves before the conversion; a literal 90
    // becomes about 1.5708.
    if (deg.is_live()) return kind_root("Angle")({{"angle_deg", deg}});
    return kind_root("Angle")({{"angle", deg.number() * std::numbers::pi / 180.0}});
  }
  const Value& rad = props["angle"];
  check.when_holds("angle", rad, number().or_live());
  return kind_root("Angle")({{"angle", or_default(rad, 0.0)}});
}

}  // namespace ui
