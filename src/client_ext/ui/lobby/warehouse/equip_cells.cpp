/*
 * Builds the armour cell of a character's page from optional props, each of which may be a literal
 * or a live binding. The props are checked first, then those left out are replaced by neutral
 * values, so the nodes below always receive something to show.
 */
#include "client_ext/ui/lobby/warehouse/equip_cells.hpp"

#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/base/badge.hpp"
#include "client_ext/ui/lobby/base/badge_discount.hpp"
#include "client_ext/ui/shared/item_state.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::lobby::warehouse {

using namespace prop_checks;

namespace {

// A flag prop handed on as given; left out it counts as off.
Value flag_prop(const Checker& check, std::string_view prop) {
  // A live binding is returned as the binding itself, so the flag keeps following its source after
  // the cell is built. Returning by value lets the `false` fallback outlive this call.
  const Value& v = check.when_present(prop, flag().or_live());
  return present(v) ? v : Value(false);
}

}  // namespace

Node armor(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("armor", props, site);
  // These four may be absent, so each use below supplies its own fallback: empty text for the
  // title and thumbnail, 0 for the two levels.
  const Value& title = check.when_present("title", shown_value());
  const Value& thumbnail = check.when_present("thumbnail", any_text().or_live());
  const Value& level = check.when_present("level", number().or_live());
  const Value& level_max = check.when_present("level_max", number().or_live());
  // `badge` drives both the new badge and the glowing highlight. `not_badge` is a separate prop
  // and is not derived from it: a caller that leaves out both gets neither highlight.
  const Value badge_on = flag_prop(check, "badge");
  const Value not_badge = flag_prop(check, "not_badge");
  const Value has_discount = flag_prop(check, "has_discount");
  const Value free = flag_prop(check, "free");
  // The background comes first, behind the rest, and ignores the layout so that it takes no height
  // from the column. The body starts at height 0 and grows into what the header leaves: in a cell
  // 104 high that is 104 - 25 = 79 points. The column sets no size itself, so the caller has to
  // give one.
  return vbox()({
      {"name", "armor_cell"},
      dark_theme.content_bg()({IgnoreLayout(), Size({{"fill", 1}})}),
      control()({
          {"name", "header"},
          Size({{"hfill", 1}, {"vfixed", 25}}),
          text({{"text", present(title) ? title : Value("")},
                {"font", fonts.REGULAR},
                {"color", COLOR.WHITE}})({
              {"name", "title"},
              Size({{"content", 1}}),
              Anchor({{"left", 14}, {"top", 8}}),
          }),
          hbox({{"static_spacing", 3}})({
              {"name", "badges"},
              Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
              Anchor({{"right", 5}, {"vcenter", 0}}),
              badge({{"visible", badge_on}}),
              badge_discount({{"free", free}, {"visible", has_discount}}),
          }),
      }),
      control()({
          {"name", "body"},
          Size({{"hfill", 1}, {"vfixed", 0}}),
          LinearLayoutHint({{"grow", 1}}),
          texture_rect({{"sprite", present(thumbnail) ? thumbnail : Value("")},
                        {"draw_mode", DrawMode.FIT}})({
              {"name", "thumbnail"},
              Anchor({{"fill", 5}}),
          }),
          dark_theme.glowing_highlight({{"fill", 1}})({Visibility({{"visible", badge_on}})}),
          dark_theme.static_highlight({{"fill", 1}})({Visibility({{"visible", not_badge}})}),
          dark_theme.accent_underline(),
          control()({
              {"name", "level_mark"},
              Size({{"max_child", 1}}),
              Anchor({{"left", 14}, {"bottom", 12}}),
              item_state({{"level", present(level) ? level : Value(0)},
                          {"level_max", present(level_max) ? level_max : Value(0)}}),
          }),
      }),
  });
}

}  // namespace ui::lobby::warehouse
