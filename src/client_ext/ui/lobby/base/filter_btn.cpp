/*
 * Builds one tab whose look is driven by a state name: the props are checked and given defaults
 * first, then a table of colours per state becomes the entries of a state holder. The button
 * switch picks the current entry by name, and the fill, thumbnail and title read their colours
 * from the state variables of that entry. A tab therefore becomes selected through the caller's
 * state name, with nothing stored here.
 */
#include "client_ext/ui/lobby/base/filter_btn.hpp"

#include <string>

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/base/badge.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::lobby {

using namespace prop_checks;

namespace {

// Default colours of one state. `state` serves both as the entry's name and as the prefix of its
// two colour props, so it must stay equal to what the button switch may name.
struct Look {
  std::string_view state;
  Color fill, content;
};

// Accepts a plain text, a translation key or a live binding, so a title may come from the view
// model as well as from code.
Rule caption() {
  return Rule("a text or a translated text",
              [](const Value& v) { return v.is_text() || v.is_tr_key(); })
      .or_live();
}

}  // namespace

Node filter_btn(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("filter_btn", props, site);
  const Look looks[] = {
      {"normal", D.BOX_NORMAL_BG, COLOR.WHITE_ALPHA_05},
      {"pressed", D.BOX_BRIGHT_BG, COLOR.WHITE_ALPHA_075},
      {"selected", D.BOX_SECTION_BG, D.SECTION_CONTENT},
  };
  Record entries;
  for (const Look& look : looks) {
    // Builds the prop name from the state: "pressed" gives "pressed_fill_color" and
    // "pressed_content_color". The view is copied into a std::string first because a string_view
    // cannot be joined to a literal with +.
    const std::string fill = std::string(look.state) + "_fill_color";
    const std::string content = std::string(look.state) + "_content_color";
    entries.set(
        look.state,
        StateEntry({
            {"fill_color", or_default(check.when_holds(fill, color().or_live()), look.fill)},
            {"content_color",
             or_default(check.when_holds(content, color().or_live()), look.content)},
        }));
  }
  // Checks just that a name is a non-empty text or live; it does not compare it with the three
  // entries, so the caller must pass "normal", "pressed" or "selected".
  const Rule state_name = non_empty_text().or_live();
  // With `normal_state` "selected" and no `pressed_state`, the tab shows "selected" when idle,
  // hovered or pressed outside, and "pressed" while held down.
  const Value normal_state =
      or_default(check.when_holds("normal_state", state_name), Value("normal"));
  const Value pressed_state =
      or_default(check.when_holds("pressed_state", state_name), Value("pressed"));
  const Value& thumbnail = check.when_holds("thumbnail", non_empty_text().or_live());
  const Value& title = check.when_present("title", caption());
  // Shared by the thumbnail and the title, so both change colour together when the state changes.
  const Value content_tint = Colorize({{"color", state_var("content_color")}});
  // `event_data` goes out as given, without a rule, since its type is up to the receiver of the
  // event. The title is inset by 5 points on each side, which leaves it 44 of the face's 54 points
  // in height.
  return button()({
      AutotestTag(
          or_default(check.when_holds("tag", non_empty_text().or_live()), bind("item.name"))),
      StateHolder({StateList(entries)}),
      ButtonStateSwitch({{"normal_state", normal_state},
                         {"pressed_state", pressed_state},
                         {"pressed_outside_state", normal_state},
                         {"hovered_state", normal_state}}),
      EmitFlowEvent({{"name", check.when_holds("event_name", non_empty_text().or_live())},
                     {"data", props["event_data"]}}),
      EmitSoundEvent({{"name", or_default(check.when_holds("sound", any_text().or_live()),
                                          SOUNDS.TAB_SWITCH)}}),
      control()({
          {"name", "face"},
          Size({{"hfill", 1}, {"vfixed", 54}}),
          // The fill is a child of its own so that its alpha does not fade the content.
          color_rect({{"color", state_var("fill_color")}})({{"name", "bg"}, Size({{"fill", 1}})}),
          fif(thumbnail, texture_rect({{"sprite", thumbnail}})({
                             {"name", "thumbnail"},
                             Size({{"content", 1}}),
                             Anchor({{"hcenter", 0}, {"vcenter", 0}}),
                             content_tint,
                         })),
          fifnn(title,
                control()({
                    {"name", "title"},
                    Anchor({{"fill", 5}}),
                    Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
                    content_tint,
                    Text({{"text", title},
                          {"font", or_default(check.when_holds("font", font_value()), fonts.H2)},
                          {"fitting", or_default(check.when_holds(
                                                     "fitting", member(TextFitting.type).or_live()),
                                                 TextFitting.REDUCE)}}),
                })),
          badge({{"visible",
                  or_default(check.when_holds("show_badge", flag().or_live()), Value(false))}},
                site)({{"name", "badge"}, Anchor({{"top", 5}, {"right", 5}})}),
      }),
  });
}

}  // namespace ui::lobby
