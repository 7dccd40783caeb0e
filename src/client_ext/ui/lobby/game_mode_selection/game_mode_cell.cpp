/*
 * Builds the card for one game mode, shared by the different kinds of cell, and the placeholder
 * that reserves its place. The card reads `item` together with `section`, `section_key` and `view`
 * from the scopes around it. One state, locked, off or on, drives the fill, title colour, picture
 * graying and frame, so these change together. Taps only send events; the card turns on when the
 * view model reports the new selection. Props decide which optional parts are built, and the
 * caller supplies the size.
 */
#include "client_ext/ui/lobby/game_mode_selection/game_mode_cell.hpp"

#include <string>

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/base/timers.hpp"
#include "client_ext/ui/lobby/bonus_label.hpp"
#include "client_ext/ui/lobby/shop/label.hpp"
#include "client_ext/ui/shared/currency.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::lobby::game_mode_selection {

using dark::D;

namespace {

// Missing flags count as false, so a record without `unlocked` is locked and without
// `unlockedBySquadOwner` shows the squad-owner reason alone.
constexpr std::string_view kLocked = "item.unlocked == false";
// Joined with `&&` to the other lock reasons and to the lock timer, so that a squad owner's
// restriction hides them all.
constexpr std::string_view kOwnerAllows = "truthy(item.unlockedBySquadOwner)";

// Locked is tested first, so a locked mode never looks selected. The section must match as well:
// with `selectedSection` at 0, a cell in section 1 stays off even if its section's `selectedModes`
// holds its name.
constexpr std::string_view kStateRule = R"(
    if item.unlocked == false then "locked"
    else if section_key == view.selectedSection &&
            (view.selectedGameType == item.name || section.selectedModes[item.name] == true)
         then "on"
    else "off")";

// The column's margin across it: a linear layout pads only along its axis.
Node margins() {
  return Anchor({{"left", 10}, {"right", 10}});
}

// Forcing the state changes only the look. The lock block and the tap area read `item.unlocked`
// themselves, so a forced cell of a locked mode still shows its reasons and takes no taps.
Node cell_states(bool force_on) {
  return StateHolder({
      {"state", force_on ? Value("on") : bind(std::string(kStateRule))},
      StateList({
          {"locked", StateEntry({{"bg_color", D.BOX_NORMAL_BG},
                                 {"title_color", D.ACCENT_REGULAR},
                                 {"grayscale", Vec2{1.0, 0.8}},
                                 {"frame_color", COLOR.TRANSPARENT_WHITE}})},
          {"off", StateEntry({{"bg_color", D.BOX_NORMAL_BG},
                              {"title_color", COLOR.WHITE},
                              {"grayscale", Vec2{1.0, 0.2}},
                              {"frame_color", COLOR.TRANSPARENT_WHITE}})},
          {"on", StateEntry({{"bg_color", D.BOX_BRIGHT_BG},
                             {"title_color", D.ACCENT_BRIGHT},
                             {"grayscale", Vec2{0.0, 0.0}},
                             {"frame_color", COLOR.WHITE}})},
          StateTransition({{"animation", GAME_MODE_TRANSITION}}),
      }),
  });
}

// A mode picture grayed by the state through one material, not by a second picture.
List grayscale_picture(const Value& sprite) {
  // Returned as a list of parts, not a node, so that the control that hosts them keeps its own
  // name, size and anchor. The material and the shader parameter belong together: without the
  // parameter, the picture would not follow the state's `grayscale` value.
  List parts = TextureRect({{"sprite", sprite},
                            {"draw_mode", DrawMode.FILL},
                            {"material", PARAMETRIC_GRAYSCALE_MATERIAL}});
  parts.append(ShaderParameter({{"texcoord_set", 1}, {"value", state_var("grayscale")}}));
  return parts;
}

