/*
 * Runs the flow states and the screens that belong to them, and mirrors the state flags into the
 * Flow world's tree. Opening or injecting activates the state first and then builds the screen;
 * close, close_all and deactivate all end in close_record. Screen records hold raw pointers:
 * top-level controls are owned by owned_, injected ones are handed over with adopt, and
 * mountpoint_gone drops their records when the mountpoint disappears. Events are recorded by
 * receive at once, but handlers run only from dispatch.
 */
#include "runtime/client/flow_machine.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "runtime/flow/layers.hpp"
#include "runtime/flow/visibility.hpp"
#include "runtime/registry/registry.hpp"
#include "runtime/values/enums.hpp"

namespace ui {
namespace {

constexpr std::string_view kFlowWorld = "Flow";
constexpr std::string_view kFlowComponent = "FlowSingleComponent";

std::string quoted_list(const std::vector<std::string>& names) {
  if (names.empty()) return "none";
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "\"" : ", \"") + n + "\"";
  return out;
}

}  // namespace

FlowMachine::FlowMachine(UiRuntime& rt) : rt_(rt) {
  listener_ = rt_.service<Mountpoints>().listen(
      [this](const Control& mountpoint) { mountpoint_gone(mountpoint); });
  rt_.service<TopLevelScreens>().list = [this] { return top_level(); };
}

FlowMachine::~FlowMachine() {
  // Screens close while the listener is still registered, so records of screens injected beneath
  // them are dropped through mountpoint_gone. Only then are the two hooks removed; both capture
  // this and must not survive it.
  close_all();
  rt_.service<Mountpoints>().unlisten(listener_);
  rt_.service<TopLevelScreens>().list = nullptr;
}

FlowMachine::State* FlowMachine::find(std::string_view name) {
  // The result points into states_, so a later add_state may invalidate it.
  auto it =
      std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.name == name; });
  return it == states_.end() ? nullptr : &*it;
}

const FlowMachine::State* FlowMachine::find(std::string_view name) const {
  return const_cast<FlowMachine*>(this)->find(name);
}

FlowMachine::State& FlowMachine::require(std::string_view name) {
  if (State* s = find(name)) return *s;
  throw std::invalid_argument("unknown flow state \"" + std::string(name) +
                              "\" (known: " + quoted_list(states()) + ")");
}

void FlowMachine::add_state(std::string name, std::string parent) {
  if (name.empty()) throw std::invalid_argument("a flow state needs a name");
  if (find(name)) throw std::invalid_argument("flow state \"" + name + "\" is already declared");
  // Requiring the parent to exist already keeps parents ahead of children in states_ and rules out
  // cycles, even a state naming itself. The walk in activate and the single pass in deactivate
  // both depend on this.
  if (!parent.empty() && !find(parent))
    throw std::invalid_argument("flow state \"" + name + "\" names an unknown parent \"" + parent +
                                "\"");
  states_.push_back(State{std::move(name), std::move(parent), false});
  DataTree& flow = rt_.data().world(kFlowWorld).single(kFlowComponent);
  for (const char* field : {"active_states", "has_active_children"}) {
    const Path path{field, states_.back().name};
    // A field that already exists keeps its value, even true, although the new state starts
    // inactive.
    if (!flow.find(path)) flow.set(path, false);
  }
}

bool FlowMachine::has_state(std::string_view name) const {
  return find(name) != nullptr;
}

bool FlowMachine::is_active(std::string_view name) const {
  const State* s = find(name);
  return s && s->active;
}

bool FlowMachine::has_active_children(std::string_view name) const {
  // Looking at direct children is enough: an active grandchild implies an active child, since
  // activation climbs to the ancestors and deactivation reaches the descendants.
  return std::any_of(states_.begin(), states_.end(),
                     [&](const State& s) { return s.parent == name && s.active; });
}

const std::string& FlowMachine::parent_of(std::string_view name) const {
  // Gives the returned reference something lasting to refer to. An unknown state and a top-level
  // one both yield "", so callers that must tell them apart need has_state.
  static const std::string none;
  const State* s = find(name);
  return s ? s->parent : none;
}

std::vector<std::string> FlowMachine::states() const {
  std::vector<std::string> names;
  for (const State& s : states_) names.push_back(s.name);
  return names;
}

void FlowMachine::reflect(const State& s) {
  DataTree& flow = rt_.data().world(kFlowWorld).single(kFlowComponent);
  flow.set(Path{"active_states", s.name}, s.active);
  // The parent's flag is recomputed over all its children, not copied from this one: with two
  // active children, deactivating one leaves it true.
  if (!s.parent.empty())
    flow.set(Path{"has_active_children", s.parent}, has_active_children(s.parent));
}

void FlowMachine::set_active(State& s, bool on) {
  if (s.active == on) return;
  s.active = on;
  reflect(s);
}

