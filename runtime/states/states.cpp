/*
 * Answers queries about a control's state holders and drives them, walking the component list and
 * skipping what is_holder rejects. The animation library and transition log live in the runtime's
 * StatesService, so every caller with the same runtime shares them. HolderBehavior ties holders to
 * their component's attach and detach.
 */
#include "runtime/states/states.hpp"

#include "runtime/states/holder.hpp"
#include "runtime/states/registration.hpp"

namespace ui {

using states_detail::holder_at;
using states_detail::is_holder;
using states_detail::StatesService;

AnimationLibrary& animations(UiRuntime& rt) {
  return rt.service<StatesService>().animations;
}

const std::vector<TransitionRecord>& transition_log(UiRuntime& rt) {
  return rt.service<StatesService>().log;
}

void clear_transition_log(UiRuntime& rt) {
  rt.service<StatesService>().log.clear();
}

std::vector<std::string> state_names(const Control& c) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < c.component_count(); ++i) {
    if (!is_holder(c.component(i))) continue;
    const auto* st = holder_at(c, i);
    // A holder without run-time data still adds an empty name, so positions in the result keep
    // matching holder order.
    out.push_back(st && st->state ? *st->state : std::string());
  }
  return out;
}

std::optional<std::string> current_state(const Control& c, std::size_t holder) {
  for (std::size_t i = 0; i < c.component_count(); ++i) {
    if (!is_holder(c.component(i))) continue;
    // Counts down over holders only: with `holder` 1 the first is passed and the second answers.
    // The wrap of the unsigned counter below zero is harmless because the return follows at once.
    if (holder-- > 0) continue;
    const auto* st = holder_at(c, i);
    return st ? st->state : std::nullopt;
  }
  return std::nullopt;
}

bool in_transition(const Control& c) {
  for (std::size_t i = 0; i < c.component_count(); ++i)
    if (is_holder(c.component(i)))
      if (const auto* st = holder_at(c, i); st && st->playing()) return true;
  return false;
}

std::size_t set_driven_state(UiRuntime& rt, Control& c, std::string_view state) {
  std::size_t reached = 0;
  for (std::size_t i = 0; i < c.component_count(); ++i) {
    if (!is_holder(c.component(i))) continue;
    const auto* st = holder_at(c, i);
    // Bound holders are skipped and not counted, so a control with two free holders and one bound
    // returns 2.
    if (!st || st->bound) continue;
    states_detail::request_state(rt, c, i, state);
    ++reached;
  }
  return reached;
}

void replay_states(UiRuntime& rt, Control& c) {
  for (std::size_t i = 0; i < c.component_count(); ++i)
    if (is_holder(c.component(i))) states_detail::replay_holder(rt, c, i);
  for (const auto& child : c.children())
    if (!child->is_prototype_root()) replay_states(rt, *child);
}

namespace states_detail {
namespace {

class HolderBehavior final : public Behavior {
 public:
  bool declares_state_variables() const override { return true; }
  void attach(UiRuntime& rt, Control& c, std::size_t i) const override { attach_holder(rt, c, i); }
  void detach(UiRuntime& rt, Control& c, std::size_t i) const override { detach_holder(rt, c, i); }
};

}  // namespace

void add_holder_behavior(BehaviorTable& table) {
  table.add("StateHolder", std::make_unique<HolderBehavior>());
}

}  // namespace states_detail
}  // namespace ui
