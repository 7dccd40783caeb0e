/*
 * Builds the small parts that the social rows and pages share. The builders with props check them,
 * put the values in a context on their own node, and let expressions there read them by short
 * names, so a caller may pass constants or live bindings alike. The three section builders work as
 * a set: the section owns `open` and the state variables derived from it, the header flips `open`,
 * and the content takes its height from the result. Header and content therefore have to stand
 * inside a section.
 */
#include "client_ext/ui/lobby/social/prototypes.hpp"

#include <numbers>
#include <string>

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/currency.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::lobby::social {

using dark::D;
using namespace prop_checks;

namespace {

// A prop as the caller gave it (a bound one always counts as given), else `fallback`.
Value given_or(const Checker& check, std::string_view prop, const Rule& rule,
               const Value& fallback) {
  // Checks the prop against `rule` if it was given. The result is a copy, so it does not hang on
  // the temporaries that callers pass as `fallback`, such as false or -1.
  const Value& v = check.when_present(prop, rule);
  return present(v) ? v : fallback;
}

// A state holder choosing `on` while the context value `flag` is truthy, else `off`.
Node flag_states(std::string_view flag, std::string_view on, const Record& on_vars,
                 std::string_view off, const Record& off_vars, const Value& transition = {}) {
  // For "open", "open" and "closed" the pieces join into: if truthy(open) then "open" else
  // "closed". The names go in unescaped, so they must not contain quotes, and the same arguments
  // name the entries of the list, so expression and states always match. Both records should set
  // the same variables, as the readers do not know which state is active.
  return StateHolder({
      {"state", bind("if truthy(" + std::string(flag) + R"() then ")" + std::string(on) +
                     R"(" else ")" + std::string(off) + "\"")},
      StateList({{on, StateEntry(on_vars)}, {off, StateEntry(off_vars)}, transition}),
  });
}

}  // namespace

Node nickname(const Record& props, const Site& site) {
  // A named object, so it lives until the whole tree in the return statement is built; an unnamed
  // temporary would end on this line.
  TraceScope frame(site);
  const Checker check("nickname", props, site);
  // `loaded` defaults to false, so a caller who leaves it out gets the pending text even with a
  // name. The `name` in the context is the player's name read by the expression; the one outside
  // it names the node.
  return text(
      {{"text", bind(R"(if truthy(loaded) then name else tr("friend_name_pending"))")},
       {"color", or_default(check.when_holds("text_color", color().or_live()), COLOR.WHITE)},
       {"font", or_default(check.when_holds("font", font_value()), fonts.REGULAR)},
       {"word_wrap", false},
       {"fitting", TextFitting.REDUCE}})({
      {"name", "nickname"},
      DBContext({{"loaded", given_or(check, "loaded", flag().or_live(), false)},
                 {"name", check.when_present("name", shown_value())}}),
  });
}

