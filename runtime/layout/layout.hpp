// Layout: every control's rectangle in screen points, and the transform it is drawn with.
//
//   layout::Engine engine(rt, device, *screen);
//   engine.update();                      // after rt.step(): lays out only what changed
//   std::optional<layout::Rect> r = engine.rect(control);
//
// Each axis is measured, then arranged. A control's size on an axis comes from its size rule
// (fill, fixed, content, children, cross, with append, min, max, size expressions and padding),
// or from both anchored sides, or, with no rule, from what it holds (its children, else its own
// content). Its place comes from its parent's container layout (linear, flow, grid) unless it is
// exempt or its parent has none; then from its anchor rule or position rule, else the parent's
// leading corner. Safe-area rules and the layouts' safe-area paddings read the device's insets.
// Hidden controls take no room and get no rectangle.
//
// Incremental: live props are watched and a change marks its control dirty; the marks run up
// the chain, and an update re-measures only marked controls, moving the others that shift.
// Controls added, removed or shown/hidden are found by a light walk of the tree on each update.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "runtime/instance/ui_runtime.hpp"
#include "runtime/layout/sprites.hpp"
#include "runtime/layout/text_measure.hpp"

namespace ui::layout {

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  double right() const { return x + w; }
  double bottom() const { return y + h; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// An affine map (x' = xx*x + xy*y + x0, y' = yx*x + yy*y + y0) from layout coordinates to the
// screen.
struct Affine {
  double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;
  Vec2 apply(Vec2 p) const { return {xx * p.x + xy * p.y + x0, yx * p.x + yy * p.y + y0}; }
  // This map after `inner` (inner applied first).
  Affine operator*(const Affine& inner) const;
  std::optional<Affine> inverse() const;
  // The screen rectangle that holds `r` as mapped.
  Rect bounds(const Rect& r) const;
  bool is_identity() const { return *this == Affine{}; }
  bool mirrors() const { return xx * yy - xy * yx < 0; }
  friend bool operator==(const Affine&, const Affine&) = default;
};

// The screen that layout fills.
struct Device {
  double width = 1280;
  double height = 720;
  // Safe-area insets in points.
  double safe_left = 0, safe_top = 0, safe_right = 0, safe_bottom = 0;
  // A `DevicePlatform` member, or absent.
  Value platform;
  // The interface reads right to left: rows with `use_rtl` run from the right.
  bool right_to_left = false;
};

// What the last update did, for tests and benchmarks of incremental layout.
struct UpdateStats {
  std::size_t measured = 0;    // size computations that were not cached
  std::size_t placed = 0;      // controls given a (possibly unchanged) rectangle
  std::size_t props_read = 0;  // controls whose layout props were read again
  // Controls whose rectangle changed, when that is all that changed; otherwise `restructured`
  // (controls came, went, were shown or hidden, or a transform changed) and no list.
  std::vector<const Control*> moved;
  bool restructured = false;
};

struct Options {
  // Null: the fallback measurer.
  const TextMeasurer* text = nullptr;
  // Null: the shipped manifest (read once per process).
  const SpriteSizes* sprites = nullptr;
};

// The part of the screen the on-screen keyboard covers, which controls with keyboard avoidance
// (`KeyboardAvoidance`) keep clear of: such a control whose rectangle reaches below the
// keyboard's top edge gives up what lies below it, keeping its top, or, when its top is below
// that edge too, moves up to stand on it at its own height. The keyboard's side of the input
// sets it; every engine of the runtime follows it at its next update.
class KeyboardCover final : public UiRuntime::Service {
 public:
  void set(std::optional<Rect> covered);
  const std::optional<Rect>& covered() const { return covered_; }
  std::uint64_t revision() const { return revision_; }
  // `r` kept clear of the keyboard.
  Rect clear_of(const Rect& r) const;

 private:
  std::optional<Rect> covered_;
  std::uint64_t revision_ = 0;
};

// Where the sliders hold their values (runtime/input, `Slider`): each slider's axis and the
// share of its range its value stands at. Layout places the slider's child "thumb" at that share
// of the room along the axis (its leading edge at the start for 0, its trailing edge at the end
// for 1) and gives the child "progress_fill" that share of the slider's length, from the start:
// the left edge on the horizontal axis, the bottom edge on the vertical one (a vertical slider's
// values grow upwards). Both keep their own size and place on the other axis. The slider's side
// sets it; every engine of the runtime follows it at its next update.
class SliderTracks final : public UiRuntime::Service {
 public:
  struct Track {
    bool vertical = false;
    double share = 0;  // 0 to 1
    friend bool operator==(const Track&, const Track&) = default;
  };
  void set(const Control& slider, Track track);
  void forget(InstanceId slider);
  const Track* track(InstanceId slider) const {
    if (tracks_.empty()) return nullptr;
    const auto it = tracks_.find(slider);
    return it == tracks_.end() ? nullptr : &it->second;
  }
  const std::unordered_map<InstanceId, Track>& all() const { return tracks_; }
  std::uint64_t revision() const { return revision_; }

 private:
  std::unordered_map<InstanceId, Track> tracks_;
  std::uint64_t revision_ = 0;
};

class Engine {
 public:
  Engine(UiRuntime& rt, Device device, Control& root, Options options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Brings every rectangle up to date with the tree, its live values and the time.
  void update();

  // The control's rectangle before its transform, in screen points; nothing when it is hidden,
  // outside the root's tree, or not laid out yet.
  std::optional<Rect> rect(const Control& c) const;
  // Scale and rotation of the control and all its ancestors about their pivots.
  Affine transform(const Control& c) const;
  // The control's own scale and rotation about its pivot, in screen coordinates.
  Affine local_transform(const Control& c) const;
  // The index of the line a flow layout put the control on, or nothing.
  std::optional<std::size_t> flow_line(const Control& c) const;

  const Device& device() const { return device_; }
  void set_device(Device d);
  // Marks a control for re-reading its props and re-measuring (for facilities that change what
  // a control holds without a live value, such as a scroll offset or a new sprite manifest).
  void invalidate(const Control& c);

  const UpdateStats& last_update() const { return stats_; }
  const SpriteSizes& sprites() const { return *sprites_; }
  const TextMeasurer& text_measurer() const { return *text_; }

  struct Box;  // one control's layout state (private)

 private:
  class Impl;
  UiRuntime& rt_;
  Device device_;
  Control& root_;
  const TextMeasurer* text_;
  const SpriteSizes* sprites_;
  std::shared_ptr<const SpriteSizes> own_sprites_;
  std::unique_ptr<TextMeasurer> own_text_;
  std::unique_ptr<Impl> impl_;
  UpdateStats stats_;
};

}  // namespace ui::layout
