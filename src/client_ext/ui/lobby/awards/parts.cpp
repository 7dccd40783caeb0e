/*
 * Draws a parts record in two steps: parts_award turns the fields of `item` into a small record of
 * bindings, and parts_cell lays these out without knowing where they come from. Title, picture and
 * holder come from `item.itemView`, the level and the received flag from `item` itself. The
 * builder is registered under PARTS_KEY.
 */
#include "client_ext/ui/lobby/awards/parts.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/awards/awards_factory.hpp"
#include "client_ext/ui/shared/level_mark.hpp"
#include "client_ext/ui/shared/received_mark.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards {

namespace {

// Both pictures fill the same area, and FIT keeps their proportions within it.
Node fitted(std::string_view name, const Value& sprite) {
  return texture_rect({{"sprite", sprite}, {"draw_mode", DrawMode.FIT}})({
      {"name", name},
      Size({{"fill", 1}}),
  });
}

// The parts cell: props `title`, `thumbnail`, `level` (the text of the level mark), `holder`
// and `received`.
Node parts_cell(const Record& props) {
  // The header takes 25 of the height of 100 and the body, with grow 1, the remaining 75. In the
  // body the order of children is the order of layers: the thumbnail has to follow the background,
  // and the level, holder and received mark follow the thumbnail, or the pictures would cover
  // them.
  return vbox()({
      {"name", "parts_cell"},
      Size({{"hfixed", 250}, {"vfixed", 100}}),
      control()({
          {"name", "header"},
          Size({{"hfill", 1}, {"vfixed", 25}}),
          // The tint on a control of its own, so that it does not fade the title.
          color_rect({{"color", Color(1.0, 1.0, 1.0, 0.1)}})(
              {{"name", "fill"}, Size({{"fill", 1}})}),
          text({{"text", props["title"]}, {"font", fonts.REGULAR}})({
              {"name", "title"},
              Size({{"content", 1}}),
              Anchor({{"left", 5}, {"vcenter", 0}}),
          }),
      }),
      control()({
          {"name", "body"},
          Size({{"hfill", 1}, {"vfixed", 0}}),
          LinearLayoutHint({{"grow", 1}}),
          color_rect({{"color", Color(0.0, 0.0, 0.0, 0.4)}})(
              {{"name", "fill"}, Size({{"fill", 1}})}),
          fitted("parts_background", std::string(PARTS_BACKGROUND_SPRITE)),
          fitted("thumbnail", props["thumbnail"]),
          level_mark({{"text", props["level"]}})({Anchor({{"top", 5}, {"left", 5}})}),
          text({{"text", props["holder"]}, {"font", fonts.REGULAR}})({
              {"name", "holder"},
              Size({{"content", 1}}),
              Anchor({{"left", 5}, {"bottom", 5}}),
          }),
          received_mark()({
              Anchor({{"right", 3}, {"top", 3}}),
              Visibility({{"visible", props["received"]}}),
          }),
      }),
  });
}

}  // namespace

Node parts_award() {
  // A level of 2.6 shows as "3". The random names are no fields of `item`, so random_item_scope()
  // has to stay on the cell that uses them.
  return parts_cell(
      {{"title", random_or("item.itemView.random", "random_title", "item.itemView.title")},
       {"thumbnail",
        random_or("item.itemView.random", "random_thumbnail", "item.itemView.thumbnailPath")},
       // Rounded, unlike the counts of the other cells, which keep their whole part.
       {"level", bind(R"(format("{:.0f}", [item.level]))")},
       {"holder", bind("item.itemView.holderTitle")},
       {"received", bind("item.received")}})({random_item_scope()});
}

namespace {
const PrototypeRegistration registration{PARTS_KEY, &parts_award};
}  // namespace

}  // namespace ui::lobby::awards
