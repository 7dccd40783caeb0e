// The shop's bundles page: one long list of the shop's categories, each with its bundles, kept
// in step both ways with the category that "bundles_selection_view" names.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::shop {

inline constexpr std::string_view BUNDLES_KEY = "client_ext.ui.lobby.shop.bundles";

// The page "bundles_page" (tag "bundles_page"), filling its parent, with "bundles_view" as
// `bundles_view` and "bundles_selection_view" as `selection_view` exposed to its cells. While
// `bundles_view.syncInProgress` the scene blur and the spinner cover it; while that equals false
// the list shows: the column "scroll_content" (tag "bundles") of category cells over
// `bundles_view.categories`, 35 points at its ends and 25 between rows, centred; the layer
// "shop_items_titles_layer" that scrolls with it; the hiding scrollbar. One frame after the page
// is built or `selection_view.currentCategory` changes, the list scrolls to the anchor of that
// id; the magnet at its top-left corner writes the anchor resting there back into it.
Node bundles();

}  // namespace ui::lobby::shop
