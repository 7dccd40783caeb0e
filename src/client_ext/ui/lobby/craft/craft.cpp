#include "client_ext/ui/lobby/craft/craft.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/base/timers.hpp"
#include "client_ext/ui/lobby/craft/price_button.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::lobby::craft_kit {

using namespace prop_checks;

namespace {

// A flag prop shown as given; left out, what it governs stays hidden.
Value shown_per(const Checker& check, std::string_view prop, const Record& props) {
  const Value& given = check.when_present(prop, props[prop], flag().or_live());
  return Visibility({{"visible", present(given) ? given : Value(false)}});
}

Node requirement_line(std::string_view name, std::string_view text_name) {
  const std::string scoped(text_name);
  return text(
      {{"text", bind(scoped)}, {"font", fonts.REGULAR}, {"shadow_color", COLOR.BLACK_ALPHA_05}})({
      {"name", name},
      Size({{"hfill", 1}, {"vcontent", 1}}),
      Align({{"align", Alignment.RIGHT | Alignment.MIDDLE}}),
      Visibility({{"visible", bind("truthy(" + scoped + ")")}}),
  });
}

}  // namespace

Node craft_buttons(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("craft_buttons", props, site);
  const Value& size = check.when_holds("size", size_rule());
  return vbox({{"static_spacing", 10}})({
      {"name", "craft_buttons"},
      Size({{"hlast_child", 1}, {"vchildren_sum", 1}}),
      text({{"text", check.when_present("hint", shown_value())},
            {"font", fonts.REGULAR},
            {"shadow_color", COLOR.BLACK_ALPHA_05}})({
          {"name", "hint"},
          Size({{"content", 1}}),
          Anchor({{"hcenter", 0}}),
          shown_per(check, "hint_visible", props),
      }),
      timers.timer({{"font_color", COLOR.WHITE},
                    {"label", check.when_present("time_label", shown_value())},
                    {"time", check.when_present("time", shown_value())}})({
          Anchor({{"hcenter", 0}}),
          shown_per(check, "time_visible", props),
      }),
      hbox({{"static_spacing", 15}})({
          {"name", "buttons"},
          AutotestTag(UPGRADE_BUTTONS_TAG),
          holds(size) ? size : Value(Size({{"hfixed", 300}, {"vfixed", 60}})),
          DBForEach({{"expression", check.required("buttons", expression_object())},
                     {"prototype_key", PRICE_BUTTON_KEY}}),
      }),
  });
}

Node upgrade_button(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("upgrade_button", props, site);
  const Value& sound = check.when_holds("sound_event", any_text().or_live());
  return craft_buttons(
      {
          {"hint", bind("craft.buttonHint")},
          {"hint_visible", bind("craft.buttonHintVisible == true")},
          {"time_label", bind("craft.buttonTimeLabel")},
          {"time", bind("craft.buttonTime")},
          {"time_visible", bind("craft.buttonTimeVisible == true")},
          {"buttons", expr("craft.buttons")},
          {"size", props["size"]},
      },
      site)({
      DBContext({{"craft", props["craft"]},
                 {"enabled", props["enabled"]},
                 {"sound_event", holds(sound) ? sound : Value(SOUNDS.CLICK)},
                 {"expose_to_children", true}}),
      Visibility({{"visible", bind("present(craft) && craft.buttonsVisible == true")}}),
  });
}

Node requirements_info(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("requirements_info", props, site);
  const Value& visible = check.when_present("visible", flag().or_live());
  return vbox()({
      {"name", "requirements_info"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      DBContext({{"message", check.when_present("message", shown_value())},
                 {"messageDetails", check.when_present("messageDetails", shown_value())},
                 {"visible", present(visible) ? visible : Value(true)}}),
      Visibility({{"visible", bind("visible == true")}}),
      requirement_line("message", "message"),
      requirement_line("message_details", "messageDetails"),
  });
}

Node upgrade_requirements_info(const Record& props, const Site& site) {
  TraceScope frame(site);
  return control()({
      {"name", "upgrade_requirements_info"},
      Size({{"hfill", 1}, {"vmax_child", 1}}),
      DBContext({{"craft", props["craft"]}}),
      Visibility({{"visible", bind("present(craft)")}}),
      requirements_info({{"message", bind("craft.increaseDeniedReason.message")},
                         {"messageDetails", bind("craft.increaseDeniedReason.messageDetails")},
                         {"visible", bind("craft.increaseDenied == true")}},
                        site),
  });
}

std::vector<BuilderRef> Craft::entries() const {
#define UI_CRAFT_ENTRY(name) name,
  return {UI_CRAFT_BUILDERS(UI_CRAFT_ENTRY)};
#undef UI_CRAFT_ENTRY
}

}  // namespace ui::lobby::craft_kit
