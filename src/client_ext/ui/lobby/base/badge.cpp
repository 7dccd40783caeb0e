/*
 * Checks one optional prop and builds a single picture from a fixed sprite.
 */
#include "client_ext/ui/lobby/base/badge.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::lobby {

using namespace prop_checks;

Node badge(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("badge", props, site);
  const Value& visible = check.when_present("visible", flag().or_live());
  // The Visibility component is added just when the prop was given, so without it the control
  // carries no visibility rule of its own.
  return texture_rect({{"sprite", BADGE_SPRITE}})({
      Size({{"content", 1}}),
      fifnn(visible, Visibility({{"visible", visible}})),
  });
}

}  // namespace ui::lobby