void FlowMachine::activate(std::string_view name) {
  // An unknown name throws before any flag changes; after that the loop climbs from the state to
  // its root.
  for (State* s = &require(name); s; s = s->parent.empty() ? nullptr : find(s->parent))
    set_active(*s, true);
}

void FlowMachine::deactivate(std::string_view name) {
  require(name);
  // With Home, Shop under Home and Offer under Shop, leaving Home collects all three. A top-level
  // state has the parent "", which add_state never accepts as a name, so unrelated roots stay out.
  std::set<std::string, std::less<>> leaving{std::string(name)};
  // States are declared after their parents, so one pass in order reaches every descendant.
  for (const State& s : states_)
    if (leaving.contains(s.parent)) leaving.insert(s.name);
  for (State& s : states_)
    if (leaving.contains(s.name)) set_active(s, false);
  // Closing a screen drops what was injected beneath it, so look again after each one.
  for (;;) {
    // Searching from the back closes the newest screen first.
    auto it = std::find_if(screens_.rbegin(), screens_.rend(),
                           [&](const Screen& s) { return leaving.contains(s.state); });
    if (it == screens_.rend()) break;
    // Turns the reverse iterator into a forward index: with three screens and a match on the last,
    // rend - it is 3, so the index is 2.
    close_record(static_cast<std::size_t>(screens_.rend() - it) - 1);
  }
}

Control& FlowMachine::open(std::string_view key, std::string_view state,
                           std::vector<ContextEntry> scope) {
  return open(load_prototype(key), std::string(key), state, std::move(scope));
}

Control& FlowMachine::inject(std::string_view key, std::string_view mountpoint,
                             std::string_view state, std::vector<ContextEntry> scope) {
  return inject(load_prototype(key), std::string(key), mountpoint, state, std::move(scope));
}

Control& FlowMachine::open(const Node& tree, std::string key, std::string_view state,
                           std::vector<ContextEntry> scope) {
  if (!has_state(state)) add_state(std::string(state));
  // Done before instantiate, so the state already reads as active while the screen is being built.
  activate(state);
  auto root = rt_.instantiate(tree, key, nullptr, std::string(state), {}, std::move(scope));
  // Taken before root is moved from; the control itself stays where it is, so the reference
  // remains valid.
  Control& ref = *root;
  owned_.emplace(ref.id(), std::move(root));
  screens_.push_back(Screen{&ref, std::move(key), std::string(state), 0});
  return ref;
}

Control& FlowMachine::inject(const Node& tree, std::string key, std::string_view mountpoint,
                             std::string_view state, std::vector<ContextEntry> scope) {
  // Looked up first, so an unknown mountpoint throws before a state is added or activated.
  const std::optional<Mountpoint> m = find_mountpoint(rt_, mountpoint);
  if (!m)
    throw std::invalid_argument(
        "no mountpoint named \"" + std::string(mountpoint) + "\" to inject \"" + key +
        "\" into (live mountpoints: " + quoted_list(mountpoint_names(rt_)) + ")");
  if (!has_state(state)) add_state(std::string(state));
  activate(state);
  auto screen = rt_.instantiate(tree, key, m->control, std::string(state), {}, std::move(scope));
  Control& ref = rt_.adopt(*m->control, std::move(screen));
  const InstanceId holder = m->control->id();
  // Remembered under the holder's id so that restack can read the inject mode again after a later
  // close.
  mountpoints_[holder] = *m;
  screens_.push_back(Screen{&ref, std::move(key), std::string(state), holder});
  restack(holder);
  return ref;
}

void FlowMachine::restack(InstanceId mountpoint) {
  auto it = mountpoints_.find(mountpoint);
  if (it == mountpoints_.end()) return;
  // In a visibility stack holding A, B and C, A and B are held hidden and C is not; once C closes,
  // B is last and is released. In other modes the hold is lifted from every screen.
  const bool only_last = inject_mode(rt_, it->second) == FlowViewInjectMode.VISIBILITY_STACK;
  Control* last = nullptr;
  for (const Screen& s : screens_)
    if (s.mountpoint == mountpoint) last = s.control;
  for (const Screen& s : screens_)
    if (s.mountpoint == mountpoint) hold_hidden(rt_, *s.control, only_last && s.control != last);
}

void FlowMachine::close(const Control& screen) {
  auto it = std::find_if(screens_.begin(), screens_.end(),
                         [&](const Screen& s) { return s.control == &screen; });
  if (it == screens_.end())
    throw std::invalid_argument("\"" + screen.instance_root().prototype_key() +
                                "\" is not a screen of the flow machine");
  close_record(static_cast<std::size_t>(it - screens_.begin()));
}

