/*
 * Adapts `iconic_text` to show a resource's icon. The sprite is passed as a state variable, and
 * the state holder added to the resulting control fills it from the entry that `resource` selects,
 * so a live resource can change the icon without a rebuild. The text props pass through unchecked
 * here.
 */
#include "client_ext/ui/shared/resources.hpp"

#include "client_ext/ui/shared/iconic_text.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui {

Node resources(const Record& props, const Site& site) {
  TraceScope frame(site);
  // Each state differs only in its `sprite`, the one variable the icon reads.
  const auto icon = [](std::string_view path) { return StateEntry({{"sprite", path}}); };
  return iconic_text({{"sprite", state_var("sprite")},
                      {"text", props["text"]},
                      {"big", props["big"]},
                      {"font", props["font"]},
                      {"font_size", props["font_size"]},
                      {"font_color", props["font_color"]}},
                     site)({
      {"name", "resources"},
      StateHolder({
          {"state", or_default(props["resource"], Value("silver"))},
          StateList({
              {"silver", icon("/client_ext/sprites/shared/currency-silver-small.sprite")},
              {"gold", icon("/client_ext/sprites/shared/currency-gold-small.sprite")},
              {"keys", icon("/client_ext/sprites/shared/currency-keys.sprite")},
              {"rating", icon("/client_ext/sprites/shared/rating-icon.sprite")},
          }),
      }),
  });
}

}  // namespace ui
