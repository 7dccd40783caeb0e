/*
 * Composes the rows, groups and page of the options tabs from stdlib nodes and the dark theme.
 * Every public node builder opens a trace scope and reads checked props before it builds. Slider
 * and button rows filter their props through title_props() and pass the result to title_setting(),
 * while group() builds its own header from the same title and icon helpers. Values flow in through
 * props and leave only as flow events.
 */
#include "client_ext/ui/options/controls.hpp"

#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/options/controls/tooltip.hpp"
#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::options {

using namespace prop_checks;

namespace {

// Any title prop that title_setting() reads must also be listed here, or the slider and button
// rows drop it without notice.
constexpr std::string_view kTitleProps[] = {"title", "tooltip", "tooltip_width", "tooltip_right",
                                            "tooltip_bottom"};

// Leaves out an anchor because the callers differ: a title line centres the text vertically, a
// group header sets it at the bottom.
Node title_text(const Value& title) {
  return text({{"text", title}, {"font", fonts.H3}, {"color", COLOR.WHITE}})({
      {"name", "title"},
      Size({{"content", 1}}),
  });
}

// Works on a copy, since the theme's body and arrow builders are added to whatever text, width and
// placement the caller gives.
Node info_icon(const Record& tooltip_props) {
  Record props = tooltip_props;
  props.set("body_fn", Value(dark_theme.tooltip_body));
  props.set("arrow_fn", Value(dark_theme.tooltip_arrow));
  return tooltip(props)({
      {"name", "info"},
      Size({{"content", 1}}),
      Anchor({{"vcenter", 0}}),
      AutotestTag("info"),
  });
}

}  // namespace

// From {title, tooltip, value, event} it returns {title, tooltip}, so a row's own props never
// reach title_setting(). Absent props are left out and not stored as empty values.
Record title_props(const Record& props) {
  Record out;
  for (std::string_view key : kTitleProps)
    if (present(props[key])) out.set(key, props[key]);
  return out;
}

// Returns a Value and not a Node so that it can be empty; the row builders put the result straight
// into their child lists.
Value title_setting(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("title_setting", props, site);
  const Value& title = check.when_holds("title", text_or_key());
  // Leaves before the tooltip props are read, so without a title they are not checked either.
  if (!holds(title)) return {};
  const Value& tooltip_text = check.when_holds("tooltip", text_or_key());
  Record tooltip_props{{"text", tooltip_text}};
  // The prefix is dropped here: `tooltip_width` 300 reaches the tooltip as `width` 300.
  tooltip_props.set("width", check.when_holds("tooltip_width", number()));
  tooltip_props.set("right", check.when_holds("tooltip_right", flag()));
  tooltip_props.set("bottom", check.when_holds("tooltip_bottom", flag()));
  return hbox({{"static_spacing", 16}})({
      {"name", "title_line"},
      Size({{"vmax_child", 1}}),
      Anchor({{"left", 10}, {"right", 10}}),
      title_text(title)({Anchor({{"vcenter", 0}})}),
      holds(tooltip_text) ? Value(info_icon(tooltip_props)) : Value(),
  });
}

