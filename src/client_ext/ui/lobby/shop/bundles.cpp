/*
 * Builds the shop page that lists the categories in one scrolling column, with a blurred spinner
 * in its place while the data syncs. The page root puts the two view models in scope, and the
 * overlay and the list read them through bindings. The current category runs in a loop: the list
 * scrolls to selection_view.currentCategory, and the magnet writes that same field as the list
 * moves.
 */
#include "client_ext/ui/lobby/shop/bundles.hpp"

#include "client_ext/ui/shared/hiding_scrollbar.hpp"
#include "client_ext/ui/shared/waiting.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "shop/ui/bundle_category_cell.hpp"

namespace ui::lobby::shop {

namespace {

Node sync_overlay() {
  return blur_rect()({
      {"name", "sync_overlay"},
      Size({{"fill", 1}}),
      Visibility({{"visible", bind("bundles_view.syncInProgress == true")}}),
      waiting()({Anchor({{"center", 0}})}),
  });
}

// The list and the overlay test syncInProgress against false and true separately, so a value equal
// to neither hides both. The titles layer fills the content but ignores its layout, so it adds
// neither a row nor spacing to the column.
Node list() {
  return vscroll({{"fit_content_align", Alignment.LEFT | Alignment.MIDDLE}})({
      {"name", "bundles_list"},
      Size({{"fill", 1}}),
      Clip(),
      Visibility({{"visible", bind("bundles_view.syncInProgress == false")}}),
      ScrollDynamicContentTarget(
          {{"target_anchor", bind("selection_view.currentCategory")}, {"frames_to_wait", 1}}),
      scroll_magnet({{"id", "default"},
                     {"current_anchor", bind_write_back("selection_view.currentCategory")}})({
          {"name", "magnet"},
          Anchor({{"left", 0}, {"top", 0}}),
      }),
      scroll_content()({
          AutotestTag("bundles"),
          Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
          Anchor({{"hcenter", 0}}),
          VLinearLayout({{"static_padding", 35}, {"static_spacing", 25}}),
          DBForEach({{"expression", expr("bundles_view.categories")},
                     {"prototype_key", ui::shop::BUNDLE_CATEGORY_CELL_KEY}}),
          control()({{"name", ui::shop::TITLES_LAYER}, Size({{"fill", 1}}), IgnoreLayout()}),
      }),
      std_hiding_vscrollbar(),
  });
}

}  // namespace

Node bundles() {
  return control()({
      {"name", "bundles_page"},
      AutotestTag("bundles_page"),
      Size({{"fill", 1}}),
      DBJavaScriptContext({{"name", "bundles_view"}, {"model_name", "bundles_view"}}),
      DBJavaScriptContext({{"name", "selection_view"}, {"model_name", "bundles_selection_view"}}),
      DBContext({{"expose_to_children", true}}),
      sync_overlay(),
      list(),
  });
}

namespace {
// Ties the key to the builder during static initialisation, so the page can be made by key.
const PrototypeRegistration registration{BUNDLES_KEY, &bundles};
}  // namespace

}  // namespace ui::lobby::shop
