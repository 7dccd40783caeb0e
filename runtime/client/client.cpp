/*
 * Connects the screens to a recorder: the runtime calls back into Client through its port methods,
 * and each call is stored with a number from one shared counter. Calls that drive the screens
 * (open, inject, close, step, raise, key) first let the runtime or flow machine work, then
 * dispatch the flow events this gathered, so handlers run once that work is done. Model writes and
 * HUD drags also change the client's data. Lookups walk the open screens in order and return the
 * first match.
 */
#include "runtime/client/client.hpp"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "runtime/flow/autotest.hpp"
#include "runtime/flow/focus.hpp"
#include "runtime/flow/keys.hpp"
#include "runtime/flow/lessons.hpp"
#include "runtime/values/enums/layout.hpp"

namespace ui {
namespace {

// A suffix counts only from a whole name on: for "dialog/body/close" (17 characters), "body/close"
// (10) matches since character 6 is a slash, while "ody/close" finds a "b" there and fails. The
// strict size test keeps that index from going below zero.
bool path_matches(const Control& c, std::string_view wanted) {
  if (c.name().empty()) return false;
  const std::string p = c.path();
  if (p == wanted) return true;
  return p.size() > wanted.size() && p.ends_with(wanted) && p[p.size() - wanted.size() - 1] == '/';
}

// Depth first, a control before its children, so the outermost match in the earliest branch wins.
Control* find_path_in(Control& c, std::string_view wanted) {
  if (path_matches(c, wanted)) return &c;
  for (const auto& child : c.children())
    if (Control* found = find_path_in(*child, wanted)) return found;
  return nullptr;
}

}  // namespace

// Members are built in declaration order: data_, then rt_, then flow_, each using the ones before.
// The record vectors come later still, so nothing may call the port methods during these
// constructors.
Client::Client() : rt_(data_, *this), flow_(rt_) {}

Client::~Client() = default;

Control& Client::open(std::string_view key, std::string_view state,
                      std::vector<ContextEntry> scope) {
  Control& c = flow_.open(key, state, std::move(scope));
  dispatch();
  return c;
}

Control& Client::inject(std::string_view key, std::string_view mountpoint, std::string_view state,
                        std::vector<ContextEntry> scope) {
  Control& c = flow_.inject(key, mountpoint, state, std::move(scope));
  dispatch();
  return c;
}

Control& Client::open(const Node& tree, std::string key, std::string_view state,
                      std::vector<ContextEntry> scope) {
  Control& c = flow_.open(tree, std::move(key), state, std::move(scope));
  dispatch();
  return c;
}

Control& Client::inject(const Node& tree, std::string key, std::string_view mountpoint,
                        std::string_view state, std::vector<ContextEntry> scope) {
  Control& c = flow_.inject(tree, std::move(key), mountpoint, state, std::move(scope));
  dispatch();
  return c;
}

void Client::close(const Control& screen) {
  flow_.close(screen);
  dispatch();
}

void Client::step(double dt) {
  rt_.step(dt);
  dispatch();
}

void Client::raise(Control& c, const Value& trigger) {
  rt_.raise(c, trigger);
  dispatch();
}

bool Client::key(EnumValue key, bool pressed) {
  if (key.type != &KeyCode.type)
    throw std::invalid_argument("a key must be a KeyCode member, got " + key.describe());
  const bool taken = deliver_key(rt_, key, pressed);
  dispatch();
  return taken;
}

bool Client::press_key(EnumValue k) {
  // Two separate statements, because joining the calls with || would skip the release whenever the
  // press was taken. Handlers of the press run before the release is delivered.
  const bool pressed = key(k, true);
  const bool released = key(k, false);
  return pressed || released;
}

Control* Client::find_by_tag(std::string_view tag) {
  for (Control* screen : flow_.top_level())
    if (Control* c = ui::find_by_tag(rt_, *screen, tag)) return c;
  return nullptr;
}

Control* Client::find_by_path(std::string_view path) {
  while (path.starts_with('/')) path.remove_prefix(1);
  if (path.empty()) return nullptr;
  for (Control* screen : flow_.top_level())
    if (Control* c = find_path_in(*screen, path)) return c;
  return nullptr;
}

Control* Client::find(std::string_view tag_or_path) {
  // A tag on any open screen beats a path match on an earlier one.
  if (Control* c = find_by_tag(tag_or_path)) return c;
  return find_by_path(tag_or_path);
}

Control* Client::focused() {
  return ui::focused(rt_);
}

std::vector<std::string> Client::sound_names() const {
  std::vector<std::string> names;
  for (const SoundRecord& s : sounds_) names.push_back(s.name);
  return names;
}

std::vector<SentRecord> Client::sent() const {
  std::vector<SentRecord> all;
  for (const auto& r : flow_.events()) all.emplace_back(r);
  for (const auto& r : world_actions_) all.emplace_back(r);
  for (const auto& r : sounds_) all.emplace_back(r);
  for (const auto& r : model_writes_) all.emplace_back(r);
  for (const auto& r : lessons_) all.emplace_back(r);
  for (const auto& r : hud_moves_) all.emplace_back(r);
  for (const auto& r : forwarded_) all.emplace_back(r);
  // Numbers come from one counter and never repeat, so the order is total without a stable sort.
  // Screen regions and keyboard changes draw from it too but are not merged here, which leaves
  // gaps.
  std::sort(all.begin(), all.end(), [](const SentRecord& a, const SentRecord& b) {
    const auto seq = [](const SentRecord& r) {
      return std::visit([](const auto& x) { return x.seq; }, r);
    };
    return seq(a) < seq(b);
  });
  return all;
}

// The counter and the starts of running drags are kept: later records still number higher, and a
// drag under way goes on from its start.
void Client::clear_records() {
  flow_.clear_events();
  world_actions_.clear();
  sounds_.clear();
  model_writes_.clear();
  lessons_.clear();
  hud_moves_.clear();
  forwarded_.clear();
  screen_regions_.clear();
  keyboards_.clear();
}

void Client::input_forwarded(const ForwardedInputOut& f) {
  forwarded_.push_back({f, ++seq_});
}

void Client::screen_region(const ScreenRegionOut& r) {
  screen_regions_.push_back({r, ++seq_});
}

void Client::keyboard(const KeyboardOut& k) {
  keyboards_.push_back({k, ++seq_});
}

void Client::flow_event(const FlowEventOut& e) {
  // The event takes its number before its lessons: event 7 completing two lessons gives them 8 and
  // 9. An event without a control completes none.
  flow_.receive(e, ++seq_);
  if (e.control)
    for (std::string& lesson : lessons_completed_by(rt_, *e.control, e.name))
      lessons_.push_back({std::move(lesson), e.name, e.sender, ++seq_});
}

void Client::world_action(const WorldActionOut& a) {
  world_actions_.push_back({a, ++seq_});
}

void Client::sound(std::string_view name) {
  sounds_.push_back({std::string(name), ++seq_});
}

void Client::model_write(std::string_view model, std::string_view path, const Value& v) {
  // Recorded before it is applied, so a write the model rejects is still listed; the rejection
  // becomes a diagnostic under "model.path" instead of reaching the screen.
  model_writes_.push_back({std::string(model), std::string(path), v, ++seq_});
  try {
    data_.view_model(model).set(path, v);
  } catch (const std::invalid_argument& err) {
    data_.diagnostics().add(std::string(model) + "." + std::string(path), err.what());
  }
}

}  // namespace ui

