/*
 * Passes two optional props through the badge's own data context, from which a binding sets the
 * visibility and another picks the state that names the sprite.
 */
#include "client_ext/ui/lobby/base/badge_discount.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::lobby {

using namespace prop_checks;

Node badge_discount(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("badge_discount", props, site);
  const Value& free = check.when_present("free", flag().or_live());
  const Value& visible = check.when_present("visible", flag().or_live());
  // The context gives both names a value even when a prop is absent, so the bindings below can use
  // them for literals and live values alike. With neither prop given, `free` is false and
  // `visible` true, which shows the discount picture. No transition is declared between the two
  // states.
  return texture_rect({{"sprite", state_var("badge_sprite")}})({
      Size({{"content", 1}}),
      DBContext({{"free", present(free) ? free : Value(false)},
                 {"visible", present(visible) ? visible : Value(true)}}),
      Visibility({{"visible", bind("visible")}}),
      StateHolder({
          {"state", bind(R"(if truthy(free) then "free" else "discount")")},
          StateList({
              {"free", StateEntry({{"badge_sprite", BADGE_FREE_SPRITE}})},
              {"discount", StateEntry({{"badge_sprite", BADGE_DISCOUNT_SPRITE}})},
          }),
      }),
  });
}

}  // namespace ui::lobby