void FlowMachine::close_record(std::size_t index) {
  // A copy, because the erase below destroys the element it came from.
  const Screen s = screens_[index];
  // The record goes before the control does: tearing the control down can call mountpoint_gone,
  // which edits screens_ itself and would make this index stale.
  screens_.erase(screens_.begin() + static_cast<std::ptrdiff_t>(index));
  if (s.mountpoint == 0) {
    auto owned = owned_.find(s.control->id());
    // Every record with mountpoint 0 has an entry in owned_, made by open, so the lookup is not
    // checked. Ownership leaves the map before destroy runs.
    std::unique_ptr<Control> root = std::move(owned->second);
    owned_.erase(owned);
    rt_.destroy(std::move(root));
    return;
  }
  rt_.remove(*s.control);
  // The screen beneath may now be the last one and need showing. If the mountpoint is no longer
  // known, restack returns at once.
  restack(s.mountpoint);
}

// Newest first; the size is read again each time because one close can drop several records.
void FlowMachine::close_all() {
  while (!screens_.empty()) close_record(screens_.size() - 1);
}

std::vector<Control*> FlowMachine::top_level() const {
  std::vector<Control*> out;
  for (const Screen& s : screens_)
    if (s.mountpoint == 0) out.push_back(s.control);
  return out;
}

void FlowMachine::mountpoint_gone(const Control& mountpoint) {
  // The screens in it went with its subtree; only the records are left to drop.
  const InstanceId id = mountpoint.id();
  std::erase_if(screens_, [&](const Screen& s) { return s.mountpoint == id; });
  mountpoints_.erase(id);
}

const FlowEventRecord& FlowMachine::receive(const FlowEventOut& e, std::uint64_t seq) {
  FlowEventRecord r;
  r.name = e.name;
  r.data = e.data;
  r.owner_state = e.owner_state;
  r.screen = e.screen;
  r.sender = e.sender;
  r.seq = seq;
  // Tests for an owner and reports its absence in one step. The event is still recorded then, with
  // no states reached.
  const auto need_owner = [&] {
    if (!e.owner_state.empty()) return true;
    rt_.diagnostics().add(
        e.screen, "flow event \"" + e.name + "\" comes from a screen that no flow state owns");
    return false;
  };
  if (!e.target) {
    r.target = "default";
    if (need_owner()) r.states.push_back(e.owner_state);
  } else if (*e.target == EventTarget.OWNER) {
    r.target = "owner";
    if (need_owner()) r.states.push_back(e.owner_state);
  } else if (*e.target == EventTarget.PARENT) {
    r.target = "parent";
    if (need_owner()) {
      const std::string& parent = parent_of(e.owner_state);
      if (!parent.empty())
        r.states.push_back(parent);
      else
        rt_.diagnostics().add(e.screen, "flow event \"" + e.name + "\" goes to the parent of \"" +
                                            e.owner_state + "\", which has none");
    }
  } else if (*e.target == EventTarget.ALL) {
    r.target = "all";
    // Every declared state counts, active or not.
    r.states = states();
  } else {
    // An unknown target is labelled like a missing one but reaches no state.
    r.target = "default";
    rt_.diagnostics().add(
        e.screen, "flow event \"" + e.name + "\" has an unknown target " + e.target->describe());
  }
  events_.push_back(r);
  // Queued only if a handler exists at this moment; one registered between receive and dispatch
  // does not get this event.
  if (handlers_.contains(r.name)) pending_.push_back(r);
  // The reference lasts only until the next receive or clear_events.
  return events_.back();
}

void FlowMachine::on_event(std::string name, Handler handler) {
  // Several handlers may share a name; the multimap keeps them in the order they were registered.
  handlers_.emplace(std::move(name), std::move(handler));
}

void FlowMachine::dispatch() {
  // A handler may send further events; each round runs what the last one queued.
  for (int round = 0; !pending_.empty(); ++round) {
    // Rounds 0 to 99 run; if events are still queued after those hundred, they are dropped with a
    // diagnostic so that handlers answering each other cannot loop forever.
    if (round == 100) {
      rt_.diagnostics().add("flow machine", "flow event handlers kept sending events; stopped");
      pending_.clear();
      return;
    }
    std::vector<FlowEventRecord> now;
    // Leaves pending_ empty, so events sent by handlers wait for the next round instead of growing
    // the list being walked.
    now.swap(pending_);
    for (const FlowEventRecord& r : now) {
      auto [first, last] = handlers_.equal_range(r.name);
      // Handlers are copied out first, so one that calls on_event does not alter the set run for
      // the current record.
      std::vector<Handler> hs;
      for (auto it = first; it != last; ++it) hs.push_back(it->second);
      for (const Handler& h : hs) h(r);
    }
  }
}

// Drops the record only; events queued for dispatch still reach their handlers.
void FlowMachine::clear_events() {
  events_.clear();
}

}  // namespace ui
