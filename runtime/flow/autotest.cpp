/*
 * Finds controls by walking the tree and comparing the display text of AutotestTag keys with the
 * wanted tag. Both finders share one recursive walk and differ in whether it stops at the first
 * match.
 */
#include "runtime/flow/autotest.hpp"

namespace ui {
namespace {

bool tagged(UiRuntime& rt, const Control& c, std::string_view tag) {
  for (std::size_t i = 0; i < c.component_count(); ++i) {
    if (c.component(i).kind_name() != "AutotestTag") continue;
    if (display_text(rt.field(c, i, "key"), rt.env()) == tag) return true;
  }
  return false;
}

// With `first_only`, `out` must start empty, because a non-empty `out` is what stops the remaining
// siblings at every level.
void collect(UiRuntime& rt, Control& c, std::string_view tag, std::vector<Control*>& out,
             bool first_only) {
  if (tagged(rt, c, tag)) {
    out.push_back(&c);
    if (first_only) return;
  }
  for (const auto& child : c.children()) {
    collect(rt, *child, tag, out, first_only);
    if (first_only && !out.empty()) return;
  }
}

}  // namespace

std::vector<std::string> tags_of(UiRuntime& rt, const Control& c) {
  std::vector<std::string> tags;
  for (std::size_t i = 0; i < c.component_count(); ++i)
    if (c.component(i).kind_name() == "AutotestTag") {
      std::string t = display_text(rt.field(c, i, "key"), rt.env());
      if (!t.empty()) tags.push_back(std::move(t));
    }
  return tags;
}

Control* find_by_tag(UiRuntime& rt, Control& root, std::string_view tag) {
  // Without this, an empty tag would match controls whose key yields empty text, which `tags_of`
  // leaves out.
  if (tag.empty()) return nullptr;
  std::vector<Control*> out;
  collect(rt, root, tag, out, true);
  return out.empty() ? nullptr : out.front();
}

std::vector<Control*> find_all_by_tag(UiRuntime& rt, Control& root, std::string_view tag) {
  std::vector<Control*> out;
  if (!tag.empty()) collect(rt, root, tag, out, false);
  return out;
}

}  // namespace ui
