/*
 * Draws an upgrade slot as three faces stacked in the same area, with bindings on `item` deciding
 * which one is seen. The conditions split first on `item.uid` and then on `item.premiumLock`, so
 * they exclude one another and the faces need no state of their own. All three are built up front,
 * which means that bindings in a hidden face must also cope with a slot that has no item.
 */
#include "client_ext/ui/lobby/main/upgrade_tile.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/main/titled_tile.hpp"
#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/shared/level_upgrade.hpp"
#include "client_ext/ui/shared/texture_big_progress_bar.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::main {

namespace {

// Components run from 0 to 1 with alpha last, so 60 percent of what lies behind the veil shows
// through.
constexpr Color kLockVeil{1, 0.8, 0, 0.4};

// Its height matches TITLED_TILE_STRIPE_HEIGHT, the stripe that the item face gets from its titled
// tile, so the faces share one top edge. The 3 is written out here and does not follow that
// constant.
Node top_line() {
  return color_rect({{"color", COLOR.WHITE}})({
      {"name", "top_line"},
      Size({{"hfill", 1}, {"vfixed", 3}}),
      Anchor({{"top", 0}}),
  });
}

// `shown_while` is the text of a binding expression, not a value worked out here. The caller adds
// the content with a second call. The item face does not use this helper, since its root is a
// titled tile, and repeats the size and visibility itself.
Node face(std::string_view name, const char* shown_while) {
  return control()({
      {"name", name},
      Size({{"fill", 1}}),
      Visibility({{"visible", bind(shown_while)}}),
  });
}

// The button keeps its 60 points and the invitation takes the remaining height. In a tile 200 high
// the column has 180 after its insets, which leaves 180 - 60 - 5 = 115 for the text.
Node lock_face() {
  return face("lock_face", "falsy(item.uid) && truthy(item.premiumLock)")({
      color_rect({{"color", kLockVeil}})({{"name", "veil"}, Size({{"fill", 1}})}),
      top_line(),
      vbox({{"static_spacing", 5}})({
          {"name", "lock_column"},
          Anchor({{"fill", 10}}),
          text({{"text", tr("subscription_unlock_slot")}, {"font", fonts.REGULAR}})({
              {"name", "invitation"},
              Size({{"hfill", 1}, {"vfixed", 0}}),
              LinearLayoutHint(),
              Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
          }),
          std_bordered_button({{"text", tr("button_subscription_unlock")}})({
              {"name", "button"},
              AutotestTag("unlock_slot_button"),
              Size({{"hfill", 1}, {"vfixed", 60}}),
              EmitFlowEvent({{"name", SUBSCRIPTION_BONUSES_EVENT}}),
          }),
      }),
  });
}

// The picture spans the width and takes its height from its content, so on a low tile it can reach
// past the top and bottom, where the clip of upgrade_tile cuts it. The line and the text come
// after it in order to lie over it.
Node empty_face() {
  // A missing flag reads as false to `==`; only a flag that is there may show the free slot.
  return face("empty_face",
              "falsy(item.uid) && item.premiumLock == false && [item.premiumLock].length == 1")({
      AutotestTag("upgrade_unavailable"),
      texture_rect({{"sprite", FREE_UPGRADE_PANEL_SPRITE}, {"draw_mode", DrawMode.STRETCH_WIDTH}})({
          {"name", "picture"},
          Size({{"hfill", 1}, {"vcontent", 1}}),
          Anchor({{"vcenter", 0}}),
      }),
      top_line(),
      text({{"text", tr("upgrade_slot_variant_needs_rating")}, {"font", fonts.REGULAR}})({
          {"name", "needs_rating"},
          Size({{"vcontent", 1}}),
          Anchor({{"left", 5}, {"right", 5}, {"bottom", 5}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      }),
  });
}

// The event name and its data are both bound, so the item itself decides where a click leads. A
// level of 4 gives the marks "4" and "5", while a slot without an item gives empty texts instead
// of formatting a missing number. A progress of 0.4 draws 0.4 yellow and 0.6 rest; at 0.01 or
// below the yellow part is hidden.
Node item_face() {
  const Node upgrade_item = button()({
      {"name", "upgrade_item"},
      Size({{"fill", 1}}),
      EmitFlowEvent({{"name", bind("item.gotoEvent")}, {"data", bind("item.gotoData")}}),
      EmitSoundEvent({{"name", SOUNDS.CLICK}}),
      texture_rect({{"sprite", bind("item.thumbnail")},
                    {"draw_mode", DrawMode.FIT},
                    {"align", Alignment.LEFT | Alignment.MIDDLE}})({
          {"name", "thumbnail"},
          Anchor({{"left", 30}, {"right", 30}, {"top", 0}, {"bottom", 10}}),
      }),
      // Only a slot with an item has a level; the hidden face of an empty one reads none.
      level_upgrade(
          {{"from_level", bind(R"(if truthy(item.uid) then format("{:.0f}", item.level) else "")")},
           {"to_level",
            bind(R"(if truthy(item.uid) then format("{:.0f}", item.level + 1) else "")")}})({
          Anchor({{"top", 5}, {"right", 5}}),
      }),
      texture_big_progress_bar({{"progress", bind("item.progress")},
                                {"has_progress", bind("item.progress > 0.01")},
                                {"progress_color", COLOR.YELLOW},
                                {"bg", bind("1 - item.progress")},
                                {"has_bg", bind("item.progress < 1.0")}})({
          {"name", "progress"},
          Size({{"vfixed", 9}}),
          Anchor({{"left", 32}, {"right", 20}, {"bottom", 3}}),
      }),
  });
  // The raw strings need the delimiter x because the format text itself holds a bracket followed
  // by a quote, which would end a plain raw string early. The two literals join into one
  // expression: title "Bow" and holderTitle "Ann" give "Bow (Ann)", and without a holder just
  // "Bow".
  return titled_tile({
      {"title", bind(R"x(if truthy(item.holderTitle) then format("{} ({})", [item.title, )x"
                     R"x(item.holderTitle]) else item.title)x")},
      {"body", list(upgrade_item)},
  })({
      {"name", "item_face"},
      AutotestTag("upgrade_btn"),
      Size({{"fill", 1}}),
      Visibility({{"visible", bind("truthy(item.uid)")}}),
  });
}

}  // namespace

// The blur is the backdrop of the lock and empty faces, which bring none. As at most one face is
// visible, their order here does not decide which is seen.
Node upgrade_tile() {
  return control()({
      {"name", "upgrade_tile"},
      Size({{"fill", 1}}),
      BlurRect(),
      Clip(),
      lock_face(),
      empty_face(),
      item_face(),
  });
}

namespace {
const PrototypeRegistration registration{UPGRADE_TILE_KEY, &upgrade_tile};
}  // namespace

}  // namespace ui::lobby::main