// Here a tooltip without a title still gets its icon, unlike in title_setting(). The header row is
// built even when both are absent.
Node group(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("group", props, site);
  const Value& title = check.when_holds("title", text_or_key());
  const Value& tooltip_text = check.when_holds("tooltip", text_or_key());
  const Value& contents = check.when_holds("contents", any_record());
  // Slider and button rows ask for half the width each, so two fill a line exactly: 0.5 + 0.5 = 1.
  // The horizontal spacing has to be 0, as any gap would push the second row onto the next line.
  return vbox({{"static_spacing", 12}})({
      {"name", "group"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      hbox({{"static_spacing", 16}})({
          {"name", "group_header"},
          Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
          Anchor({{"left", 10}}),
          holds(title) ? Value(title_text(title)({Anchor({{"bottom", 0}})})) : Value(),
          holds(tooltip_text) ? Value(info_icon({{"text", tooltip_text}})) : Value(),
      }),
      flowbox({{"hstatic_spacing", 0}, {"vstatic_spacing", 20}})({
          {"name", "group_rows"},
          Size({{"hfill", 1}, {"vchildren_sum", 1}}),
          contents,
      }),
  });
}

// `event` and `tag` may be live bindings as well as fixed text. The value, range and thumb text
// are passed to the slider without a check here.
Node slider_setting(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("slider_setting", props, site);
  const Value& event = check.when_holds("event", non_empty_text().or_live());
  const Value& tag = check.when_holds("tag", non_empty_text().or_live());
  Record slider_props{{"value", props["value"]},         {"min_value", props["min_value"]},
                      {"max_value", props["max_value"]}, {"thumb_text", props["thumb_text"]},
                      {"thumb_font", fonts.REGULAR},     {"thumb_size", 60}};
  slider_props.set("tag", tag);
  // The hit margin widens the touch area from 32 to 10 + 32 + 10 = 52 without changing the layout
  // height. The event needs the VALUE_CHANGED trigger, because the slider is itself a button, and
  // its data reads the slider's state variable.
  return vbox({{"static_spacing", 5}})({
      {"name", "slider_setting"},
      Size({{"hfill", 0.5}, {"vchildren_sum", 1}}),
      title_setting(title_props(props)),
      slider(slider_props)({
          Size({{"vfixed", 32}}),
          Anchor({{"left", 13}, {"right", 13}}),
          AutotestTag("slider"),
          EmitFlowEvent({{"trigger", Trigger.VALUE_CHANGED},
                         {"name", event},
                         {"data", state_var(std::string(SLIDER_VALUE))}}),
          kind_root("HitMargin")({{"top", 10}, {"bottom", 10}}),
      }),
  });
}

// Names its event prop `event_name`, where slider_setting() uses `event`. No trigger or data is
// given, so the event relies on the default trigger.
Node btn_setting(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("btn_setting", props, site);
  const Value& event = check.when_holds("event_name", non_empty_text().or_live());
  return vbox({{"static_spacing", 5}})({
      {"name", "btn_setting"},
      Size({{"hfill", 0.5}, {"vchildren_sum", 1}}),
      title_setting(title_props(props)),
      std_options_button({{"text", props["text"]}})({
          {"name", "button"},
          Size({{"hfixed", 300}, {"vfixed", 40}}),
          Anchor({{"left", 10}}),
          EmitFlowEvent({{"name", event}}),
      }),
  });
}

Node options_page(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("options_page", props, site);
  const Value& tag = check.when_holds("tag", non_empty_text());
  // One record goes to both the scrollbar and its background, which keeps their width and offset
  // equal.
  const Record bar{{"width", 3}, {"offset", 3}};
  // The contexts hang on the scroll area, above the content, so bindings in every group can use
  // them. The content fills the width up to its limit: a 1400-wide page gives 1000 with 200 free
  // on either side, an 800-wide one gives 800.
  return vscroll({{"fit_content_align", Alignment.LEFT | Alignment.MIDDLE}})({
      {"name", "options_page"},
      Size({{"fill", 1}}),
      Clip(),
      holds(tag) ? Value(AutotestTag(tag)) : Value(),
      check.when_holds("contexts", any_record()),
      scroll_content()({
          Size({{"hfill", 1}, {"hmax", 1000}, {"vchildren_sum", 1}}),
          Anchor({{"hcenter", 0}}),
          VLinearLayout({{"static_spacing", 40},
                         {"static_padding", 15},
                         {"trailing_safe_area_padding", true}}),
          check.when_holds("contents", any_record()),
      }),
      dark_theme.scrollbar_bg(bar),
      dark_theme.scrollbar(bar),
  });
}

}  // namespace ui::options
