// Camera look input: a drag on the control turns the camera of a world.

#include "runtime/input/internal.hpp"
#include "runtime/values/dump.hpp"

namespace ui::input::detail {

namespace {

void send(UiRuntime& rt, const Control& c, std::size_t i, std::string_view field,
          std::optional<Vec2> analog) {
  std::optional<WorldActionOut> a = world_action_for(rt, c, i, field);
  // A camera turns only in a world that has a name.
  if (!a || a->world.empty()) return;
  a->analog_vector = analog;
  rt.port().world_action(*a);
}

struct LookState final : TouchFollower {
  std::optional<int> pointer;  // the touch that turns the camera
  bool moved = false;          // since the last frame

  void down(UiRuntime&, Control&, std::size_t, int p, Vec2) override {
    if (pointer) return;
    pointer = p;
    moved = false;
  }
  void move(UiRuntime& rt, Control& c, std::size_t i, int p, Vec2 at, Vec2 last) override {
    if (pointer != p) return;
    const Vec2 d{at.x - last.x, at.y - last.y};
    if (d.x == 0 && d.y == 0) return;
    moved = true;
    send(rt, c, i, "look_action", d);
  }
  void up(UiRuntime& rt, Control& c, std::size_t i, int p, Vec2) override {
    if (pointer != p) return;
    pointer.reset();
    send(rt, c, i, "end_action", std::nullopt);
  }
};

class LookBehavior final : public Behavior {
 public:
  void attach(UiRuntime&, Control& c, std::size_t i) const override {
    c.set_state(i, std::make_unique<LookState>());
  }
  void ready(UiRuntime& rt, Control& c, std::size_t i) const override {
    rt.add_ticker(c, [&rt, &c, i](double) {
      auto* s = c.state_as<LookState>(i);
      if (!s || !s->pointer) return;
      if (!s->moved) send(rt, c, i, "hold_action", std::nullopt);
      s->moved = false;
    });
  }
  void detach(UiRuntime& rt, Control& c, std::size_t) const override { input(rt).forget(c); }
};

}  // namespace

void add_look_behaviors(BehaviorTable& table) {
  table.add("CameraLookInput", std::make_unique<LookBehavior>());
}

}  // namespace ui::input::detail