namespace ui {

namespace {

// Accepts a vector or a plain list of exactly two numbers, such as [100, 40]; anything else gives
// nothing.
std::optional<Vec2> as_point(const Value& v) {
  if (v.is_vec2()) return v.vec2();
  if (v.is_record() && v.record().named().empty() && v.record().positional().size() == 2) {
    const auto& xs = v.record().positional();
    if (xs[0].is_number() && xs[1].is_number()) return Vec2{xs[0].number(), xs[1].number()};
  }
  return std::nullopt;
}

double direction(const Value& anchor) {
  return anchor == Value(PositionAnchor.TRAILING) ? -1.0 : 1.0;
}

}  // namespace

void Client::hud_element_moved(const HudElementMoveOut& m) {
  if (hud_editor_) {
    DataTree& hud = data_.world("BattleWorld").single("HudConfigSingleComponent");
    const std::vector<std::string> at{"layout_state", "controls", m.id, "position"};
    auto start = hud_drag_starts_.find(m.sender);
    // The first move of a drag stores the position before anything is written, and later moves
    // reuse it. A missing or unreadable position starts at 0, 0.
    if (start == hud_drag_starts_.end()) {
      const DataNode* now = hud.find(at);
      const std::optional<Vec2> p = now ? as_point(now->to_value()) : std::nullopt;
      start = hud_drag_starts_.emplace(m.sender, p.value_or(Vec2{})).first;
    }
    const auto anchor = [&](std::string axis) {
      const DataNode* n =
          hud.find(std::vector<std::string>{"layout_descr", "controls", m.id, axis});
      return n ? direction(n->to_value()) : 1.0;
    };
    // The offset is added to the start, not to the last position, so it must be the whole distance
    // so far. From (100, 40), an offset of (30, 5) with a trailing x anchor and a leading y gives
    // (70, 45).
    const Vec2 to{start->second.x + anchor("x_anchor") * m.by.x,
                  start->second.y + anchor("y_anchor") * m.by.y};
    hud.set(at, Value(to));
  }
  if (m.ended) {
    // Forgetting the start makes the sender's next drag read its position afresh. The finished
    // drag is recorded even with no editor attached.
    hud_drag_starts_.erase(m.sender);
    hud_moves_.push_back({m.id, m.by, m.sender, ++seq_});
  }
}

}  // namespace ui
