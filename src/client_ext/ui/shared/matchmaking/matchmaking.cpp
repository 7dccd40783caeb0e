/*
 * Builds the full-screen matchmaking view from a model context, `view`, and a table of state
 * variables. The bindings supply what changes during the search: title, seconds, both progress
 * shares and whether the queue can be left. The state variables from view_states() drive the
 * entry: colours, emblem angles, radial sweeps and the side bars' positions. The leave button has
 * a state holder of its own, driven by the model. Both the button and the back handler send
 * LEAVE_QUEUE_EVENT, so the flow sees one event for either way out.
 */
#include "client_ext/ui/shared/matchmaking/matchmaking.hpp"

#include <numbers>

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/matchmaking/widget.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::shared::matchmaking {

namespace {

constexpr double pi = std::numbers::pi;
// The view's backdrop is the loading screen's picture, so matchmaking() spells out its full path
// instead of using this prefix.
constexpr std::string_view SPRITES = "/client_ext/sprites/shared/matchmaking/";

std::string sprite(std::string_view file) {
  return std::string(SPRITES) + std::string(file);
}

// The angles differ by full turns between the two entries, so each layer ends in the pose it
// started from: angle2 goes from 0.2 to 2 * pi + 0.2, and angle4 turns the opposite way to the
// others. The side bars move outward by 90 points, from 150 to 240 on either side. Every name here
// is read by a state_var somewhere below matchmaking()'s root, and the digits in "angle0" to
// "angle4" must match the emblem layers' names.
Node view_states() {
  return StateHolder({
      {"previous_state", "start"},
      {"state", "_end"},
      StateList({
          {"start", StateEntry({
                        {"bg_color", COLOR.TRANSPARENT},
                        {"color0", COLOR.TRANSPARENT_WHITE},
                        {"angle0", 0.0},
                        {"color2", COLOR.TRANSPARENT_WHITE},
                        {"angle2", 0.2},
                        {"color4", COLOR.TRANSPARENT_WHITE},
                        {"angle4", 0.0},
                        {"progress1", 0.0},
                        {"progress3", 0.0},
                        {"progressbar1_pos", -150},
                        {"progressbar2_pos", 150},
                        {"progressbar_color", COLOR.TRANSPARENT_WHITE},
                        {"progressbar_fill_color", COLOR.TRANSPARENT_WHITE},
                        {"progressbar_text_color", COLOR.TRANSPARENT_WHITE},
                    })},
          {"_end", StateEntry({
                       {"bg_color", COLOR.BLACK},
                       {"color0", COLOR.WHITE},
                       {"angle0", 2 * pi},
                       {"color2", COLOR.WHITE},
                       {"angle2", 2 * pi + 0.2},
                       {"color4", COLOR.WHITE},
                       {"angle4", -2 * pi},
                       {"progress1", 1.0},
                       {"progress3", 1.0},
                       {"progressbar1_pos", -240},
                       {"progressbar2_pos", 240},
                       {"progressbar_color", COLOR.WHITE},
                       {"progressbar_fill_color", COLOR.WHITE},
                       {"progressbar_text_color", COLOR.WHITE_ALPHA_05},
                   })},
          StateTransition({{"from", "start"}, {"to", "_end"}, {"animation", ENTRY_ANIMATION}}),
      }),
  });
}

// The nested state holder supplies button_size and button_color to the Scale and Colorize of the
// same control. With "hidden" as the previous state, a queue that can be left from the outset
// still gets the growing animation. The hidden size is {0, 1}: the button closes in width while
// keeping its height, about the pivot at half its width. The transition names no "from" or "to",
// unlike the one in view_states(), because it serves both directions.
Node leave_button_holder() {
  return control()({
      {"name", "leave_button_holder"},
      Size({{"hfixed", 400}, {"vfixed", 60}}),
      Anchor({{"hcenter", 200}, {"bottom", 30}}),
      Pivot({{"pivot", Vec2{0.5, 0}}}),
      Scale({{"scale", state_var("button_size")}}),
      Colorize(
          {{"color", state_var("button_color")}, {"color_inherit", ColorInherit.MULTIPLY_ALPHA}}),
      StateHolder({
          {"previous_state", "hidden"},
          {"state", bind(R"(if view.canLeaveQueue then "visible" else "hidden")")},
          StateList({
              {"visible", StateEntry({{"button_size", Vec2{1, 1}}, {"button_color", COLOR.WHITE}})},
              {"hidden", StateEntry({{"button_size", Vec2{0, 1}},
                                     {"button_color", COLOR.TRANSPARENT_WHITE}})},
              StateTransition({{"animation", BUTTON_ANIMATION}}),
          }),
      }),
      textured_button({{"sprite", sprite("key.sprite")},
                       {"caps", 22},
                       {"text", bind(R"(tr("button_leave_queue"))")},
                       {"font", fonts.H2},
                       {"normal_fill_color", COLOR.WHITE},
                       {"pressed_fill_color", COLOR.WHITE_ALPHA_05},
                       {"normal_text_color", COLOR.WHITE},
                       {"pressed_text_color", COLOR.WHITE_ALPHA_05}})({
          {"name", "leave_button"},
          AutotestTag("leave_battle"),
          Size({{"fill", 1}}),
          EmitFlowEvent({{"name", LEAVE_QUEUE_EVENT}}),
      }),
  });
}

// An otherwise empty control that takes the focus and turns the back action into the leave event.
// Its visibility follows view.canLeaveQueue, the flag that also sets the leave button's state, so
// both ways out hang on one condition.
Node back_handler() {
  return control()({
      {"name", "back_handler"},
      Focus({{"auto_focus", true}}),
      kind_root("KeyboardInput")(),
      EmitBackFlowEvent({{"name", LEAVE_QUEUE_EVENT}}),
      Visibility({{"visible", bind("view.canLeaveQueue")}}),
  });
}

// One side's bar, filling from the bottom up; `mirror` flips it left to right and puts its
// percent text on the other side.
Node side_progress_bar(const Value& progress, const Value& progress_text, bool mirror) {
  // The control takes its size from its first child, so "bg" must stay in front of the percent
  // text. The clip's height is `progress` times the height of the fill picture, which keeps its
  // natural size and is pinned to the clip's bottom: at 0.25 the lowest quarter shows. Sizing the
  // picture by the clip instead would squeeze it. The mirroring scale of -1 sits on "bg" about its
  // middle, which leaves the text outside it and readable.
  const EnumValue edge = mirror ? PositionAnchor.TRAILING : PositionAnchor.LEADING;
  return control()({
      Size({{"first_child", 1}}),
      texture_rect({{"sprite", sprite("progress-bg.sprite")},
                    {"draw_mode", DrawMode.STRETCH_BOTH},
                    {"color", state_var("progressbar_color")},
                    {"color_inherit", ColorInherit.MULTIPLY_ALPHA}})({
          {"name", "bg"},
          Size({{"hfixed", 141}, {"vfixed", 469}}),
          Position({{"value", 0}, {"x_anchor", edge}, {"y_anchor", PositionAnchor.CENTER}}),
          fif(mirror, list(Pivot({{"value", 0.5}}), Scale({{"x_value", -1}}))),
          control()({
              {"name", "fill_clip"},
              Size({{"hfill", 1}, {"vchildren_sum", progress}}),
              Anchor({{"bottom", 94}}),
              Clip(),
              texture_rect({{"sprite", sprite("progress-fill.sprite")},
                            {"color", state_var("progressbar_fill_color")}})({
                  {"name", "fill"},
                  Size({{"content", 1}}),
                  Anchor({{"bottom", 0}, {"hcenter", 0}}),
              }),
          }),
      }),
      text({{"text", progress_text},
            {"font", fonts.SMALL},
            {"color", state_var("progressbar_text_color")}})({
          {"name", "percent"},
          Size({{"content", 1}}),
          Align({{"align", Alignment.RIGHT | Alignment.MIDDLE}}),
          Anchor({{"top", 50}, {mirror ? "left" : "right", 30}}),
      }),
  });
}

// The layer's name gives the sprite, the control name and, for a turning layer, the state
// variable: "p4" draws "p4.sprite" and reads "angle4". `turns` chooses between a rotated picture
// and a radial one revealed by its progress. A new turning layer therefore needs an angle with its
// number in both entries of view_states().
Node emblem_layer(std::string_view name, const Record& picture, bool turns) {
  Record props{{"sprite", sprite(std::string(name) + ".sprite")},
               {"draw_mode", DrawMode.NATURAL_SIZE_ALIGNED}};
  props.merge(picture);
  const std::string n(name);
  // The pivot at 0.5 makes the picture turn about its own middle; without it the layer could swing
  // away from the emblem's centre.
  if (turns)
    return texture_rect(props)({
        {"name", n},
        Size({{"content", 1}}),
        Anchor({{"center", 0}}),
        Pivot({{"value", 0.5}}),
        Angle({{"angle", state_var("angle" + n.substr(1))}}),
    });
  return texture_radial(props)({
      {"name", n},
      Size({{"content", 1}}),
      Anchor({{"center", 0}}),
  });
}

// The sweep covers one whole turn, from -pi / 2 to 3 * pi / 2, and `share` names the state
// variable that says how much of it is done. At 0.5 it has reached pi / 2.
Record radial(std::string_view share) {
  return {{"angle_start", -pi / 2},
          {"angle_end", 3 * pi / 2},
          {"progress", state_var(std::string(share))}};
}

}  // namespace

// The context named "view" must sit on this root, since the bindings of the title, bars, seconds
// and leave controls all use that name. Progress is a share: 0.4567 goes to the bar as it is and
// to the text as "45.67". The seconds are rounded by "{:.0f}", so 12.6 reads 13. Their box is 100
// points wide and the text shrinks to fit, so a long wait does not spill over the emblem.
Node matchmaking() {
  return modal_background()({
      {"name", "matchmaking"},
      ColorRect({{"color", state_var("bg_color")}, {"color_inherit", ColorInherit.MULTIPLY_ALPHA}}),
      DBJavaScriptContext({{"name", "view"}, {"model_name", "matchmaking_view"}}),
      view_states(),
      texture_rect({{"sprite", "/client_ext/sprites/shared/loading/background.sprite"},
                    {"draw_mode", DrawMode.FILL}})({
          {"name", "background"},
          Size({{"fill", 1}}),
      }),
      text({{"text", bind("tr(view.matchmakingTitle)")},
            {"font", fonts.H1},
            {"color", COLOR.WHITE}})({
          {"name", "title"},
          Size({{"content", 1}}),
          Anchor({{"hcenter", 0}, {"vcenter", -300}}),
      }),
      leave_button_holder(),
      back_handler(),
      side_progress_bar(bind("view.leftProgress"),
                        bind(R"(format("{:.2f}", [view.leftProgress * 100]))"), false)({
          {"name", "left_progress"},
          Anchor({{"hcenter", state_var("progressbar1_pos")}, {"vcenter", 0}}),
      }),
      side_progress_bar(bind("view.rightProgress"),
                        bind(R"(format("{:.2f}", [view.rightProgress * 100]))"), true)({
          {"name", "right_progress"},
          Anchor({{"hcenter", state_var("progressbar2_pos")}, {"vcenter", 0}}),
      }),
      text({{"text", bind(R"(format("{:.0f}", [view.time]))")},
            {"font", font_spec(FACE_SET_REGULAR, 70)},
            {"color", COLOR.WHITE},
            {"fitting", TextFitting.REDUCE}})({
          {"name", "seconds"},
          Size({{"hfixed", 100}, {"vcontent", 1}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
          Anchor({{"center", 0}}),
      }),
      text({{"text", bind(R"(tr("matchmaking_secs"))")},
            {"font", fonts.SMALL},
            {"color", COLOR.WHITE_ALPHA_05}})({
          {"name", "caption"},
          Size({{"content", 1}}),
          Anchor({{"hcenter", 0}, {"vcenter", 40}}),
      }),
      control()({
          {"name", "emblem"},
          Size({{"fill", 1}}),
          emblem_layer("p0", {{"color", state_var("color0")}}, true),
          emblem_layer("p1", radial("progress1"), false),
          emblem_layer("p4", {{"color", state_var("color4")}}, true),
          emblem_layer("p2", {{"color", state_var("color2")}}, true),
          emblem_layer("p3", radial("progress3"), false),
      }),
  });
}

namespace {
// Makes the view reachable by its key, with the function itself as the builder.
const PrototypeRegistration registration{MATCHMAKING_KEY, &matchmaking};
}

}  // namespace ui::shared::matchmaking
