/*
 * Builds the loading background's node tree and ties it to its key. The root carries the state
 * holder from track_states(), whose entries are plain named values. The logo pieces and the
 * markers are children that read those values through state_var, so movement and colour come from
 * the table, not from the controls. The names are put together from strings in logo_piece(),
 * marker() and track(), so a renamed entry must be changed there as well.
 */
#include "client_ext/ui/shared/loading/background.hpp"

#include <string>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::shared::loading {

namespace {

constexpr std::string_view SPRITES = "/client_ext/sprites/shared/loading/";

std::string sprite(std::string_view file) {
  return std::string(SPRITES) + std::string(file);
}

// The holder is created with "start" as its previous state and "_end" as its current one, which
// gives the transition something to play straight away. The offsets l, r, bl and br are the same
// in both entries, so the logo pieces stay put while the markers move. Both entries list the same
// names; keep them in step.
Node track_states() {
  const Vec2 l{-60, 0}, r{60, 0}, bl{-35, 50}, br{35, 50};
  return StateHolder({
      {"previous_state", "start"},
      {"state", "_end"},
      StateList({
          {"start", StateEntry({
                        {"left_progress_1", Vec2{0.05, 0}},
                        {"left_progress_2", Vec2{0.8, 0}},
                        {"right_progress_1", Vec2{0.05, 0}},
                        {"right_progress_2", Vec2{0.9, 0}},
                        {"left_progress_1_color", COLOR.WHITE_ALPHA_02},
                        {"right_progress_1_color", COLOR.WHITE_ALPHA_02},
                        {"left_progress_2_color", COLOR.WHITE_ALPHA_05},
                        {"right_progress_2_color", COLOR.WHITE_ALPHA_05},
                        {"l", l},
                        {"r", r},
                        {"bl", bl},
                        {"br", br},
                    })},
          {"_end", StateEntry({
                       {"left_progress_1", Vec2{0.8, 0}},
                       {"left_progress_2", Vec2{0.05, 0}},
                       {"right_progress_1", Vec2{0.8, 0}},
                       {"right_progress_2", Vec2{0.05, 0}},
                       {"left_progress_1_color", COLOR.WHITE_ALPHA_05},
                       {"right_progress_1_color", COLOR.WHITE_ALPHA_05},
                       {"left_progress_2_color", COLOR.WHITE_ALPHA_02},
                       {"right_progress_2_color", COLOR.WHITE_ALPHA_02},
                       {"l", l},
                       {"r", r},
                       {"bl", bl},
                       {"br", br},
                   })},
          StateTransition({{"animation", LOADING_ANIMATION}}),
      }),
  });
}

// One short name serves three uses: "bl" gives the control name "logo_bl", the picture
// "logo_bl.sprite" and the state variable "bl", here the offset {-35, 50} from the centre.
Node logo_piece(std::string_view piece) {
  const std::string name = "logo_" + std::string(piece);
  return texture_rect({{"sprite", sprite(name + ".sprite")}})({
      {"name", name},
      Size({{"content", 1}}),
      Position({{"position", state_var(std::string(piece))}, {"anchors", PositionAnchor.CENTER}}),
  });
}

// A marker `width` points long on a track, its leading edge at a share of the track's width.
Node marker(std::string_view name, double width, std::string_view at) {
  // `at` names two state variables, the position and, with "_color" added, the colour. On the 300
  // point track 0.8 stands for 240 points, so the 40 point marker ends at 280, still inside.
  const std::string place(at);
  return color_rect({{"color", state_var(place + "_color")}})({
      {"name", name},
      Size({{"hfixed", width}, {"vfixed", 2}}),
      Position({{"position", state_var(place)}, {"units", PositionUnits.PERCENT}}),
  });
}

// `side` is the prefix of the state variables: "left" makes the markers read left_progress_1 and
// left_progress_2.
Node track(std::string_view side, double offset) {
  const std::string s(side);
  return color_rect({{"color", COLOR.WHITE_ALPHA_02}})({
      {"name", s + "_track"},
      Size({{"hfixed", 300}, {"vfixed", 2}}),
      Anchor({{"hcenter", offset}, {"vcenter", 0}}),
      marker(s + "_marker_1", 40, s + "_progress_1"),
      marker(s + "_marker_2", 10, s + "_progress_2"),
  });
}

}  // namespace

Node background() {
  return modal_background()({
      {"name", "loading_background"},
      ColorRect({{"color", COLOR.BLACK}}),
      AutotestTag("loading_screen"),
      track_states(),
      texture_rect({{"sprite", sprite("background.sprite")}, {"draw_mode", DrawMode.FILL}})({
          {"name", "background"},
          Size({{"fill", 1}}),
      }),
      texture_rect({{"sprite", sprite("logo.sprite")}})({
          {"name", "logo"},
          Size({{"content", 1}}),
          Anchor({{"hcenter", 0}, {"vcenter", -150}}),
      }),
      logo_piece("l"),
      logo_piece("r"),
      logo_piece("bl"),
      logo_piece("br"),
      track("left", -300),
      track("right", 300),
  });
}

namespace {
// loading() asks for the key instead of calling background(), so this pairing is what connects the
// two.
const PrototypeRegistration registration{BACKGROUND_KEY, &background};
}

}  // namespace ui::shared::loading
