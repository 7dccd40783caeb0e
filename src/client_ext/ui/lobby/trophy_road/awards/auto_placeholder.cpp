/*
 * Draws one trophy-road award as a repeater cell, reached through AWARD_PLACEHOLDER_KEY and not by
 * a direct call. The row in awards.cpp exposes `color` to the cell, and the repeater supplies
 * `item`. The cell then exposes its own picture settings to the thumbnail factory it holds.
 */
#include "client_ext/ui/lobby/trophy_road/awards/auto_placeholder.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/awards/thumbnail/factory.hpp"
#include "client_ext/ui/lobby/trophy_road/awards/awards.hpp"
#include "client_ext/ui/shared/received_mark.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::trophy_road {

Node auto_placeholder() {
  // With a 150-point cell in the 205-point row, the title spans 5 to 145 across and 5 to 29 down.
  // The thumbnail starts at 34, which leaves 5 points below the title and a picture area of 130 x
  // 161. The received mark shares the top right corner with the title.
  return control()({
      {"name", "award"},
      AutotestTag(bind("item.name")),
      Size({{"hfixed", AWARD_CELL_WIDTH}, {"vfill", 1}}),
      // The chosen picture is a prototype of its own: it sees the award and the row's settings
      // through the exposure.
      DBContext({{"currency_amount_visible", true},
                 {"currency_container_thumbnail", false},
                 {"trim_weapon", false},
                 {"expose_to_children", true}}),
      color_rect({{"color", bind("color")}})({{"name", "bg"}, Size({{"fill", 1}}), IgnoreLayout()}),
      text({{"text", bind("item.title")},
            {"font", fonts.REGULAR},
            {"color", COLOR.WHITE},
            {"fitting", TextFitting.REDUCE}})({
          {"name", "title"},
          Size({{"hfill", 1}, {"vfixed", 24}}),
          Anchor({{"left", 5}, {"right", 5}, {"top", 5}}),
      }),
      control()({
          {"name", "thumbnail"},
          Anchor({{"left", 10}, {"right", 10}, {"top", 34}, {"bottom", 10}}),
          awards::thumbnail::ThumbnailFactory({}),
      }),
      received_mark()({})({
          Anchor({{"top", 5}, {"right", 5}}),
          Visibility({{"visible", bind("item.received == true")}}),
      }),
  });
}

namespace {
// The key must stay the one the awards row passes to DBForEach, or its cells no longer resolve to
// this builder.
const PrototypeRegistration registration{AWARD_PLACEHOLDER_KEY, &auto_placeholder};
}  // namespace

}  // namespace ui::lobby::trophy_road
