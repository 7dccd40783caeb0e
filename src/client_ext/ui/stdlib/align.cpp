#include "client_ext/ui/stdlib/align.hpp"

#include "client_ext/ui/stdlib/layout_props.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

Node Align(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Value& align = props["align"];
  if (!holds(align)) return kind_root("Align")({{"align", Alignment.LEFT | Alignment.TOP}});
  return kind_root("Align")(
      {{"align", layout_props::enum_or_live("Align", "align", align, Alignment.type, site)}});
}

}  // namespace ui
