// Placeholder rules: which controls carry one, and asking their repeaters for the swap.

#include "runtime/bindings/placeholders.hpp"

#include <map>
#include <string>
#include <vector>

#include "runtime/bindings/cells.hpp"
#include "runtime/bindings/registration.hpp"

namespace ui {

namespace bindings_detail {

namespace {

struct RuleState final : ComponentState {
  bool stuck = false;  // said once why it cannot swap; tries no more
};

struct Placeholders final : UiRuntime::Service {
  // By instance, so that a pass visits them in the order they were made.
  std::map<InstanceId, std::pair<Control*, std::size_t>> rules;
};

class RuleBehavior final : public Behavior {
 public:
  void ready(UiRuntime& rt, Control& c, std::size_t i) const override {
    c.set_state(i, std::make_unique<RuleState>());
    rt.service<Placeholders>().rules[c.id()] = {&c, i};
  }
  void detach(UiRuntime& rt, Control& c, std::size_t) const override {
    rt.service<Placeholders>().rules.erase(c.id());
  }
};

// A placeholder swaps when it comes into view, a full cell when it leaves.
bool swaps_when(const Control& c, std::size_t i, bool in_view) {
  return in_view == (c.component(i).kind_name() == "CreateOnDemand");
}

void give_up(UiRuntime& rt, Control& c, std::size_t i, const std::string& why) {
  c.state_as<RuleState>(i)->stuck = true;
  rt.diagnostics().add(describe(c, i), why + "; it stays as it is");
}

bool swap(UiRuntime& rt, Control& c, std::size_t i) {
  std::string fault;
  const std::string key = prototype_key_of(rt.field(c, i, "prototype_key"), fault);
  if (key.empty()) {
    give_up(rt, c, i, fault.empty() ? "no prototype key to swap to" : "the prototype key " + fault);
    return false;
  }
  Control* host = c.parent();
  if (!c.is_prototype_root() || !host) {
    give_up(rt, c, i, "only a repeater's cell can be swapped");
    return false;
  }
  for (std::size_t j = 0; j < host->component_count(); ++j)
    if (auto* keeper = dynamic_cast<KeepsSpares*>(host->state(j))) {
      switch (keeper->swap_cell(rt, *host, j, c, key)) {
        case SwapResult::Swapped:
          return true;
        case SwapResult::Failed:
          give_up(rt, c, i, "no instance of \"" + key + "\" could be made");
          return false;
        case SwapResult::NotMine:
          break;
      }
    }
  give_up(rt, c, i, "only a repeater's cell can be swapped");
  return false;
}

}  // namespace

void add_placeholder_behaviors(BehaviorTable& table) {
  table.add("OffscreenPlaceholder", std::make_unique<RuleBehavior>());
  table.add("CreateOnDemand", std::make_unique<RuleBehavior>());
}

}  // namespace bindings_detail

std::size_t swap_placeholders(UiRuntime& rt, const InViewFn& in_view) {
  using namespace bindings_detail;
  auto& rules = rt.service<Placeholders>().rules;
  std::vector<InstanceId> ids;
  ids.reserve(rules.size());
  for (const auto& [id, rule] : rules) ids.push_back(id);
  std::size_t swapped = 0;
  for (InstanceId id : ids) {
    // A swap destroys the control it replaces, and may destroy others with it.
    const auto it = rules.find(id);
    if (it == rules.end()) continue;
    auto [c, i] = it->second;
    if (c->state_as<RuleState>(i)->stuck) continue;
    const std::optional<bool> seen = in_view(*c);
    if (!seen || !swaps_when(*c, i, *seen)) continue;
    if (swap(rt, *c, i)) ++swapped;
  }
  return swapped;
}

bool has_placeholders(UiRuntime& rt) {
  return !rt.service<bindings_detail::Placeholders>().rules.empty();
}

}  // namespace ui
