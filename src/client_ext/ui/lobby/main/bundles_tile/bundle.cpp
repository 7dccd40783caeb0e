/*
 * Builds a carousel page as one button holding the offer's prefab or background, then the timer
 * badge and the title over it. The page depends on its surroundings: `item` and `key` come from
 * the repeater, and the title is drawn into TITLE_LAYER, which the tile provides. The two extra
 * scroll anchors carry the same ids on every page, so resting on one tells a direction, not a
 * page.
 */
#include "client_ext/ui/lobby/main/bundles_tile/bundle.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/main/bundles_tile/tile.hpp"
#include "client_ext/ui/lobby/shop/prototypes.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::main::bundles_tile {

namespace {

Node timer() {
  // The bar and the digits read this one state variable, so they change colour together when
  // `item.isLastTime` flips the state below.
  const Value color = state_var("timer_color");
  return shop_prototypes.timer_badge(
      {{"time", bind("item.timer")}, {"bar_color", color}, {"font_color", color}})({
      {"name", "timer_badge"},
      Anchor({{"left", 0}, {"top", 6}}),
      Visibility({{"visible", bind("truthy(item.timer)")}}),
      StateHolder({
          {"state", bind(R"(if item.isLastTime then "last_time" else "normal")")},
          StateList({
              {"last_time", StateEntry({{"timer_color", rgba(LAST_TIME_COLOR)}})},
              {"normal", StateEntry({{"timer_color", COLOR.WHITE}})},
          }),
      }),
  });
}

// `item.title` is a translation key, not finished text. The width follows from the two side
// margins and the height from the wrapped text, so with only the bottom anchored a longer title
// grows upwards.
Node title() {
  return text({{"text", bind("tr(item.title)")},
               {"font", fonts.REGULAR_BOLD},
               {"word_wrap", true},
               {"shadow_color", COLOR.BLACK_ALPHA_05}})({
      {"name", "title"},
      Size({{"vcontent", 1}}),
      Anchor({{"left", 12}, {"right", 12}, {"bottom", 7}}),
      Visibility({{"visible", bind("item.showTitle")}}),
      // Drawn above the tile's frame, yet still cut by the carousel, so it moves with its page.
      MoveToLayer({{"layer", TITLE_LAYER}, {"reset_clip_rect", false}}),
  });
}

}  // namespace

// Zero height with a weight of 1 makes the pages split the scroll content evenly, which the
// carousel's height sum relies on. The background picture is hidden once `item.prefabPath` is set,
// yet its path still names the banner in the analytics event.
Node bundle() {
  return button()({
      {"name", "bundle"},
      AutotestTag("bundle"),
      Size({{"hfill", 1}, {"vfixed", 0}}),
      LinearLayoutHint({{"grow", 1}}),
      ScrollAnchor({{"id", bind("key")}}),
      EmitFlowEvent(
          {{"name", bind(R"(if item.discoverCategory then "lobby.shop.bundles" else "")")},
           {"data", bind("{category: item.category}")}}),
      EmitFlowEvent({{"name", bind("item.previewEvent")}, {"data", bind("item.previewData")}}),
      EmitFlowEvent({{"name", "analytics.banner_click"},
                     {"data", bind(R"({banner: item.backgroundPath, bundleID: item.id, )"
                                   R"(shape: "rectangular", size: "small"})")}}),
      EmitSoundEvent({{"name", SOUNDS.CLICK}}),
      control()({
          {"name", "prefab"},
          Size({{"fill", 1}}),
          PrefabInstance({{"prefab", bind("item.prefabPath")}}),
      }),
      texture_rect({{"sprite", bind("item.backgroundPath")},
                    {"draw_mode", DrawMode.FILL},
                    {"align", Alignment.TOP | Alignment.CENTER}})({
          {"name", "background"},
          Size({{"fill", 1}}),
          Visibility({{"visible", bind("falsy(item.prefabPath)")}}),
      }),
      timer(),
      title(),
      scroll_anchor({{"id", "prev_bundle"}})({
          {"name", "prev_bundle"},
          Anchor({{"hcenter", 0}, {"vcenter", -5}}),
      }),
      scroll_anchor({{"id", "next_bundle"}})({
          {"name", "next_bundle"},
          Anchor({{"hcenter", 0}, {"vcenter", 5}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{BUNDLE_KEY, &bundle};
}  // namespace

}  // namespace ui::lobby::main::bundles_tile
