/*
 * Builds the game mode card in one pass: the content props are checked first, then the parts that
 * are present are stacked in a column in the order thumbnail, title, description. Whether a part
 * exists and what it shows are settled separately, by present() and by shown(), so a part can keep
 * its place while showing nothing. The width is fixed and the height is the sum of the parts, so a
 * description that wraps onto more lines makes the card taller.
 */
#include "client_ext/ui/battle/game_mode_overlay/game_mode.hpp"

#include <string>

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::battle::game_mode_overlay {

using namespace prop_checks;

namespace {

constexpr Color kTitleBarColor = Color::rgba(0xFDF752FF);

// A literal false still gives its part, which then shows nothing.
Value shown(const Value& v) {
  // The test is for a flag of either value, since a flag is neither a sprite path nor a text. With
  // `title` false, present() keeps the yellow bar and its label is given an empty string.
  return v.is_flag() ? Value(std::string()) : v;
}

}  // namespace

Node game_mode(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("game_mode", props, site);
  const Value& thumbnail = check.when_present("thumbnail", any_text().or_live() | flag());
  const Value& title = check.when_present("title", shown_value() | flag());
  const Value& description = check.when_present("description", shown_value() | flag());
  // Chosen once, at build time: no caller binds it.
  const bool shadow = truthy(props["shadow"]);
  // The trailing call adds the children; the caller's own second call on the returned node then
  // places the card.
  return vbox({{"static_spacing", 10}})({
      {"name", "game_mode"},
      Size({{"hfixed", GAME_MODE_CARD_WIDTH}, {"vchildren_sum", 1}}),
      fif(present(thumbnail), texture_rect({{"sprite", shown(thumbnail)}})({
                                  {"name", "thumbnail"},
                                  Size({{"content", 1}}),
                                  Anchor({{"hcenter", 0}}),
                              })),
      fif(present(title), battle_color_rect({{"color", kTitleBarColor}})({
                              {"name", "title"},
                              Size({{"hfill", 1}, {"vmax_child", 1}, {"vappend", 5}}),
                              text({{"text", shown(title)},
                                    {"font", fonts.REGULAR_BATTLE},
                                    {"color", COLOR.BLACK},
                                    {"material_path", MATERIALS.TEXTURE}})({
                                  {"name", "text"},
                                  Size({{"hfill", 1}, {"vcontent", 1}}),
                                  Anchor({{"vcenter", 0}}),
                                  Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
                              }),
                          })),
      fif(present(description),
          text({{"text", shown(description)},
                {"font", fonts.REGULAR_BATTLE},
                {"material_path", MATERIALS.TEXTURE},
                {"word_wrap", true},
                {"shadow_color", shadow ? COLOR.BLACK_ALPHA_05 : COLOR.TRANSPARENT}})({
              {"name", "description"},
              Size({{"hfill", 1}, {"vcontent", 1}}),
              Align({{"align", Alignment.CENTER}}),
          })),
  });
}

}  // namespace ui::battle::game_mode_overlay
