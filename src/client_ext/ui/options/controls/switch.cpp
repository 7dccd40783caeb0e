#include "client_ext/ui/options/controls/switch.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/options/controls.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::options {

using namespace prop_checks;

namespace {

// The column's value of that name when the caller gave one; otherwise a value that reads absent,
// so that the segments still find the name declared.
Value handed_on(const Value& given, std::string_view outer) {
  return bind(std::string(present(given) ? outer : "{}.none"));
}

}  // namespace

Node switch_(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("switch", props, site);
  const Value weight = or_default(check.when_holds("weight", number()), 0.5);
  const Value& tag = check.when_holds("tag", non_empty_text().or_live());
  const Value& event = check.when_holds("event", non_empty_text().or_live());
  const Value& enabled = check.when_present("enabled", flag().or_live());
  // The caller's bindings are read on the column, under names of the row's own, so that a
  // caller's `options` or `value` (a model in its scope) is not taken for the row's context
  // of the same name, declared beside them on the segment row.
  return vbox({{"static_spacing", 5}})({
      {"name", "switch"},
      Size({{"hfill", weight}, {"vchildren_sum", 1}}),
      holds(tag) ? Value(AutotestTag(tag)) : Value(),
      DBContext({{"switch_row_value", props["value"]},
                 {"switch_row_enabled", present(enabled) ? enabled : Value(true)},
                 {"switch_row_options", props["options"]}}),
      title_setting(title_props(props)),
      control()({
          {"name", "switch_box"},
          Size({{"vmax_child", 1}}),
          Anchor({{"left", 10}, {"right", 10}}),
          dark_theme.box()({Size({{"fill", 1}})}),
          hbox({{"static_spacing", D.BOX_CONTENT_SPACING},
                {"static_padding", D.BOX_BORDER_PADDING}})({
              {"name", "segments"},
              Size({{"hfill", 1}, {"vfixed", 40}}),
              DBContext({{"value", handed_on(props["value"], "switch_row_value")},
                         {"enabled", bind("truthy(switch_row_enabled)")},
                         {"options", handed_on(props["options"], "switch_row_options")},
                         {"event", event},
                         {"expose_to_children", true}}),
              kind_root("InputSwitch")({{"enabled", bind("enabled")}}),
              StateHolder({
                  {"state", bind(R"(if enabled then "enabled" else "disabled")")},
                  StateList({
                      {"enabled", StateEntry({{"tint", COLOR.WHITE}})},
                      {"disabled", StateEntry({{"tint", COLOR.WHITE_ALPHA_05}})},
                  }),
              }),
              Colorize(
                  {{"color", state_var("tint")}, {"color_inherit", ColorInherit.MULTIPLY_ALPHA}}),
              DBForEach({{"expression", expr("options")}, {"prototype_key", SWITCH_BUTTON_KEY}}),
          }),
      }),
  });
}

}  // namespace ui::options
