/*
 * Builds a side menu button whose icon is put together from two independent states: the press
 * state gives the colour and the subscription state gives the sprite. Both the sprite and the
 * sparkle follow view.subscription.enabled from the lobby view model, so they change together. One
 * tap sends two flow events, one to open the bonuses and one for analytics, along with the click
 * sound.
 */
#include "client_ext/ui/lobby/header/account_button.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::header {

// The two state holders sit on the same button, so their variables need different names:
// `icon_color` from the unnamed holder and `icon_sprite` from "subscription". While the
// subscription is enabled and the button is pressed, the icon is the active sprite at half alpha
// and no sparkle plays. When enabled is falsy, the inactive sprite and the sparkle appear
// together, because truthy and falsy test the same field; `stop_at_once` cuts the effect off when
// the field turns on. The content is inset by the left safe area, which the background also takes
// into account.
Node account_button() {
  return control()({
      {"name", "account"},
      Size({{"hfill", 1}, {"vfixed", dark::D.SIDEMENU_TOP_BUTTON_HEIGHT}}),
      DBJavaScriptContext({{"name", "view"}, {"model_name", "lobby_view"}}),
      dark::box_vertical_button_bg({{"right", 1}, {"left_safe_area", SafeAreaOperation.SUM}}),
      button()({
          {"name", "account_btn"},
          AutotestTag("account_btn"),
          Size({{"fill", 1}}),
          StateHolder({
              {"state", "normal"},
              StateList({
                  {"normal", StateEntry({{"icon_color", COLOR.WHITE}})},
                  {"pressed", StateEntry({{"icon_color", COLOR.WHITE_ALPHA_05}})},
              }),
          }),
          ButtonStateSwitch(),
          StateHolder({
              {"name", "subscription"},
              {"state",
               bind(R"(if truthy(view.subscription.enabled) then "active" else "inactive")")},
              StateList({
                  {"active", StateEntry({{"icon_sprite",
                                          "/client_ext/sprites/lobby/subscription-btn.sprite"}})},
                  {"inactive",
                   StateEntry({{"icon_sprite",
                                "/client_ext/sprites/lobby/subscription-inactive-btn.sprite"}})},
              }),
          }),
          EmitFlowEvent({{"name", "lobby.subscription.bonuses"}}),
          EmitFlowEvent({{"name", "analytics.banner_click"},
                         {"data", Record{{"banner", Record{{"path", "subscription"}}},
                                         {"shape", "rectangular"},
                                         {"size", "small"}}}}),
          EmitSoundEvent({{"name", SOUNDS.CLICK}}),
          control()({
              {"name", "content"},
              Size({{"fill", 1}}),
              SafeAreaAnchor({{"left", SafeAreaOperation.SUM}}),
              control()({
                  {"name", "sparkle"},
                  Size({{"content", 1}}),
                  Anchor({{"center", 0}}),
                  ParticleEffect({{"effect", "/battle/particles/ui/subscription.pfx"},
                                  {"playing", bind("falsy(view.subscription.enabled)")},
                                  {"stop_at_once", true}}),
                  texture_rect(
                      {{"sprite", state_var("icon_sprite")}, {"color", state_var("icon_color")}})({
                      {"name", "icon"},
                      Size({{"content", 1}}),
                      Anchor({{"center", 0}}),
                  }),
              }),
          }),
      }),
  });
}

namespace {
// Lets the side menu's slot be filled by key.
const PrototypeRegistration registration{ACCOUNT_BUTTON_KEY, &account_button};
}  // namespace

}  // namespace ui::lobby::header
