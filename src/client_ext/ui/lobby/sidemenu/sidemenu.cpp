#include "client_ext/ui/lobby/sidemenu/sidemenu.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/base/badge.hpp"
#include "client_ext/ui/shared/styles.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "client_ext/ui/tutorial/popup.hpp"

namespace ui::lobby::sidemenu {

using namespace prop_checks;
using dark::D;
using shared::S;

namespace {

constexpr double kFrameReach = 2;
// Both the least height of the bottom slot and the greatest height of the lesson area in it: when
// the slot grows to 80, the progress keeps to the lowest 55 points.
constexpr double kBottomSlot = 55;
constexpr double kEmptyWidth = 100;

// Downloading the high-quality content is offered on the four platforms that have it; elsewhere
// only the next tier's content, once the preview content is in.
constexpr const char* kDlcLessonEnabled =
    "if device.device_info.platform == DevicePlatform.IOS || "
    "device.device_info.platform == DevicePlatform.ANDROID || "
    "device.device_info.platform == DevicePlatform.MAC || "
    "device.device_info.platform == DevicePlatform.WINDOWS "
    "then falsy(dlc.completed_groups.high_quality) "
    "else truthy(dlc.completed_groups.favorite_preview) && "
    "falsy(dlc.completed_groups.current_tier)";

Record sidemenu_font() {
  return font_spec(FACE_SET_REGULAR, 10, COLOR.WHITE);
}

// One name serves as the node's name and as the mountpoint's, so whatever the flow injects must
// use exactly this name.
Node holder(std::string_view name, const Value& mode) {
  return control()({
      {"name", name},
      Size({{"max_child", 1}}),
      FlowViewHolder({{"name", name}, {"inject_mode", mode}}),
  });
}

// The slot grows into the column's spare height, while the pop-up's target stays at its bottom. In
// the enabling condition the `&&` belongs to the else branch alone: on the four listed platforms
// only `high_quality` counts, whatever the other two groups say.
Node bottom_slot() {
  return control()({
      {"name", "bottom_slot"},
      Size({{"hfill", 1}, {"vmin", kBottomSlot}}),
      LinearLayoutHint({{"grow", 1.0}}),
      dark::box_vertical_content_bg({{"right", 1}}),
      tutorial_popup_right({{"lesson", "dlc_download"},
                            {"completion_event", "lobby.dlg.lobby_progress_action"},
                            {"enabled", bind(kDlcLessonEnabled)},
                            {"state", lesson_popup_state("dlc_download")},
                            {"text", bind(R"(tr("tutor_dlc_download"))")},
                            {"width", 512}})({
          {"name", "dlc_download"},
          Anchor({{"hcenter", 0}, {"bottom", 0}}),
          SafeAreaAnchor({{"left", SafeAreaOperation.SUM}}),
          Size({{"hmax_child", 1}, {"vfill", 1}, {"vmax", kBottomSlot}}),
          vbox()({
              {"name", "dlc_progress"},
              Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
              Anchor({{"vcenter", 0}}),
              LinearLayoutHint({{"grow", 1.0}}),
              holder(DLC_HQ_PROGRESS, FlowViewInjectMode.APPEND),
              holder(DLC_PROGRESS, FlowViewInjectMode.APPEND),
          }),
      }),
  });
}

// Falls back only when nothing was given, so an explicit false is kept; `visible` false really
// hides the button.
Value or_given(const Value& v, const Value& fallback) {
  return present(v) ? v : fallback;
}

Node menu_button(const Record& props, const Value& flow_event, const Site& site) {
  const Checker check("button", props, site);
  // The one prop checked here; the rest are used as given or replaced by a default.
  const Value text_padding = or_default(check.when_holds("text_padding", number()), Value(5.0));
  const Value align = or_default(props["align"], Value(Alignment.CENTER | Alignment.MIDDLE));
  // While `selected` holds, both the normal and the pressed state map to "selected", so a press
  // does not change the icon's colour. The names in the switch must match the StateList. Only the
  // icon follows the state; the title keeps the normal colour. `badge` drives the glow and the
  // badge together. The spacing of -10 draws the title up into the icon's box: an icon 48 high and
  // a title of 12 take 50 points.
  return ui::button()({
      {"name", "sidemenu_button"},
      Size({{"hfill", 1}, {"vfixed", D.SIDEMENU_BUTTON_HEIGHT}}),
      DBContext({{"selected", or_given(props["selected"], Value(false))},
                 {"badge", or_given(props["badge"], Value(false))},
                 {"visible", or_given(props["visible"], Value(true))}}),
      ButtonStateSwitch(
          {{"normal_state", bind(R"(if truthy(selected) then "selected" else "normal")")},
           {"pressed_state", bind(R"(if truthy(selected) then "selected" else "pressed")")}}),
      StateHolder({
          {"state", "normal"},
          StateList({
              {"normal", StateEntry({{"icon_color", S.SIDEBAR_CONTENT_NORMAL_COLOR}})},
              {"pressed", StateEntry({{"icon_color", S.SIDEBAR_CONTENT_PRESSED_COLOR}})},
              {"selected", StateEntry({{"icon_color", S.SIDEBAR_CONTENT_SELECTED_COLOR}})},
          }),
      }),
      flow_event,
      EmitSoundEvent({{"name", or_default(props["sound_event"], Value(SOUNDS.TAB_SWITCH))}}),
      Visibility({{"visible", bind("truthy(visible)")}}),
      dark::box_vertical_button_bg({{"right", 1}, {"left_safe_area", SafeAreaOperation.SUM}}),
      dark::glowing_highlight({{"left_safe_area", SafeAreaOperation.SUM}})({
          {"name", "glow"},
          Visibility({{"visible", bind("truthy(badge)")}}),
      }),
      lobby::badge({{"visible", bind("truthy(badge)")}})({
          Anchor({{"top", 0}, {"right", 3}}),
      }),
      vbox({{"static_spacing", -10}})({
          {"name", "content"},
          Size({{"hfill", 1}, {"vchildren_sum", 1}}),
          Anchor({{"center", 0}}),
          texture_rect({{"sprite", props["icon"]}, {"color", state_var("icon_color")}})({
              {"name", "icon"},
              Size({{"content", 1}}),
              Anchor({{"hcenter", 0}}),
              SafeAreaAnchor({{"left", SafeAreaOperation.SUM}}),
          }),
          text({{"text", props["text"]},
                {"font", or_default(props["font"], Value(sidemenu_font()))},
                {"fitting", props["fitting"]},
                {"color", S.SIDEBAR_CONTENT_NORMAL_COLOR}})({
              {"name", "title"},
              Size({{"vcontent", 1}}),
              Anchor({{"left", text_padding}, {"right", text_padding}}),
              SafeAreaAnchor({{"left", SafeAreaOperation.SUM}}),
              Align({{"align", align}}),
          }),
      }),
  });
}

}  // namespace

// The spacer alone gives the menu its width, because the background and the column ignore the
// layout: a width of 100 with a leading inset of 44 makes 144. The column then fills all of it,
// inset included, which is why the buttons add the left safe area themselves.
Node menu(const Record& props, const Site& site) {
  TraceScope frame(site);
  return hbox({{"leading_safe_area_padding", true}})({
      {"name", "sidemenu"},
      Size({{"hchildren_sum", 1}, {"vfill", 1}}),
      DBComponentGroup(
          {{"name", "dlc"}, {"world_name", "Flow"}, {"component_type", "DlcSingleComponent"}}),
      DBComponentGroup({{"name", "device"},
                        {"world_name", "Flow"},
                        {"component_type", "DeviceInfoSingleComponent"}}),
      dark::box()({
          {"name", "sidemenu_background"},
          IgnoreLayout(),
          Anchor({{"left", -kFrameReach},
                  {"top", -kFrameReach},
                  {"bottom", -kFrameReach},
                  {"right", 0}}),
      }),
      hspacer({{"length", D.SIDEMENU_WIDTH}}),
      vbox({{"static_padding", D.BOX_CONTENT_SPACING}, {"static_spacing", D.BOX_CONTENT_SPACING}})({
          {"name", "menu"},
          AutotestTag("menu"),
          IgnoreLayout(),
          Size({{"fill", 1}}),
          control()({
              {"name", "top_slot"},
              Size({{"hfill", 1}, {"vmax_child", 1}}),
              FlowViewHolder({{"name", BUTTON_HOLDER}, {"inject_mode", FlowViewInjectMode.STACK}}),
          }),
          props["content"],
          bottom_slot(),
      }),
  });
}

// Hands over an empty Value as the event, so the caller attaches its own action to the returned
// node.
Node button(const Record& props, const Site& site) {
  TraceScope frame(site);
  return menu_button(props, Value(), site);
}

Node event_button(const Record& props, const Site& site) {
  TraceScope frame(site);
  return menu_button(
      props, EmitFlowEvent({{"name", props["event"]}, {"data", props["event_data"]}}), site);
}

Node spring(const Record&, const Site& site) {
  TraceScope frame(site);
  // The qualifier is needed: a plain `spring` would find this very function instead of the
  // layout's spring.
  return ui::spring()({
      {"name", "spring"},
      Size({{"hfill", 1}}),
      dark::box_vertical_content_bg({{"right", 1}}),
  });
}

// Takes the place of `menu` with nothing to show or press; an inset of 44 makes it 144 points
// wide.
Node empty(const Record&, const Site& site) {
  TraceScope frame(site);
  return hbox({{"leading_safe_area_padding", true}})({
      {"name", "menu"},
      Size({{"hchildren_sum", 1}, {"vfill", 1}}),
      control()({{"name", "blank"}, Size({{"hfixed", kEmptyWidth}, {"vfill", 1}})}),
  });
}

// The same row as in `empty` with a child of no width, so an inset of 44 leaves it 44 points wide.
Node hidden(const Record&, const Site& site) {
  TraceScope frame(site);
  // A row's padding counts only around children, so an empty one stands in for none.
  return hbox({{"leading_safe_area_padding", true}})({
      {"name", "menu"},
      Size({{"hchildren_sum", 1}, {"vfill", 1}}),
      control()({{"name", "nothing"}, Size({{"hfixed", 0}, {"vfill", 1}})}),
  });
}

}  // namespace ui::lobby::sidemenu
