// The virtual joystick: a touch on its control moves the avatar of a world.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/flow/driven.hpp"
#include "runtime/input/internal.hpp"
#include "runtime/values/record.hpp"

namespace ui::input {

namespace detail {
namespace {

constexpr double kDegrees = 180 / std::numbers::pi;

// The fields watched in ready(). Keep the list in step with read_settings(): a setting read there
// but absent here would wait for the next touch to take effect instead of changing at once.
constexpr std::string_view kSettings[] = {"dead_zone_radius",
                                          "dead_sector_angle",
                                          "sneak_radius",
                                          "sprint_radius",
                                          "sprint_sector_angle",
                                          "sprint_lock_radius",
                                          "sprint_lock_sector_angle",
                                          "sprint_locking_time"};

double length(Vec2 v) {
  return std::hypot(v.x, v.y);
}

// Degrees between `v` and straight up on screen.
double from_up(Vec2 v) {
  // Screen y grows downward, so up is (0, -1) and -v.y is the forward part. Up gives 0, straight
  // left or right 90, down 180; abs folds both sides together, so a sector of 60 degrees reaches
  // 30 to each side.
  return std::abs(std::atan2(v.x, -v.y)) * kDegrees;
}

// Depth first: a match deep under an early child wins over a direct child that comes later. `c`
// itself is not tested.
Control* descendant(Control& c, std::string_view name) {
  for (const auto& k : c.children()) {
    if (k->name() == name) return k.get();
    if (Control* deep = descendant(*k, name)) return deep;
  }
  return nullptr;
}

// The stick's state for one component. Touches go through track(), which turns a position into
// stick offset, move and mode; the ticker in ready() adds the time a still finger spends in the
// lock zone. `report` holds what was last decided and is what joystick_report() copies out.
struct JoystickState final : TouchFollower {
  JoystickReport report;
  // The touch that steers. A follower hears of all touches on its control, so the others are
  // filtered out by this id.
  std::optional<int> pointer;
  double in_lock_zone = 0;  // seconds the touch has stayed in the lock zone
  bool in_zone = false;
  std::string missing;            // the parts reported missing, so that each is named once
  std::vector<InstanceId> parts;  // the parts it drives

  void down(UiRuntime& rt, Control& c, std::size_t i, int p, Vec2 at) override;
  void move(UiRuntime& rt, Control& c, std::size_t i, int p, Vec2 at, Vec2) override {
    if (pointer == p) track(rt, c, i, at);
  }
  void up(UiRuntime& rt, Control& c, std::size_t i, int p, Vec2) override;

