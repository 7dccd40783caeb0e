/*
 * Builds one category button of the shop's side menu, with a corner label on it and a tutorial
 * popup around it. It relies on its surroundings for data: `item` is the category being repeated,
 * while `flow` and `selection_view` come from the menu's contexts. The button raises the "bundles"
 * event with the category's key, and the popup names that same event as its completion.
 */
#include "client_ext/ui/lobby/shop/menu_item.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/lobby/shop/label.hpp"
#include "client_ext/ui/lobby/sidemenu/sidemenu.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/tutorial/popup.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::shop {

using dark::D;

namespace {

// The lesson's name is also spelled out in the `enabled`, `state` and `text` bindings below, so a
// rename has to touch them all.
constexpr std::string_view kLesson = "select_rotable_bundle";

// A button looks selected only while the ShopBundles flow state is active and its key matches
// selectedCategory, so no category stays lit on other screens. The label follows the button in the
// child list to lie over it, and its left inset adds the safe area to the border padding. An item
// without a label shows none, since the label hides itself for an empty kind.
Node category_button() {
  return control()({
      {"name", "category"},
      Size({{"hfill", 1}, {"vmax_child", 1}}),
      LinearLayoutHint({{"grow", 1.0}}),
      sidemenu::event_button({{"icon", bind("item.view.thumbnail_path")},
                              {"text", bind("tr(item.view.title)")},
                              {"fitting", TextFitting.REDUCE},
                              {"event", "bundles"},
                              {"event_data", bind("item.key")},
                              {"selected", bind("truthy(flow.active_states.ShopBundles) && "
                                                "item.key == selection_view.selectedCategory")}})({
          {"name", "category_button"},
          AutotestTag(bind("item.key")),
      }),
      label({{"left", true}, {"label", bind("item.label")}})({
          {"name", "category_label"},
          Size({{"hfixed", 52}, {"vfixed", 15}}),
          Anchor({{"left", D.BOX_BORDER_PADDING}, {"top", D.BOX_BORDER_PADDING}}),
          SafeAreaAnchor({{"left", SafeAreaOperation.SUM}}),
      }),
  });
}

}  // namespace

// The lesson points at one row only: the item whose key is "special" gets "active" while the
// lesson is truthy, and other rows get "hidden" but keep the same wrapper and size.
Node menu_item() {
  return tutorial_popup_right(
      {{"lesson", kLesson},
       {"enabled", bind("funnel.lessons.select_rotable_bundle")},
       {"completion_event", "bundles"},
       {"state",
        bind(R"(if truthy(tutorial.lessons.select_rotable_bundle) && item.key == "special" )"
             R"(then "active" else "hidden")")},
       {"text", bind(R"(tr("tutor_select_rotable_bundle"))")},
       {"width", 512}})({
      {"name", "menu_item_tutorial_button"},
      Size({{"hfill", 1}, {"vmax_child", 1}}),
      category_button(),
  });
}

namespace {
const PrototypeRegistration registration{MENU_ITEM_KEY, &menu_item};
}  // namespace

}  // namespace ui::lobby::shop