// Children are drawn in order: the fill, then the big picture, then the gradient over it. The
// picture fills the area and may overflow it, so the area clips. A locked mode switches the input
// off and so sends no toggle event.
Node tap_area(bool big_thumbnail) {
  return button()({
      {"name", "tap_area"},
      IgnoreLayout(),
      Anchor({{"fill", D.BOX_BORDER_PADDING}}),
      kind_root("InputSwitch")({{"enabled", bind("truthy(item.unlocked)")}}),
      EmitFlowEventToSelf({{"name", TOGGLE_GAME_MODE_EVENT}, {"data", bind("item.name")}}),
      EmitSoundEvent({{"name", SOUNDS.CLICK}}),
      Clip(),
      // On a control of its own, so that the fill's colour does not tint the pictures.
      color_rect({{"color", state_var("bg_color")}})({{"name", "fill"}, Size({{"fill", 1}})}),
      fif(big_thumbnail,
          list(control()({{"name", "big_thumbnail"},
                          Size({{"fill", 1}}),
                          grayscale_picture(bind("item.thumbnailBigPath"))}),
               texture_rect({{"sprite", CELL_GRADIENT_SPRITE}, {"draw_mode", DrawMode.FILL}})(
                   {{"name", "gradient"}, Size({{"fill", 1}})}))),
  });
}

// Takes the full width and wraps, so a long translation makes the reason taller, and the lock
// block grows with it.
Node reason_text(std::string_view key) {
  return text({{"text", bind("tr(\"" + std::string(key) + "\")")},
               {"font", fonts.REGULAR},
               {"color", COLOR.WHITE},
               {"word_wrap", true}})({
      {"name", "reason_text"},
      Size({{"hfill", 1}, {"vcontent", 1}}),
      Align({{"align", Alignment.LEFT | Alignment.TOP}}),
  });
}

// `visible` is a whole binding expression, while `key` is a bare translation key. `detail` is an
// optional node under the text, such as a timer or a rating; the squad owner reason has none.
Node reason(std::string_view name, const std::string& visible, std::string_view key,
            const Value& detail = {}) {
  return vbox({{"static_spacing", 5}})({
      {"name", name},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      Visibility({{"visible", bind(visible)}}),
      reason_text(key),
      detail,
  });
}

Node white_timer(std::string_view time) {
  return timers.timer({{"time", bind(std::string(time))}, {"font_color", COLOR.WHITE}});
}

// The squad owner's choice replaces every other reason.
Node lock_block() {
  // Time and rating reasons can show together, one under the other. With `unlockedBySquadOwner`
  // false, both of their conditions fail and only the squad owner reason is left. The rating
  // amount tests `unlockRating` again in its own binding, so it never formats a missing rating,
  // whether or not its row is visible.
  const std::string owner(kOwnerAllows);
  return vbox({{"static_spacing", 10}})({
      {"name", "lock"},
      Size({{"vchildren_sum", 1}}),
      margins(),
      Visibility({{"visible", bind(std::string(kLocked))}}),
      texture_rect({{"sprite", LOCK_SPRITE}})({{"name", "lock_icon"}, Size({{"content", 1}})}),
      reason("time_reason", "item.unlockedByTime == false && " + owner, "game_mode_locked_by_time",
             white_timer("item.unlockTimeStr")),
      reason(
          "rating_reason",
          "item.unlockedByRating == false && truthy(item.unlockRating) && " + owner,
          "game_mode_locked_by_rating",
          currency(
              {{"currency", "rating"},
               {"amount",
                bind(
                    R"(if truthy(item.unlockRating) then format("{:.0fn}", item.unlockRating) else "")")},
               {"spacing", 5},
               {"icon_scale", 0.7},
               {"font", fonts.REGULAR}})),
      reason("squad_owner_reason", "item.unlockedBySquadOwner == false",
             "game_mode_selecting_by_squad_owner"),
  });
}

// The hit margin widens the touch area by 10 points on each side without changing the drawn size.
// The icon takes the title's colour, so it follows the cell's state too.
Node info_button() {
  return button()({
      {"name", "info_button"},
      AutotestTag("info_button"),
      Size({{"content", 1}, {"append", -2}}),
      Anchor({{"right", 10}}),
      kind_root("HitMargin")({{"left", 10}, {"right", 10}, {"top", 10}, {"bottom", 10}}),
      EmitFlowEventToSelf(
          {{"name", SHOW_GAME_MODE_DESCRIPTION_EVENT}, {"data", bind("{gameMode: item.name}")}}),
      ColorRect({{"color", Color::rgba(0x232529FF)}}),
      TextureRect({{"sprite", INFO_ICON_SPRITE}, {"color", state_var("title_color")}}),
  });
}

