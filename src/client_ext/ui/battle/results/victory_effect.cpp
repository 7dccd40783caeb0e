/*
 * Builds the outcome banner from two independent state holders on one root. The first maps the
 * outcome to colours and a title; the second holds the offsets and the overall tint, and is the
 * one with transitions. Because they are separate, a change of outcome recolours the parts without
 * moving them. Each part names the variables it follows, so the names in the two entry builders
 * and those in the part list have to agree.
 */
#include "client_ext/ui/battle/results/victory_effect.hpp"

#include <string>

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::battle::results {

using namespace prop_checks;

namespace {

constexpr FontSpec kTitleFont{.face_set = FACE_SET_REGULAR, .size = 36};

// The parts below use the numbers 0 to 4; 3, for example, gives a path ending in
// "victory_effect_3.sprite".
std::string sprite(int n) {
  return "/client_ext/sprites/battle/results/victory_effect_" + std::to_string(n) + ".sprite";
}

// Colours are written as red, green, blue, alpha: 0x098dff80 is 0x098dff at alpha 128 of 255,
// about half. The five colour parameters share one type, so swapping two compiles without
// complaint. `known` is set only here, and the banner's visibility depends on it: a state that
// matches no entry leaves it unset.
Node result_entry(std::uint32_t vblock, std::uint32_t hsmallblock, std::uint32_t hbigblock,
                  std::uint32_t hvlines, std::uint32_t mblock, std::string_view title) {
  return StateEntry({{"vblock_color", Color::rgba(vblock)},
                     {"hsmallblock_color", Color::rgba(hsmallblock)},
                     {"hbigblock_color", Color::rgba(hbigblock)},
                     {"hvlines_color", Color::rgba(hvlines)},
                     {"mblock_color", Color::rgba(mblock)},
                     {"title", tr(title)},
                     {"known", true}});
}

// Offsets from the centre: the blocks above and below the centre line, the small and big side
// blocks, the four short lines, the thin lines, the middle block; then the tint.
Node appearance_entry(double vblock, double hsmallblock, double hbigblock, double hvlines,
                      double hlines, double mblock_h, double mblock_v, Color glob) {
  // Each paired part needs its offset with both signs, because the two sides read a variable by
  // name and the sign is settled here. The middle block is single, so it has two plain offsets
  // instead of a mirrored pair.
  return StateEntry({{"vblock_offset", vblock},
                     {"vblock_offset_neg", -vblock},
                     {"hsmallblock_offset", hsmallblock},
                     {"hsmallblock_offset_neg", -hsmallblock},
                     {"hbigblock_offset", hbigblock},
                     {"hbigblock_offset_neg", -hbigblock},
                     {"hvlines_offset", hvlines},
                     {"hvlines_offset_neg", -hvlines},
                     {"hlines_offset", hlines},
                     {"hlines_offset_neg", -hlines},
                     {"mblock_hoffset", mblock_h},
                     {"mblock_voffset", mblock_v},
                     {"glob_color", glob}});
}

Value offset(std::string_view variable) {
  return state_var(std::string(variable));
}

// A nine-patch part of `size`, its centre `h` and `v` from the banner's centre (numbers or
// state variables), tinted by the colour variable, mirrored by `mirror` about `pivot`.
struct Part {
  // The rows below fill this struct by position, so the order of the fields matters. The views do
  // not own their text; the rows pass string literals, which outlive them.
  std::string_view name;
  Vec2 size;
  int sprite;
  double cap;
  std::string_view color;
  Value h, v;
  // A factor of -1 flips that axis, and {1, 1} means no mirroring.
  Vec2 mirror = {1, 1};
  // A fraction of the part's own size: {0.5, 1} is the middle of its bottom edge, {1, 0.5} the
  // middle of its right edge.
  Vec2 pivot = {0.5, 0.5};
};

Node nine_patch_part(const Part& p) {
  // A negative factor on either axis counts. Unmirrored parts get neither rule, so a `pivot` given
  // without a mirror has no effect.
  const bool mirrored = p.mirror.x < 0 || p.mirror.y < 0;
  return control()({
      {"name", p.name},
      Size({{"hfixed", p.size.x}, {"vfixed", p.size.y}}),
      Anchor({{"hcenter", p.h}, {"vcenter", p.v}}),
      TextureNinePatchRect({{"sprite", sprite(p.sprite)},
                            {"left_cap", p.cap},
                            {"right_cap", p.cap},
                            {"stretch_factor", 1000},
                            {"color", state_var(std::string(p.color))}}),
      mirrored ? Value(Pivot({{"pivot", p.pivot}})) : Value(),
      mirrored ? Value(Scale({{"scale", p.mirror}})) : Value(),
  });
}

// Gets no colour from the outcome entries, so unlike the nine-patch parts it does not change
// between win, tie and loss; the root's tint still fades it in.
Node thin_line(std::string_view name, std::string_view h) {
  return color_rect()({
      {"name", name},
      Size({{"hfixed", 102}, {"vfixed", 4}}),
      Anchor({{"hcenter", offset(h)}, {"vcenter", 0}}),
  });
}

}  // namespace

Node victory_effect(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("victory_effect", props, site);
  // A literal has to be one of the three names. A live value is also accepted, and it is the
  // `known` variable that deals with one that names something else.
  const Value& state = check.when_holds("state", one_of({"win", "tie", "lose"}).or_live());
  // Read once as a plain bool: it only decides whether the appearance holder gets a previous
  // state, so it cannot replay the entrance later.
  const bool animate = check.given("animate");
  const Vec2 block{227, 24}, small{206, 41}, big{381, 53}, line{133, 5};
  const Vec2 upside_down{1, -1};
  const Vec2 bottom_edge{0.5, 1};
  // The appearance holder's state is the constant "visible", so with `animate` it leaves "hidden"
  // once, at creation. On the way the small blocks close in from 300 to 150 points off the centre
  // and the big ones from 150 to 0, where the two coincide. The short lines go from -150 to 165,
  // so the left and right ones swap sides as they cross the centre. The middle block arrives
  // diagonally, from 90 right and 90 up.
  return control()({
      {"name", "victory_effect"},
      Size({{"hfixed", 600}, {"vmax_child", 1}}),
      StateHolder({
          {"state", or_default(state, "win")},
          StateList({
              {"win", result_entry(0x098dff80, 0x098dff80, 0x349ffcff, 0x62ffff80, 0x2b67faff,
                                   "battle_results_win_title")},
              {"tie", result_entry(0xadbcd380, 0xadbcd380, 0xadbcd3ff, 0xadbcd380, 0x60606080,
                                   "battle_results_tie_title")},
              {"lose", result_entry(0xdd022180, 0xdd022180, 0xdd0221ff, 0xffa9c380, 0xfa5a2bff,
                                    "battle_results_lose_title")},
          }),
      }),
      StateHolder({
          {"state", "visible"},
          {"previous_state", animate ? Value("hidden") : Value()},
          StateList({
              {"visible", appearance_entry(30, 150, 0, 165, 180, 0, 0, COLOR.WHITE)},
              {"hidden", appearance_entry(5, 300, 150, -150, 300, 90, -90, COLOR.TRANSPARENT)},
              StateTransition(
                  {{"from", "hidden"}, {"to", "visible"}, {"animation", VICTORY_EFFECT_ANIMATION}}),
              StateTransition(
                  {{"from", "visible"}, {"to", "hidden"}, {"animation", VICTORY_EFFECT_ANIMATION}}),
          }),
      }),
      Colorize({{"color", state_var("glob_color")}}),
      Visibility({{"visible", state_var("known")}}),
      nine_patch_part({"up_block", block, 3, 16, "vblock_color", 0, offset("vblock_offset_neg")}),
      nine_patch_part({"down_block", block, 3, 16, "vblock_color", 0, offset("vblock_offset"),
                       upside_down, bottom_edge}),
      nine_patch_part({"left_small_block", small, 0, 12.5, "hsmallblock_color",
                       offset("hsmallblock_offset_neg"), 0}),
      nine_patch_part({"right_small_block", small, 0, 12.5, "hsmallblock_color",
                       offset("hsmallblock_offset"), 0}),
      nine_patch_part(
          {"left_big_block", big, 1, 17.5, "hbigblock_color", offset("hbigblock_offset_neg"), 0}),
      nine_patch_part(
          {"right_big_block", big, 1, 17.5, "hbigblock_color", offset("hbigblock_offset"), 0}),
      nine_patch_part({"left_up_line", line, 2, 3.5, "hvlines_color", offset("hvlines_offset_neg"),
                       -4, upside_down, bottom_edge}),
      nine_patch_part(
          {"left_down_line", line, 2, 3.5, "hvlines_color", offset("hvlines_offset_neg"), 4}),
      nine_patch_part({"right_up_line", line, 2, 3.5, "hvlines_color", offset("hvlines_offset"), -4,
                       Vec2{-1, -1}, Vec2{1, 1}}),
      nine_patch_part({"right_down_line", line, 2, 3.5, "hvlines_color", offset("hvlines_offset"),
                       4, Vec2{-1, 1}, Vec2{1, 0.5}}),
      thin_line("left_line", "hlines_offset_neg"),
      thin_line("right_line", "hlines_offset"),
      texture_rect({{"sprite", sprite(4)},
                    {"material", MATERIALS.TEXTURE_ADDITIVE_SRC_ALPHA},
                    {"color", state_var("mblock_color")}})({
          {"name", "middle_block"},
          Size({{"content", 1}}),
          Anchor({{"hcenter", offset("mblock_hoffset")}, {"vcenter", offset("mblock_voffset")}}),
      }),
      text({{"text", state_var("title")}, {"font", kTitleFont}})({
          {"name", "title"},
          Size({{"content", 1}}),
          Anchor({{"center", 0}}),
      }),
  });
}

}  // namespace ui::battle::results
