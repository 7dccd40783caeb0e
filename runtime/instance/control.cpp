#include "runtime/instance/control.hpp"

namespace ui {

Control::Control(InstanceId id, std::shared_ptr<const ControlTemplate> decl, Control* parent)
    : id_(id), decl_(std::move(decl)), parent_(parent) {}

Control::~Control() = default;

Control* Control::child(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name() == name) return c.get();
  return nullptr;
}

const std::string& Control::prototype_key() const {
  static const std::string none;
  return root_info_ ? root_info_->key : none;
}

const std::string& Control::owner_state() const {
  // A cell or factory child belongs to the flow state of the screen around it.
  static const std::string none;
  for (const Control* c = this; c; c = c->parent_)
    if (c->root_info_ && !c->root_info_->owner_state.empty()) return c->root_info_->owner_state;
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
    for (const auto& s : c->states_)
      if (const Control* layer = s ? s->drawn_in(*c) : nullptr)
        if (!layer->visible_within(hops - 1)) return false;
  }
  return true;
}

std::string Control::path() const {
  std::string p = name();
  for (const Control* c = parent_; c; c = c->parent_) {
    if (c->name().empty()) continue;
    p = c->name() + "/" + p;
  }
  return p;
}

}  // namespace ui