// Loading is tested first, so a rating that arrives early is not shown: unloaded gives " ... "
// whatever the number. Once loaded, 0 counts as a real rating and is formatted, while a negative
// one, like the default -1, gives " - ".
Node rating(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("rating", props, site);
  return control()({
      {"name", "rating"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      Anchor({{"vcenter", 0}}),
      DBContext({{"loaded", given_or(check, "loaded", flag().or_live(), false)},
                 {"rating", given_or(check, "rating", number().or_live(), -1)}}),
      currency({{"currency", "rating"},
                {"icon_scale", or_default(check.when_holds("icon_scale", number().or_live()), 0.7)},
                {"font", or_default(check.when_holds("font", font_value()), fonts.REGULAR)},
                {"amount", bind(R"(if !truthy(loaded) then " ... " else if rating >= 0 then )"
                                R"(format(" {:.0fn}", rating) else " - ")")}})(),
  });
}

// Takes no `loaded` flag: an empty name and a negative rating themselves mean pending, so -1 reads
// here as the pending text and not as the dash of rating(). Both lines have base height 0 and grow
// 0.5, which splits the height evenly.
Node nickname_with_rating(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("nickname_with_rating", props, site);
  return vbox()({
      {"name", "nickname_with_rating"},
      Anchor({{"fill", 2}}),
      DBContext({{"name", given_or(check, "name", shown_value(), "")},
                 {"rating", given_or(check, "rating", number().or_live(), -1)}}),
      text({{"text", bind(R"(if truthy(name) then name else tr("friend_name_pending"))")},
            {"font", fonts.H3},
            {"word_wrap", false},
            {"fitting", TextFitting.REDUCE}})({
          {"name", "name"},
          Size({{"hfill", 1}, {"vfixed", 0}}),
          LinearLayoutHint({{"grow", 0.5}}),
          Align({{"align", Alignment.LEFT | Alignment.MIDDLE}}),
      }),
      control()({
          {"name", "rating_line"},
          Size({{"hfill", 1}, {"vfixed", 0}}),
          LinearLayoutHint({{"grow", 0.5}}),
          currency({{"currency", "rating"},
                    {"icon_scale", 0.7},
                    {"amount", bind(R"(if rating >= 0 then format("{:.0fn}", rating) )"
                                    R"(else tr("friend_rating_pending"))")}})({
              Anchor({{"vcenter", 0}}),
          }),
      }),
  });
}

// The dot's colour comes from the state variable that flag_states sets on this same node. Without
// `online` it takes the offline colour, and with no transition passed the state list gets an empty
// one.
Node status(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("status", props, site);
  return texture_rect({{"sprite", STATUS_DOT_SPRITE},
                       {"draw_mode", DrawMode.NATURAL_SIZE_ALIGNED},
                       {"color", state_var("color")}})({
      {"name", "status"},
      Anchor({{"vcenter", 0}}),
      DBContext({{"online", given_or(check, "online", flag().or_live(), false)}}),
      flag_states("online", "online", {{"color", ONLINE_COLOR}}, "offline",
                  {{"color", OFFLINE_COLOR}}),
  });
}

// Starts open. `open` is exposed to children because the header writes it and the content reads it
// from below. One state holder drives both `angle` and `progress`, so the icon's half turn (0 to
// pi radians) and the content's height (factor 1 to 0) share one transition.
Node section(const Record&, const Site& site) {
  TraceScope frame(site);
  return vbox({{"static_spacing", D.BOX_CONTENT_SPACING}})({
      {"name", "section"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      DBContext({{"open", true}, {"expose_to_children", true}}),
      // The header writes 0 and 1, which count as closed and open.
      flag_states("open", "open", {{"angle", 0.0}, {"progress", 1.0}}, "closed",
                  {{"angle", std::numbers::pi}, {"progress", 0.0}},
                  StateTransition({{"animation", SECTION_TRANSITION}})),
  });
}

// A click writes the opposite of `open`: true becomes 0, 0 becomes 1, and 1 becomes 0 again. The
// "@open" write reaches the property of the enclosing section. The pivot at 0.5 makes the icon
// turn about its centre, and its box takes the icon's width, so the text does not move as it
// turns.
Node section_header(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("section_header", props, site);
  const Value& tag = check.when_holds("tag", non_empty_text().or_live());
  // Read before the tree is built because it is used twice: as the condition for the spring that
  // pushes it to the far end, and as the part itself.
  const Value& label = check.when_holds("label", child_parts());
  return button()({
      {"name", "section_header"},
      Size({{"hfill", 1}, {"vfixed", 50}}),
      fif(tag, AutotestTag(tag)),
      dark_theme.section_bg(),
      DBSetValue({{"property_expression", expr("@open")},
                  {"value_expression", expr("if truthy(open) then 0 else 1")}}),
      hbox({{"static_padding", 20}, {"static_spacing", 15}})({
          {"name", "header_row"},
          Anchor({{"fill", 0}}),
          control()({
              {"name", "drop_icon_box"},
              Size({{"hfirst_child", 1}, {"vfill", 1}}),
              texture_rect({{"sprite", SECTION_DROP_ICON}})({
                  {"name", "drop_icon"},
                  Size({{"content", 1}}),
                  Anchor({{"center", 0}}),
                  Pivot({{"value", 0.5}}),
                  Angle({{"angle", state_var("angle")}}),
              }),
          }),
          text({{"text", check.when_holds("text", shown_value())},
                {"font", fonts.H2},
                {"color", COLOR.WHITE},
                {"word_wrap", false}})({
              {"name", "text"},
              Size({{"hcontent", 1}, {"vfill", 1}}),
              Align({{"align", Alignment.LEFT | Alignment.MIDDLE}}),
          }),
          // The label stands at the row's far end.
          fif(label, spring()),
          label,
      }),
  });
}

// `progress` scales the summed height of the children: rows of 200 points at 0.5 make the content
// 100 high, and clipping cuts off what sticks out. Visibility follows `open` itself, not
// `progress`.
Node section_content(const Record&, const Site& site) {
  TraceScope frame(site);
  return control()({
      {"name", "section_content"},
      Size({{"hfill", 1}, {"vchildren_sum", state_var("progress")}}),
      VLinearLayout(),
      Clip(),
      Visibility({{"visible", bind("truthy(open)")}}),
  });
}

// The builder list macro applies the helper to each of its names, turning it into the name and a
// comma, and the braces accept the trailing comma. A builder added to that list is returned here
// without another edit.
std::vector<BuilderRef> SocialPrototypes::entries() const {
#define UI_SOCIAL_PROTOTYPES_ENTRY(name) name,
  return {UI_SOCIAL_PROTOTYPES_BUILDERS(UI_SOCIAL_PROTOTYPES_ENTRY)};
#undef UI_SOCIAL_PROTOTYPES_ENTRY
}

}  // namespace ui::lobby::social
