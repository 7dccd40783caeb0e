#include "runtime/instance/control.hpp"

#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace ui {

namespace {

struct RootInfoLess {
  using is_transparent = void;
  template <class Info>
  static std::pair<std::string_view, std::string_view> of(const Info& r) {
    return {r.key, r.owner_state};
  }
  static const std::pair<std::string_view, std::string_view>& of(
      const std::pair<std::string_view, std::string_view>& p) {
    return p;
  }
  bool operator()(const auto& a, const auto& b) const { return of(a) < of(b); }
};

}  // namespace

Control::Control(InstanceId id, const ControlTemplate& decl, Control* parent)
    : id_(id), decl_(&decl), parent_(parent) {}

Control::~Control() = default;

Control* Control::child(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name() == name) return c.get();
  return nullptr;
}

const std::string& ContextName::none() {
  static const std::string none;
  return none;
}

const std::string& ContextName::intern(std::string_view text) {
  if (text.empty()) return none();
  static std::mutex mutex;
  static std::set<std::string, std::less<>> names;
  std::lock_guard lock(mutex);
  auto it = names.find(text);
  if (it == names.end()) it = names.emplace(text).first;
  return *it;
}

const Control::RootInfo* Control::root_info(std::string_view key, std::string_view owner_state) {
  // The cells of one list ask for the same pair one after another: the last one found is
  // checked before the table and its lock.
  thread_local const RootInfo* last = nullptr;
  if (last && last->key == key && last->owner_state == owner_state) return last;
  static std::mutex mutex;
  static std::set<RootInfo, RootInfoLess> table;
  const std::pair<std::string_view, std::string_view> wanted{key, owner_state};
  std::lock_guard lock(mutex);
  auto it = table.find(wanted);
  if (it == table.end())
    it = table.insert(RootInfo{std::string(key), std::string(owner_state)}).first;
  last = &*it;
  return last;
}

const std::string& Control::prototype_key() const {
  static const std::string none;
  return is_prototype_root() ? extra_->root->key : none;
}

const std::string& Control::owner_state() const {
  // A cell or factory child belongs to the flow state of the screen around it.
  static const std::string none;
  for (const Control* c = this; c; c = c->parent_)
    if (c->is_prototype_root() && !c->extra_->root->owner_state.empty())
      return c->extra_->root->owner_state;
  return none;
}

const Control& Control::instance_root() const {
  const Control* c = this;
  while (!c->is_prototype_root() && c->parent_) c = c->parent_;
  return *c;
}

Control& Control::instance_root() {
  return const_cast<Control&>(static_cast<const Control*>(this)->instance_root());
}

bool Control::visible_within(int hops) const {
  for (const Control* c = this; c; c = c->parent_) {
    if (!c->shown_) return false;
    if (!c->may_draw_elsewhere_ || hops <= 0) continue;
    if (!c->extra_) continue;
    for (const auto& s : c->extra_->states)
      if (const Control* layer = s ? s->drawn_in(*c) : nullptr)
        if (!layer->visible_within(hops - 1)) return false;
  }
  return true;
}

std::string Control::path() const {
  // The names are gathered first and joined once: prepending each would copy the whole path
  // again per ancestor, a cost that grows with the square of the depth.
  std::vector<const std::string*> names;
  std::size_t length = name().size();
  for (const Control* c = parent_; c; c = c->parent_) {
    if (c->name().empty()) continue;
    names.push_back(&c->name());
    length += c->name().size() + 1;
  }
  std::string p;
  p.reserve(length);
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    p += **it;
    p += '/';
  }
  p += name();
  return p;
}

}  // namespace ui
