/*
 * Builds the lobby's top bar as one row of two parts. The left part grows to take the free width
 * and holds the title mountpoint; the right part is as wide as its contents and holds the
 * currencies mountpoint, the shop button inside its lesson pop-up, and the home slot. The bar
 * itself creates no title, currencies or home button: the flow injects them by mountpoint name, so
 * those names are a contract with it. Tapping the shop sends "lobby.shop", the event that also
 * completes the lesson around it.
 */
#include "client_ext/ui/lobby/header/header_proto.hpp"

#include <string>

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/lobby/shop/label.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "client_ext/ui/tutorial/popup.hpp"

namespace ui::lobby::header {

using namespace prop_checks;
using dark::D;

namespace {

// Red 251, green 244, blue 76, opaque. The state colours in shop_button spell out the same three
// channels with a lower alpha, so a change of hue has to be made in both places.
constexpr std::uint32_t kShopYellow = 0xFBF44CFF;
constexpr double kShopWidth = 83;
// Used twice for the shop label, as its height and, negated, as its bottom anchor. A label 24 high
// whose bottom lies 24 below the button's edge starts exactly at that edge and hangs wholly
// beneath it.
constexpr double kLabelHeight = 24;
// The home slot has this width whether or not anything is injected, so the shop and the currencies
// don't shift when the flow swaps its content.
constexpr double kHomeSlotWidth = 69;
// Alpha 0x7F is 127 of 255, so about half of what lies beneath still shows through.
constexpr std::uint32_t kCover = 0x2828287F;

// The lessons during which the lesson layer points past the header, so the shop and settings
// buttons must stay reachable over its dimming.
constexpr const char* kRaisingLessons =
    "(tutorial.lessons.play_battle_1 || tutorial.lessons.play_battle_2 || "
    "tutorial.lessons.play_battle_3 || tutorial.lessons.open_characters || "
    "tutorial.lessons.open_characters_for_primary_weapon || "
    "tutorial.lessons.open_characters_for_secondary_weapon)";

Node stack_holder(std::string_view name) {
  return FlowViewHolder({{"name", name}, {"inject_mode", FlowViewInjectMode.STACK}});
}

// Pointer input without an action: a tap on it ends here.
Node cover() {
  // Both parents take their width from the sum of their children. IgnoreLayout keeps the cover out
  // of that sum while the fill size stretches it over the whole parent.
  return color_rect({{"color", Color::rgba(kCover)}})({
      {"name", "cover"},
      Size({{"fill", 1}}),
      IgnoreLayout(),
      kind_root("PointerInput")({{"hit_test", HitTestShape.RECT}}),
  });
}

// The three data components near the top name the contexts that the bindings read: `view` for the
// label, `options` and `gs_env` for the last MoveToLayer. The button is raised to the tutorial
// layer only if either environment name is "review" and one of the raising lessons runs. The
// parentheses around both groups matter, since && binds tighter than ||. Pressing lowers the alpha
// of the gradient's lower colour from 0.7 to 0.4.
Node shop_button() {
  const Color yellow = Color::rgba(kShopYellow);
  return button()({
      {"name", "shop_btn"},
      AutotestTag("shop_button"),
      Size({{"hfixed", kShopWidth}, {"vfill", 1}}),
      Anchor({{"vcenter", 0}}),
      DBJavaScriptContext({{"name", "view"}, {"model_name", "lobby_view"}}),
      DBFlowData({{"name", "options"}, {"data_type", "GameOptionsModel"}}),
      DBFlowData({{"name", "gs_env"}, {"data_type", "GsEnvModel"}}),
      StateHolder({
          {"state", "normal"},
          StateList({
              {"normal",
               StateEntry({{"b_color", Color(251 / 255.0, 244 / 255.0, 76 / 255.0, 0.7)}})},
              {"pressed",
               StateEntry({{"b_color", Color(251 / 255.0, 244 / 255.0, 76 / 255.0, 0.4)}})},
          }),
      }),
      ButtonStateSwitch(),
      color_rect({{"color", COLOR.WHITE}})({
          {"name", "face"},
          Anchor({{"left", 0},
                  {"right", 0},
                  {"top", D.BOX_CONTENT_SPACING},
                  {"bottom", D.BOX_BORDER_PADDING}}),
          QuadGradient({{"t_color", yellow}, {"b_color", state_var("b_color")}}),
          color_nine_patch_rect({{"color", yellow}, {"cap", 2}, {"center_enabled", false}})({
              {"name", "frame"},
              Size({{"fill", 1}}),
          }),
      }),
      texture_rect(
          {{"sprite", "/client_ext/sprites/lobby/shop-btn.sprite"}, {"color", COLOR.BLACK}})({
          {"name", "icon"},
          Size({{"content", 1}}),
          Anchor({{"center", 0}}),
      }),
      shop::label({{"label", bind("view.bundlesLabel")}})({
          {"name", "shop_label"},
          Size({{"hfill", 1}, {"vfixed", kLabelHeight}}),
          Anchor({{"bottom", -kLabelHeight}}),
          MoveToLayer({{"layer", "header_popup_layer"}}),
      }),
      EmitFlowEvent({{"name", "lobby.shop"}}),
      EmitSoundEvent({{"name", SOUNDS.CLICK}}),
      MoveToLayer({{"layer", TUTORIAL_LAYER},
                   {"enabled", bind(std::string(R"((options.gs_env == "review" || )"
                                                R"(gs_env.cdn_env_name == "review") && )") +
                                    kRaisingLessons)}}),
  });
}

// The completion event must stay equal to the event shop_button emits, or a tap on the shop would
// leave the lesson open.
Node shop_lesson() {
  return tutorial_popup_left({{"lesson", "open_shop"},
                              {"completion_event", "lobby.shop"},
                              {"enabled", bind("funnel.lessons.open_shop")},
                              {"state", lesson_popup_state("open_shop")},
                              {"text", bind(R"(tr("tutor_open_shop"))")},
                              {"width", 512}})({
      {"name", "shop_button_tutorial"},
      Size({{"hmax_child", 1}, {"vfill", 1}}),
      shop_button(),
  });
}

// "home_width" is an empty control that alone gives the row its width. The holder fills that row
// but ignores layout, so an injected button adapts to the slot and never widens it.
Node home_slot() {
  return control()({
      {"name", "home"},
      Size({{"hchildren_sum", 1}, {"vfill", 1}}),
      dark::box_horizontal_content_bg({{"bottom", 1}})({IgnoreLayout()}),
      hbox({{"trailing_safe_area_padding", true}})({
          {"name", "home_holder"},
          Size({{"hchildren_sum", 1}, {"vfill", 1}}),
          control()({{"name", "home_width"}, Size({{"hfixed", kHomeSlotWidth}, {"vfill", 1}})}),
          control()({
              {"name", "lobby_home_holder"},
              Size({{"fill", 1}}),
              IgnoreLayout(),
              stack_holder("lobby_home_holder"),
          }),
      }),
  });
}

}  // namespace

Node header(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("header", props, site);
  // The check takes a plain flag, not a live value, so whether the covers exist is settled once,
  // when the tree is built.
  const bool disabled = holds(check.when_holds("disabled", flag()));
  // An empty Value stands for no child. When present, the cover is as wide as the injected title,
  // not as the whole growing left part. In the right group the cover comes last for the same
  // reason as here: it has to lie over its siblings.
  const Value title_cover = disabled ? Value(cover()) : Value();
  return hbox()({
      {"name", "top_panel"},
      AutotestTag("top_panel"),
      Size({{"hfill", 1}, {"vfixed", D.HEADER_HEIGHT}}),
      hbox()({
          {"name", "title_part"},
          Size({{"vfill", 1}}),
          LinearLayoutHint({{"grow", 1.0}}),
          control()({
              {"name", "title_holder"},
              Size({{"hchildren_sum", 1}, {"vfill", 1}}),
              // The title comes in below a control of its own, so that the cover after it lies
              // over the injected title rather than under it.
              control()({
                  {"name", "title_mount"},
                  Size({{"hchildren_sum", 1}, {"vfill", 1}}),
                  stack_holder("lobby_title_holder"),
              }),
              title_cover,
          }),
          spring()({{"name", "spring"}, Size({{"vfill", 1}})}),
      }),
      hbox({{"static_spacing", D.BOX_CONTENT_SPACING}, {"static_padding", D.BOX_BORDER_PADDING}})({
          {"name", "right_group"},
          Size({{"hchildren_sum", 1}, {"vfill", 1}}),
          dark::box_with_sidelines()({
              IgnoreLayout(),
              Anchor({{"left", 0}, {"top", -1}, {"bottom", 0}, {"right", -1}}),
          }),
          control()({
              {"name", "currencies"},
              Size({{"hmax_child", 1}, {"vfill", 1}}),
              stack_holder("lobby_currencies_holder"),
          }),
          shop_lesson(),
          home_slot(),
          disabled ? Value(cover()) : Value(),
      }),
  });
}

}  // namespace ui::lobby::header
