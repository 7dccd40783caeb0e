/*
 * Builds the chest cell and provides counted_props, which cards_award uses as well.
 */
#include "client_ext/ui/lobby/awards/chest.hpp"

#include "client_ext/ui/lobby/awards/awards_factory.hpp"
#include "client_ext/ui/lobby/prototypes.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards {

Record counted_props() {
  // `int` drops any fraction before formatting, so a count of 3.7 reads "x3". A count of 1 is
  // still written out, as "x1".
  return {{"title", bind("item.title")},
          {"received", bind("item.received")},
          {"count", bind(R"(format("x{:n}", [int(item.count)]))")},
          {"thumbnail_sprite", bind("item.thumbnailPath")},
          {"content_thumbnail_sprite", bind("item.contentThumbnailPath")}};
}

Node chest_award() {
  return lobby::chest_cell(counted_props())({
      {"name", "chest_cell"},
      Size({{"fill", 1}}),
  });
}

namespace {
const PrototypeRegistration registration{CHEST_KEY, &chest_award};
}  // namespace

}  // namespace ui::lobby::awards
