/*
 * Builds one league column of the ladder: the player's rating, the league's title and threshold,
 * its picture on the staircase, and its divisions. A state holder on the column compares the
 * player's league with `item` and supplies the colours and the rating's visibility, which the
 * parts read through state_var. The column also passes `view` and its league record down to the
 * division labels, which are created by key.
 */
#include "client_ext/ui/lobby/account/rating_cell.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/account/division_cell.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::account {

namespace {

// The picture's height fraction from the area's top: the first league lowest, the last at the
// top. One league (or none counted) stands at the bottom like any first league, and a count
// that disagrees with the list keeps the picture within its area.
constexpr std::string_view kPictureHeight =
    "if view.leaguesCount > 1 then clamp(1 - key / (view.leaguesCount - 1), 0, 1) else 1";

// The visibility switch sits on the inner line while the outer control keeps its 30 points of
// height. Columns without the rating therefore reserve the same space, and the titles below stay
// level across the ladder.
Node current_rating() {
  return control()({
      {"name", "current_rating"},
      Size({{"hfill", 1}, {"vfixed", 30}}),
      hbox({{"static_spacing", 3}})({
          {"name", "rating_line"},
          Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
          Anchor({{"center", 0}}),
          Visibility({{"visible", state_var("rating_shown")}}),
          texture_rect({{"sprite", RATING_ICON}})({
              {"name", "rating_icon"},
              Size({{"content", 1}}),
              Anchor({{"vcenter", 0}}),
          }),
          text({{"text",
                 bind(R"(if present(view.rating) then format("{:.0fn}", view.rating) else "")")},
                {"font", fonts.H3},
                {"word_wrap", false}})({
              {"name", "rating"},
              Size({{"content", 1}}),
              Anchor({{"vcenter", 0}}),
          }),
      }),
  });
}

// Icon, number and plus share one tint, so they brighten and dim together with the column's state.
// The plus is a label of its own and stays when a missing threshold leaves the number empty.
Node threshold() {
  const Value tint = state_var("font_color");
  // Capturing `tint` by reference is sound because the lambda is called within this function and
  // never stored.
  const auto label = [&tint](std::string_view name, const Value& shown) {
    return text({{"text", shown}, {"font", fonts.REGULAR}, {"color", tint}, {"word_wrap", false}})(
        {{"name", name}, Size({{"content", 1}}), Anchor({{"vcenter", 0}})});
  };
  return hbox({{"static_spacing", 3}})({
      {"name", "threshold"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      Anchor({{"hcenter", 0}}),
      texture_rect({{"sprite", RATING_ICON}, {"color", tint}})({
          {"name", "threshold_icon"},
          Size({{"content", 1}}),
          Anchor({{"vcenter", 0}}),
      }),
      label(
          "threshold_value",
          bind(
              R"(if present(item.leagueThreshold) then format("{:.0fn}", item.leagueThreshold) else "")")),
      label("plus", Value("+")),
  });
}

}  // namespace

// The picture's height comes from kPictureHeight, where `key` is the column's index. With 5
// leagues, key 0 gives 1 (the bottom), key 2 gives 1 - 2/4 = 0.5 and key 4 gives 0 (the top). The
// test for more than one league also avoids a division by zero.
Node rating_cell() {
  // `item` is passed on as `column_league` because inside the repeat over `item.divisions` the
  // name `item` means a division, and the labels could no longer reach their league. The
  // background ignores the layout, so it spans the column without taking up a row, and it comes
  // first so that the rest is drawn over it. Both background colours end in the alpha byte 0x4C,
  // 76 of 255 or about 0.3.
  return vbox({{"static_spacing", 10}, {"static_padding", 10}})({
      {"name", "rating_cell"},
      Size({{"hfixed", 0}, {"vfill", 1}}),
      LinearLayoutHint({{"grow", 1}}),
      DBContext(
          {{"view", bind("view")}, {"column_league", bind("item")}, {"expose_to_children", true}}),
      StateHolder({
          {"state",
           bind(
               R"(if present(view.league) && view.league == item.league then "active" else "inactive")")},
          StateList({
              {"active", StateEntry({{"font_color", COLOR.WHITE},
                                     {"bg_color", Color::rgba(0xD5CC084C)},
                                     {"rating_shown", true}})},
              {"inactive", StateEntry({{"font_color", COLOR.WHITE_ALPHA_05},
                                       {"bg_color", Color::rgba(0x0000004C)},
                                       {"rating_shown", false}})},
          }),
      }),
      color_rect({{"color", state_var("bg_color")}})({
          {"name", "bg"},
          Size({{"fill", 1}}),
          IgnoreLayout(),
      }),
      current_rating(),
      text({{"text", bind("item.leagueTitle")},
            {"font", fonts.REGULAR},
            {"color", state_var("font_color")},
            {"word_wrap", false}})({
          {"name", "league_title"},
          Size({{"hfill", 1}, {"vfixed", 50}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      }),
      threshold(),
      vspacer({{"length", 30}}),
      control()({
          {"name", "picture_area"},
          Size({{"hfill", 1}, {"vfixed", 0}}),
          LinearLayoutHint({{"grow", 1}}),
          texture_rect({{"sprite", bind("item.leagueThumbnailPath")}, {"draw_mode", DrawMode.FIT}})(
              {
                  {"name", "league_icon"},
                  Size({{"hfixed", 100}, {"vfixed", 100}}),
                  Position({{"hparent", 0.5},
                            {"vparent", bind(std::string(kPictureHeight))},
                            {"anchors", PositionAnchor.CENTER}}),
              }),
      }),
      vspacer({{"length", 20}}),
      hbox({{"dynamic_spacing", true}, {"dynamic_padding", true}})({
          {"name", "divisions"},
          Size({{"hfill", 1}, {"vmax_child", 1}}),
          DBForEach({{"expression", expr("item.divisions")}, {"prototype_key", DIVISION_CELL_KEY}}),
      }),
  });
}

namespace {
// The ladder's repeat creates its columns through this key, so both sides have to use the same
// constant.
const PrototypeRegistration registration{RATING_CELL_KEY, &rating_cell};
}  // namespace

}  // namespace ui::lobby::account
