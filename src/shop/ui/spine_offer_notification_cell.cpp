/*
 * Builds an offer's animated picture, which is declared hidden and stopped, and registers it under
 * its key. The world-loaded signal is what both action runners wait for: one starts the skeleton,
 * the other makes the control visible.
 */
#include "shop/ui/spine_offer_notification_cell.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/skeletal.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::shop {

Node spine_offer_notification_cell() {
  // `item.size` serves as both the control's size and the reference size of the scale, and the two
  // must agree for the picture to cover its parent. A 200 by 100 animation in a 400 by 400 parent
  // is scaled by 4, the larger ratio, to 800 by 400. The centred pivot spreads the overhang evenly
  // on both sides.
  return control()({
      {"name", "spine"},
      // The animation's own space is its reference size; the scale brings it over the parent.
      Size({{"fixed_vec", bind("item.size")}}),
      kind_root("ScaleToFit")(
          {{"reference_size", bind("item.size")}, {"mode", ScaleToFitMode.FILL}}),
      Position({{"value", 0}, {"anchors", PositionAnchor.CENTER}}),
      Pivot({{"pivot", Vec2{0.5, 0.5}}}),
      Visibility({{"visible", false}}),
      WorldLoadedSignal({{"world", "BackgroundFxWorld"}}),
      ActionRunner({{"trigger", WORLD_LOADED}, {"animation", SPINE_ANIMATE_ANIMATION}}),
      ActionRunner({{"trigger", WORLD_LOADED}, {"animation", SPINE_VISIBLE_ANIMATION}}),
      SkeletalAnimation({{"atlas", bind("item.atlas")},
                         {"skeleton", bind("item.skeleton")},
                         {"loop", bind("truthy(item.loop)")},
                         {"animation", bind("item.animation")},
                         {"scale", bind("item.scale")},
                         {"offset", bind("item.offset")},
                         {"auto_start", false}}),
      SkeletalAnimationRenderer(
          {{"sampler", Sampler.COLOR},
           {"materials", Record{{"normal", MATERIALS.TEXTURE},
                                {"additive", MATERIALS.TEXTURE_ADDITIVE_SRC_ALPHA},
                                {"multiply", MATERIALS.TEXTURE_ALPHA_MULTIPLY},
                                {"screen", MATERIALS.TEXTURE_ALPHA_SCREEN}}}}),
      RenderBatch(),
  });
}

namespace {
const PrototypeRegistration registration{SPINE_OFFER_NOTIFICATION_CELL_KEY,
                                         &spine_offer_notification_cell};
}  // namespace

}  // namespace ui::shop
