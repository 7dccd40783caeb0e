/*
 * Builds a modal screen that puts the battle's mode card and description page over a dark
 * backdrop. game_mode_description assembles the layers and binds the view model under the name
 * `battle`; card_block and content then fill in the card and the page, whose shared builders come
 * from the battle overlay. Closing has two routes, a full-screen button beneath the card and page
 * and a separate corner button above them. The screen is registered by key at the end.
 */
#include "client_ext/ui/lobby/game_mode_selection/game_mode_description.hpp"

#include "client_ext/ui/battle/game_mode_overlay/description_factory.hpp"
#include "client_ext/ui/battle/game_mode_overlay/game_mode.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/dialogs.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::game_mode_selection {

namespace {

using battle::game_mode_overlay::description_factory;
using battle::game_mode_overlay::game_mode;

// One corner piece, 5 points outside the card's corner; the lower-left piece stands as drawn,
// the others are mirrored toward their corners.
Node corner(std::string_view name, bool right, bool top) {
  // The anchor takes one horizontal and one vertical edge, and the same two flags choose the
  // mirroring, so position and picture cannot disagree. For the top-right piece (true, true) this
  // gives right -5 and top -5 with both flip and flop on; for the bottom-left piece (false, false)
  // it gives left -5 and bottom -5 with neither.
  Record anchor{{right ? "right" : "left", -5}, {top ? "top" : "bottom", -5}};
  return texture_rect({{"sprite", DESCRIPTION_FRAME_SPRITE},
                       {"flip", right},
                       {"flop", top},
                       {"color", COLOR.WHITE}})({
      {"name", name},
      IgnoreLayout(),
      Size({{"content", 1}}),
      Anchor(anchor),
  });
}

// The card's texts and picture are bindings on `battle`, so this block works only below a context
// of that name. The block takes the size of its largest child, and the corners are anchored to its
// edges, so the frame follows the card when its size changes.
Node card_block() {
  return control()({
      {"name", "card_block"},
      Size({{"max_child", 1}}),
      Anchor({{"top", 30}, {"hcenter", 0}}),
      game_mode({{"thumbnail", bind("battle.game_mode_thumbnail_path")},
                 {"title", bind("tr(battle.game_mode_title)")},
                 {"description", bind("tr(battle.game_mode_description)")}}),
      corner("frame_top_left", false, true),
      corner("frame_top_right", true, true),
      corner("frame_bottom_left", false, false),
      corner("frame_bottom_right", true, false),
  });
}

// The outer control spans the screen less the safe area, and the page is centred in what remains.
// The background keeps its sprite's own size, and the factory's page is its child, so the page is
// laid out within the picture and not across the whole screen.
Node content() {
  return control()({
      {"name", "content"},
      Anchor({{"fill", 0}}),
      SafeAreaAnchor({{"all", SafeAreaOperation.SUM}}),
      texture_rect({{"sprite", DESCRIPTION_BACKGROUND_SPRITE}, {"color", COLOR.WHITE}})({
          {"name", "page_background"},
          Size({{"content", 1}}),
          Anchor({{"center", 0}}),
          description_factory(),
      }),
  });
}

}  // namespace

// Order matters here, as later children lie over earlier ones: the backdrop, the closing overlay,
// the card and page, then the close button and the hint. The context must keep the name `battle`,
// because the card's bindings spell it out. The overlay sends the close request and the sound
// itself, while the corner button relies on close_dialog_button and asks for focus.
Node game_mode_description() {
  return control()({
      {"name", "game_mode_overlay_dialog"},
      AutotestTag("game_mode_overlay_dialog"),
      Size({{"fill", 1}}),
      kind_root("ModalInputBlocker")(),
      kind_root("PointerInput")({{"hit_test", HitTestShape.RECT}}),
      kind_root("KeyboardInput")(),
      DBJavaScriptContext({{"name", "battle"}, {"model_name", DESCRIPTION_VIEW}}),
      // On a control of its own, so that its alpha does not fade the frame and the page.
      color_rect({{"color", Color::rgba(0x000000E6)}})({{"name", "backdrop"}, Size({{"fill", 1}})}),
      button()({
          {"name", "close_handler_overlay"},
          Size({{"fill", 1}}),
          EmitCloseDialog(),
          EmitSoundEvent({{"name", SOUNDS.CLOSE}}),
      }),
      card_block(),
      content(),
      control()({
          {"name", "close_holder"},
          Size({{"hfixed", 80}, {"vfixed", 80}}),
          Anchor({{"right", 15}, {"top", 15}}),
          close_dialog_button({{"can_close", true}})({
              Anchor({{"right", 0}}),
              Focus({{"request_focus", true}}),
              kind_root("KeyboardInput")(),
          }),
      }),
      text({{"text", bind(R"(tr("game_mode_overlay_tap_to_continue"))")},
            {"font", fonts.REGULAR},
            {"color", COLOR.WHITE_ALPHA_05}})({
          {"name", "tap_to_continue"},
          Size({{"content", 1}}),
          Anchor({{"hcenter", 0}, {"bottom", 15}}),
      }),
  });
}

namespace {
// Pairs the key with the builder during static initialisation, so the screen can be requested by
// name without a call to the function.
const PrototypeRegistration registration{GAME_MODE_DESCRIPTION_KEY, &game_mode_description};
}  // namespace

}  // namespace ui::lobby::game_mode_selection
