#include "client_ext/ui/stdlib/angle.hpp"

#include <numbers>

#include "client_ext/ui/stdlib/layout_props.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

namespace lp = layout_props;

Node Angle(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Value& deg = props["angle_deg"];
  if (present(deg)) {
    lp::number_or_live("Angle", "angle_deg", deg, site);
    if (deg.is_live()) return kind_root("Angle")({{"angle_deg", deg}});
    return kind_root("Angle")({{"angle", deg.number() * std::numbers::pi / 180.0}});
  }
  const Value& rad = props["angle"];
  if (!holds(rad)) return kind_root("Angle")({{"angle", 0.0}});
  return kind_root("Angle")({{"angle", lp::number_or_live("Angle", "angle", rad, site)}});
}

}  // namespace ui
