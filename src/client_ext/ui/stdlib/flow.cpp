#include "client_ext/ui/stdlib/flow.hpp"

#include <stdexcept>
#include <string>
#include <string_view>

#include "client_ext/ui/stdlib/controls.hpp"
#include "runtime/values/dump.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {
namespace {

[[noreturn]] void bad_prop(std::string_view rule, const Value& got, const Site& site) {
  throw std::invalid_argument("FlowViewHolder: " + std::string(rule) + ", got " + dump_scalar(got) +
                              " (at " + repo_relative(site.file_name()) + ":" +
                              std::to_string(site.line()) + ")");
}

Node mountpoint(const Record& props, const Site& site) {
  const Value& name = props["name"];
  if (!((name.is_text() && !name.text().empty()) || name.is_live()))
    bad_prop("a mountpoint needs a `name` (a non-empty text or a live binding)", name, site);
  const Value& mode = props["inject_mode"];
  if (present(mode) && !mode.is_live() &&
      !(mode.is_enum() && mode.enum_value().type == &FlowViewInjectMode.type))
    bad_prop("`inject_mode` must be a FlowViewInjectMode member", mode, site);
  return kind_root("FlowViewHolder")({{"name", name}, {"inject_mode", mode}});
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
