#include "client_ext/ui/stdlib/anchor.hpp"

#include <string_view>

#include "client_ext/ui/stdlib/layout_props.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

namespace lp = layout_props;

Node Anchor(const Record& props, const Site& site) {
  TraceScope frame(site);
  Record fields;
  auto side = [&](std::string_view key, std::string_view fallback) {
    const lp::Chosen c = lp::first_holding({{key, props[key]}, {fallback, props[fallback]}});
    fields.set(key, lp::number_or_live("Anchor", c.key, c.value, site));
  };
  side("left", "fill");
  side("right", "fill");
  side("top", "fill");
  side("bottom", "fill");
  side("hcenter", "center");
  side("vcenter", "center");
  return kind_root("Anchor")(fields);
}

Node SafeAreaAnchor(const Record& props, const Site& site) {
  TraceScope frame(site);
  Record fields;
  auto side = [&](std::string_view key, std::string_view axis_key) {
    const lp::Chosen c =
        lp::first_present({{"all", props["all"]}, {axis_key, props[axis_key]}, {key, props[key]}});
    if (c.value.is_flag()) {
      fields.set(key, c.value.flag() ? SafeAreaOperation.SUM : SafeAreaOperation.DISABLED);
      return;
    }
    fields.set(key,
               lp::enum_or_live("SafeAreaAnchor", c.key, c.value, SafeAreaOperation.type, site));
  };
  side("left", "horizontal");
  side("right", "horizontal");
  side("top", "vertical");
  side("bottom", "vertical");
  return kind_root("SafeAreaAnchor")(fields);
}

}  // namespace ui
