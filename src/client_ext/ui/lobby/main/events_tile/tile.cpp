/*
 * Builds the tile as a column of title strip, scrolling body and award badge inside one clickable
 * box. The event record enters as `view`; the strip and the badge read it under that name, while
 * the body passes it on as `item` to the block chosen by type. The blocks in the body are buttons
 * too, so the box's own event serves the area around them.
 */
#include "client_ext/ui/lobby/main/events_tile/tile.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/base/badge_award.hpp"
#include "client_ext/ui/lobby/base/timers.hpp"
#include "client_ext/ui/lobby/main/events_tile/events_cell_factory.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::lobby::main::events_tile {

using namespace prop_checks;

namespace {

// Full width less the box's padding on both sides, centred.
Record inset_width() {
  // Sets no height, unlike the title strip, which repeats the same width and fixes its own height
  // at 33.
  return {Size({{"hfill", 1}, {"happend", -2 * D.BOX_BORDER_PADDING}}), Anchor({{"hcenter", 0}})};
}

// The timer's colour travels through a state variable: `isLastTime` picks the state, the state's
// entry sets "timer_color", and the timer reads it. Both entries must therefore define that
// variable. The heading is anchored to the bottom of the strip, and the strip clips whatever rises
// above its 33 points. An event without a `time` shows no timer.
Node title_strip() {
  const Value timer_color = state_var("timer_color");
  return control()({
      {"name", "title_strip"},
      Size({{"hfill", 1}, {"happend", -2 * D.BOX_BORDER_PADDING}, {"vfixed", 33}}),
      Anchor({{"hcenter", 0}}),
      Clip(),
      vbox({{"static_padding", 6}, {"static_spacing", 4}})({
          {"name", "heading"},
          Size({{"hfill", 1}, {"vchildren_sum", 1}}),
          Anchor({{"bottom", 0}}),
          text({{"text", bind("tr(view.title)")},
                {"font", fonts.REGULAR},
                {"color", D.SECTION_CONTENT},
                {"shadow_color", COLOR.BLACK_ALPHA_05}})({
              {"name", "title"},
              Size({{"content", 1}}),
              Anchor({{"left", D.TILE_LEFT_PADDING}}),
          }),
          timers.timer({{"time", bind("view.timeStr")},
                        {"icon_scale", 0.8},
                        {"shadow", true},
                        {"font_color", timer_color}})({
              Anchor({{"left", D.TILE_LEFT_PADDING}}),
              Visibility({{"visible", bind("truthy(view.time)")}}),
              StateHolder({
                  {"state", bind(R"(if view.isLastTime then "last_time" else "normal")")},
                  StateList({
                      {"last_time", StateEntry({{"timer_color", rgba(LAST_TIME_COLOR)}})},
                      {"normal", StateEntry({{"timer_color", D.SECTION_CONTENT}})},
                  }),
              }),
          }),
      }),
  });
}

// The height follows the first child up to the limit: content 180 high gives a body of 180,
// content 400 high gives 250 and scrolls. The event block must therefore stay ahead of the
// scrollbar in the list.
Node body() {
  return vscroll()({
      {"name", "body"},
      Size({{"hfill", 1}, {"vfirst_child", 1}, {"vmax", BODY_MAX_HEIGHT}}),
      Clip(),
      events_cell_factory()({
          {"name", "scroll_content"},
          DBContext({{"item", bind("view")}, {"expose_to_children", true}}),
      }),
      dark_theme.scrollbar({{"width", 3}, {"offset", 3}})({{"name", "scrollbar"}}),
  });
}

}  // namespace

// The box takes its height from its last child, so the column has to remain last. The tap's data
// depends on the type: a "QuestsEvent" named "hunt" sends {eventName: "hunt"}, and a "DailyBonus"
// of that name sends {bonusName: "hunt"}.
Node tile(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("events_tile.tile", props, site);
  // Accepts a record given outright or a live binding to one; the bindings below read its fields
  // through the context, not from this reference.
  const Value& view = check.required("view", any_record().or_live());
  const Value& visible = check.required("visible", flag().or_live());
  // `visible` is bound in the caller's scope, where `view` may be the caller's own: it is held a
  // level above the tile's `view`, so that it reads what the caller meant.
  return control()({
      {"name", "events_holder"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      VLinearLayout(),
      DBContext({{"visible", visible}}),
      Visibility({{"visible", bind("visible")}}),
      dark_theme.box_with_sidelines()({
          {"name", "events"},
          AutotestTag("events"),
          Size({{"hfill", 1}, {"vlast_child", 1}}),
          DBContext({{"view", view}}),
          Button(),
          EmitFlowEvent(
              {{"name", "lobby.events"},
               {"data", bind(R"(if view.type == "DailyBonus" then {bonusName: view.name} )"
                             R"(else if view.type == "QuestsEvent" then {eventName: view.name} )"
                             R"(else "")")}}),
          EmitSoundEvent({{"name", SOUNDS.CLICK}}),
          vbox({{"static_spacing", D.BOX_CONTENT_SPACING},
                {"static_padding", D.BOX_BORDER_PADDING}})({
              {"name", "column"},
              Size({{"hfill", 1}, {"vchildren_sum", 1}}),
              title_strip(),
              body(),
              badge_award()({
                  {"name", "award_badge"},
                  inset_width(),
                  Visibility({{"visible", bind("view.hasUnclaimedAwards")}}),
              }),
          }),
      }),
  });
}

}  // namespace ui::lobby::main::events_tile