// The spacer depends on the bonus: 3 points separate the info button from a visible bonus label,
// and without one the button keeps 10 points from the top of the column.
Node top_right_column(bool description) {
  return vbox()({
      {"name", "top_right"},
      IgnoreLayout(),
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      Anchor({{"right", D.BOX_BORDER_PADDING}, {"top", D.BOX_BORDER_PADDING}}),
      bonus_label::item_bonus({{"text", bind("item.experienceBonus")},
                               {"visible", bind("truthy(item.experienceBonus)")}})({
          Anchor({{"right", 0}}),
      }),
      vspacer({{"length", bind("if truthy(item.experienceBonus) then 3 else 10")}}),
      fif(description, info_button()),
  });
}

}  // namespace

// Splits a section's modes into two rows, the first taking the extra one. With five modes, ceil(5
// / 2) = 3, so the break falls after key 2 and the rows hold three and two; with four, it falls
// after key 1. It needs `key` and `section` in scope.
Value rating_row_break() {
  return bind("key + 1 == ceil(section.modes.length / 2)");
}

// Layers that ignore the layout (body, tap area, corner column, ribbon, frame) are placed by
// anchors or fill the cell, and the rest form a column. The spring pushes the lock block, timer
// and title to the bottom, leaving a small thumbnail at the top. Sibling order matters: the corner
// column comes after the tap area so that its info button lies above it. The frame reaches 6
// points outside the cell, so clipping belongs on the tap area and not on the cell.
Node game_mode_cell(const Record& props, const Site& site) {
  TraceScope frame(site);
  const bool big = holds(props["show_big_thumbnail"]);
  const bool small = holds(props["show_small_thumbnail"]);
  const bool description = holds(props["show_game_mode_description"]);
  return vbox({{"static_padding", 10}, {"static_spacing", 5}})({
      {"name", "game_mode_cell"},
      AutotestTag(bind("item.name")),
      DBContext({{"expose_to_children", true}}),
      cell_states(holds(props["force_on"])),
      texture_nine_patch_rect({{"sprite", BOX_STANDARD_SPRITE},
                               {"tile_mode", NinePatchTileMode.CONTINUOUS},
                               {"cap", 2}})(
          {{"name", "body"}, IgnoreLayout(), Size({{"fill", 1}})}),
      tap_area(big),
      fif(small, control()({{"name", "small_thumbnail"},
                            Size({{"hfixed", 60}, {"vfixed", 60}}),
                            Anchor({{"left", 10}}),
                            grayscale_picture(bind("item.thumbnailPath"))})),
      spring(),
      lock_block(),
      white_timer("item.lockTimeStr")({
          {"name", "lock_timer"},
          Anchor({{"left", 10}}),
          Visibility(
              {{"visible", bind("truthy(item.lockTimeStr) && " + std::string(kOwnerAllows))}}),
      }),
      text({{"text", bind("tr(item.title)")},
            {"font", fonts.REGULAR},
            {"color", state_var("title_color")},
            {"fitting", TextFitting.REDUCE}})({
          {"name", "title"},
          Size({{"vcontent", 1}}),
          margins(),
          Align({{"align", Alignment.LEFT | Alignment.BOTTOM}}),
      }),
      top_right_column(description),
      shop::label({{"left", true}, {"label", bind(R"(if truthy(item.isNew) then "new" else "")")}})(
          {
              {"name", "new_ribbon"},
              IgnoreLayout(),
              Size({{"hfixed", 66}, {"vfixed", 24}}),
              Anchor({{"left", D.BOX_BORDER_PADDING}, {"top", 5}}),
          }),
      texture_nine_patch_rect({{"sprite", BOX_ACCENT_SPRITE},
                               {"tile_mode", NinePatchTileMode.STRETCH},
                               {"stretch_factor", 10000},
                               {"left_cap", 15},
                               {"right_cap", 15},
                               {"top_cap", 20},
                               {"bottom_cap", 0},
                               {"color", state_var("frame_color")}})({
          {"name", "selection_frame"},
          IgnoreLayout(),
          Anchor({{"fill", -6}}),
      }),
  });
}

// The row break has to be on the placeholder, since that is the node the flow layout arranges; it
// is added only when a value is given. The height must equal that of the cell named by `cell_key`,
// or the row shifts when the cell appears.
Node cell_placeholder(std::string_view cell_key, double height, const Value& break_after) {
  return control()({
      {"name", "game_mode_placeholder"},
      Size({{"hfixed", CELL_WIDTH}, {"vfixed", height}}),
      fifnn(break_after, FlowLayoutHint({{"break_after", break_after}})),
      CreateOnDemand({{"prototype_key", cell_key}}),
  });
}

}  // namespace ui::lobby::game_mode_selection