  void read_settings(UiRuntime& rt, const Control& c, std::size_t i);
  void track(UiRuntime& rt, Control& c, std::size_t i, Vec2 at);
  void send_move(UiRuntime& rt, const Control& c, std::size_t i, Vec2 move);
  void send_mode(UiRuntime& rt, const Control& c, std::size_t i, JoystickMode mode);
  void drive_parts(UiRuntime& rt, Control& c);
};

void JoystickState::read_settings(UiRuntime& rt, const Control& c, std::size_t i) {
  JoystickSettings& s = report.settings;
  // Missing, non-numeric and negative values all become 0. For the sneak, sprint and lock radii 0
  // turns the mode off; a locking time of 0 locks as soon as a touch is tracked in the zone.
  auto number = [&](std::string_view key) { return std::max(0.0, number_field(rt, c, i, key, 0)); };
  s.dead_zone_radius = number("dead_zone_radius");
  s.dead_sector_angle = number("dead_sector_angle");
  s.sneak_radius = number("sneak_radius");
  s.sprint_radius = number("sprint_radius");
  s.sprint_sector_angle = number("sprint_sector_angle");
  s.sprint_lock_radius = number("sprint_lock_radius");
  s.sprint_lock_sector_angle = number("sprint_lock_sector_angle");
  s.sprint_locking_time = number("sprint_locking_time");
}

void JoystickState::down(UiRuntime& rt, Control& c, std::size_t i, int p, Vec2 at) {
  if (pointer) return;
  pointer = p;
  in_lock_zone = 0;
  in_zone = false;
  // A new touch takes a locked sprint back.
  if (report.mode == JoystickMode::SprintLocked) send_mode(rt, c, i, JoystickMode::Walk);
  track(rt, c, i, at);
}

void JoystickState::up(UiRuntime& rt, Control& c, std::size_t i, int p, Vec2) {
  // Lifting a second finger must not stop the one that steers.
  if (pointer != p) return;
  pointer.reset();
  report.touched = false;
  if (report.mode == JoystickMode::SprintLocked) return;  // runs on without the finger
  // Stick and mode must be reset before drive_parts(), which draws from the report.
  report.stick = {};
  send_move(rt, c, i, {});
  send_mode(rt, c, i, JoystickMode::Walk);
  drive_parts(rt, c);
}

void JoystickState::track(UiRuntime& rt, Control& c, std::size_t i, Vec2 at) {
  read_settings(rt, c, i);
  const JoystickSettings& s = report.settings;
  Control* visual = descendant(c, "joypad");
  // Without a "joypad" the control's own rectangle gives the centre and radius.
  const std::optional<Rect> r = input(rt).screen_rect(visual ? *visual : c);
  if (!r) return;
  report.touched = true;
  const Vec2 centre{r->x + r->w / 2, r->y + r->h / 2};
  const double radius = std::min(r->w, r->h) / 2;
  Vec2 v{at.x - centre.x, at.y - centre.y};
  const double d = length(v);
  // The checks on d and radius also guard the divisions below. Coming back to the centre with the
  // finger down ends a locked sprint too.
  if (d <= 0 || d < s.dead_zone_radius || radius <= 0) {
    report.stick = {};
    send_move(rt, c, i, {});
    send_mode(rt, c, i, JoystickMode::Walk);
    in_lock_zone = 0;
    in_zone = false;
    drive_parts(rt, c);
    return;
  }
  Vec2 dir{v.x / d, v.y / d};
  double along = d;
  // Within half the dead sector of an axis the push is its part along that axis.
  const double angle = std::atan2(dir.y, dir.x) * kDegrees;
  // The nearest axis: with a dead sector of 20, an angle of 85 rounds to 90, is 5 off and within
  // 10, so the push becomes purely vertical.
  const double nearest = std::round(angle / 90) * 90;
  if (std::abs(angle - nearest) <= s.dead_sector_angle / 2) {
    const double a = nearest / kDegrees;
    // cos and sin of a right angle leave tiny remainders; rounding makes the direction exactly 0,
    // 1 or -1.
    dir = {std::round(std::cos(a)), std::round(std::sin(a))};
    along = v.x * dir.x + v.y * dir.y;
  }
  const double reach = std::min(along, radius);
  report.stick = {dir.x * reach, dir.y * reach};
  // From 0 to 1, full at the rim. With radius 50 and v = (30, -40), the stick moves by (30, -40)
  // and the move sent is (0.6, 0.8): y is flipped so that up is positive.
  const double push = reach / radius;
  send_move(rt, c, i, {dir.x * push, -dir.y * push});
  JoystickMode mode = JoystickMode::Walk;
  // Modes go by the finger's real distance and direction, neither cut off at the rim nor snapped
  // to an axis, so their radii may exceed the control's. Later tests win: sprint over sneak, lock
  // over both.
  if (s.sneak_radius > 0 && d < s.sneak_radius) mode = JoystickMode::Sneak;
  if (s.sprint_radius > 0 && d >= s.sprint_radius && from_up(v) <= s.sprint_sector_angle / 2)
    mode = JoystickMode::Sprint;
  in_zone = s.sprint_lock_radius > 0 && d >= s.sprint_lock_radius &&
            from_up(v) <= s.sprint_lock_sector_angle / 2;
  // Time in the zone must be unbroken; leaving it starts the count again.
  if (!in_zone) in_lock_zone = 0;
  if (in_zone && in_lock_zone >= s.sprint_locking_time) mode = JoystickMode::SprintLocked;
  send_mode(rt, c, i, mode);
  drive_parts(rt, c);
}

void JoystickState::send_move(UiRuntime& rt, const Control& c, std::size_t i, Vec2 move) {
  // `sent_move` lets the first move through even if it equals the report's initial value; after
  // that only changes are sent.
  if (move.x == report.move.x && move.y == report.move.y && report.sent_move) return;
  report.move = move;
  report.sent_move = true;
  std::optional<WorldActionOut> a = world_action_for(rt, c, i, "move_action");
  if (!a) return;
  a->analog_vector = move;
  rt.port().world_action(*a);
}

void JoystickState::send_mode(UiRuntime& rt, const Control& c, std::size_t i, JoystickMode mode) {
  if (mode == report.mode) return;
  report.mode = mode;
  std::optional<WorldActionOut> a = world_action_for(rt, c, i, "move_mode_action");
  if (!a) return;
  // The world receives the enumerator's number, so reordering JoystickMode changes what is sent.
  a->digital = static_cast<double>(mode);
  rt.port().world_action(*a);
}

void JoystickState::drive_parts(UiRuntime& rt, Control& c) {
  Control* visual = descendant(c, "joypad");
  DrivenParts& driven = rt.service<DrivenParts>();
  auto part = [&](std::string_view name) -> Control* {
    Control* p = visual ? descendant(*visual, name) : nullptr;
    // Ids are kept so that detach() can release each part once.
    if (p && std::find(parts.begin(), parts.end(), p->id()) == parts.end())
      parts.push_back(p->id());
    // Names are stored with a closing semicolon, as in "stick;lock_icon;", since this runs on each
    // tracked move and would otherwise repeat the diagnostic.
    if (!p && missing.find(std::string(name) + ";") == std::string::npos) {
      missing += std::string(name) + ";";
      rt.diagnostics().add("VirtualJoystick on \"" + c.path() + "\"",
                           "no part \"" + std::string(name) + "\" under a \"joypad\" control");
    }
    return p;
  };
  if (Control* stick = part("stick")) driven.set_offset(*stick, report.stick);
  const bool sprinting =
      report.mode == JoystickMode::Sprint || report.mode == JoystickMode::SprintLocked;
  if (Control* arrow = part("sprint_arrow")) driven.set_shown(rt, *arrow, sprinting);
  if (Control* lock = part("lock_icon"))
    driven.set_offset(*lock, {0, -report.settings.sprint_lock_radius});
}

class JoystickBehavior final : public Behavior {
 public:
  void attach(UiRuntime&, Control& c, std::size_t i) const override {
    c.set_state(i, std::make_unique<JoystickState>());
  }
  void ready(UiRuntime& rt, Control& c, std::size_t i) const override {
    // A touch held in the lock zone locks once it has stayed long enough.
    rt.add_ticker(c, [&rt, &c, i](double dt) {
      // A still finger sends no moves, so the time is counted here from the zone flag track()
      // left. With a locking time of 0.5, frames of 0.2 lock on the third. Later frames send
      // nothing more, as send_mode() ignores an unchanged mode.
      auto* s = c.state_as<JoystickState>(i);
      if (!s || !s->pointer || !s->in_zone) return;
      s->in_lock_zone += dt;
      if (s->in_lock_zone < s->report.settings.sprint_locking_time) return;
      s->send_mode(rt, c, i, JoystickMode::SprintLocked);
      s->drive_parts(rt, c);
    });
    // The settings take effect as soon as they change (the lock icon moves at once).
    rt.watch_with(
        c,
        [&rt, &c, i](ReadRecorder* rec) {
          // Evaluating through `rec` records what the settings depend on; the callback ignores the
          // list and reads the fields afresh.
          List values;
          for (std::string_view key : kSettings)
            values.append(rt.eval(c, c.component(i).field(key), rec));
          return Value(std::move(values));
        },
        [&rt, &c, i](const Value&) {
          if (auto* s = c.state_as<JoystickState>(i)) {
            s->read_settings(rt, c, i);
            s->drive_parts(rt, c);
          }
        });
    if (auto* s = c.state_as<JoystickState>(i)) {
      s->read_settings(rt, c, i);
      s->drive_parts(rt, c);
    }
  }
  void detach(UiRuntime& rt, Control& c, std::size_t i) const override {
    // The offsets and visibility set on the parts live in the DrivenParts service, not in this
    // state, so they are dropped here.
    if (const auto* s = c.state_as<JoystickState>(i))
      for (InstanceId id : s->parts) rt.service<DrivenParts>().forget(id);
    input(rt).forget(c);
  }
};

}  // namespace

void add_joystick_behaviors(BehaviorTable& table) {
  table.add("VirtualJoystick", std::make_unique<JoystickBehavior>());
}

}  // namespace detail

// A copy of the first joystick's report on the control, or none if it has no such component.
std::optional<JoystickReport> joystick_report(UiRuntime& rt, const Control& c) {
  (void)rt;
  for (std::size_t i = 0; i < c.component_count(); ++i)
    if (const auto* s = c.state_as<detail::JoystickState>(i)) return s->report;
  return std::nullopt;
}

}  // namespace ui::input
