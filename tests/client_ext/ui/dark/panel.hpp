// The dark kit's pieces on a panel: a 200 x 100 control at the screen's top left corner that
// holds them, with the view model "panel_view" in scope as `view`, laid out and drawn.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/client/client.hpp"
#include "runtime/draw/draw_list.hpp"
#include "runtime/layout/layout.hpp"
#include "runtime/states/states.hpp"

namespace ui::layout {
inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "{" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "}";
}
}  // namespace ui::layout

namespace ui::dark_test {

class Panel final : public draw::Geometry {
 public:
  explicit Panel(const Record& content, layout::Device device = {}) {
    Record entries{
        {"name", "panel"},
        Size({{"hfixed", 200}, {"vfixed", 100}}),
        DBJavaScriptContext({{"name", "view"}, {"model_name", "panel_view"}}),
    };
    entries.merge(content);
    root_ = &client.open(control()({{"name", "screen"}, Size({{"fill", 1}}), control()(entries)}),
                         "tests.dark.panel", "Home");
    engine_ = std::make_unique<layout::Engine>(client.runtime(), device, *root_);
    engine_->update();
  }

  void frame(double dt = 0) {
    client.step(dt);
    engine_->update();
  }
  DataTree& view() { return client.data().view_model("panel_view"); }

  // By a path of control names, as the driver finds them ("panel/box/blur_bg").
  Control& get(std::string_view path) {
    Control* c = client.find_by_path(path);
    if (!c) throw std::runtime_error("no control " + std::string(path));
    return *c;
  }
  bool has(std::string_view path) { return client.find_by_path(path) != nullptr; }
  layout::Rect rect_of(std::string_view path) {
    const std::optional<layout::Rect> r = engine_->rect(get(path));
    if (!r) throw std::runtime_error("no rectangle for " + std::string(path));
    return *r;
  }
  draw::DrawList draw() { return draw::build_draw_list(client.runtime(), *root_, *this); }
  // What the control itself draws, in paint order.
  std::vector<draw::DrawItem> items(std::string_view path) { return items(get(path)); }
  std::vector<draw::DrawItem> items(const Control& c) {
    std::vector<draw::DrawItem> out;
    for (const draw::DrawItem& item : draw().items)
      if (item.control == &c) out.push_back(item);
    return out;
  }
  Value variable(std::string_view path, std::string_view name) {
    return client.runtime().eval(get(path), state_var(std::string(name)));
  }
  const std::vector<TransitionRecord>& transitions() { return transition_log(client.runtime()); }

  std::optional<draw::Rect> rect(const Control& c) const override { return engine_->rect(c); }
  draw::Affine transform(const Control& c) const override { return engine_->transform(c); }
  Vec2 sprite_size(std::string_view path) const override { return engine_->sprites().size(path); }

  Client client;

 private:
  Control* root_ = nullptr;
  std::unique_ptr<layout::Engine> engine_;
};

}  // namespace ui::dark_test
