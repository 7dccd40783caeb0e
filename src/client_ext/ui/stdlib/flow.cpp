/*
 * Builds a mountpoint node, either bare or wrapped in a control, with one helper doing the checks
 * for both forms.
 */
#include "client_ext/ui/stdlib/flow.hpp"

#include "client_ext/ui/stdlib/controls.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {
namespace {

using namespace prop_checks;

// Opens no trace scope, since both callers have already done so, and checks under the name
// "FlowViewHolder" whichever of them called.
Node mountpoint(const Record& props, const Site& site) {
  const Checker check("FlowViewHolder", props, site);
  return kind_root("FlowViewHolder")({
      {"name", check.required("name", non_empty_text().or_live())},
      {"inject_mode", check.when_present("inject_mode", member(FlowViewInjectMode.type).or_live())},
  });
}

}  // namespace

Node FlowViewHolder(const Record& props, const Site& site) {
  TraceScope frame(site);
  return mountpoint(props, site);
}

Node flow_view_holder(const Record& props, const Site& site) {
  TraceScope frame(site);
  return control()({mountpoint(props, site)});
}

}  // namespace ui
