/*
 * Builds the nodes for a control's edge distances and its safe-area handling. Both builders pick
 * one prop per side, check it, and set a field under the side's own name. Their precedence runs
 * opposite ways: Anchor lets the specific prop win, SafeAreaAnchor the general one.
 */
#include "client_ext/ui/stdlib/anchor.hpp"

#include <string_view>

#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

using namespace prop_checks;

Node Anchor(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("Anchor", props, site);
  Record fields;
  auto side = [&](std::string_view key, std::string_view fallback) {
    const Chosen c = first_holding(props, {key, fallback});
    // The check gets the key that supplied the value, so a bad `fill` is checked as `fill`, not as
    // `left`.
    fields.set(key, check.when_present(c.key, c.value, number().or_live()));
  };
  side("left", "fill");
  side("right", "fill");
  side("top", "fill");
  side("bottom", "fill");
  side("hcenter", "center");
  side("vcenter", "center");
  for (std::string_view key : {"left_enabled", "right_enabled", "top_enabled", "bottom_enabled",
                               "hcenter_enabled", "vcenter_enabled"})
    fields.set(key, check.when_present(key, flag().or_live()));
  return kind_root("Anchor")(fields);
}

Node SafeAreaAnchor(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("SafeAreaAnchor", props, site);
  Record fields;
  auto side = [&](std::string_view key, std::string_view axis_key) {
    // With `all` false and `left` SUM, the left side becomes DISABLED, since `all` is looked at
    // first.
    const Chosen c = first_present(props, {"all", axis_key, key});
    if (c.value.is_flag()) {
      fields.set(key, c.value.flag() ? SafeAreaOperation.SUM : SafeAreaOperation.DISABLED);
      return;
    }
    fields.set(key, check.when_present(c.key, c.value, member(SafeAreaOperation.type).or_live()));
  };
  side("left", "horizontal");
  side("right", "horizontal");
  side("top", "vertical");
  side("bottom", "vertical");
  return kind_root("SafeAreaAnchor")(fields);
}

}  // namespace ui
