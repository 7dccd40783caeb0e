// uiproto render KEY|SCENARIO.json -o FILE.png [--width W] [--height H] [--list]
//
// Opens a prototype (or runs a scenario's steps), lays the screens out for the device, and
// paints them to a PNG. The device size is the scenario's, else 1280 x 720; --width and
// --height override it. --list also prints the draw list, one item a line. The diagnostics the
// screens raise while they open, run the steps and are painted go to stderr, one a line, so that
// a picture that looks right but was made with faults does not pass unseen.
#include <charconv>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "runtime/cairo/renderer.hpp"
#include "runtime/draw/draw_list.hpp"
#include "runtime/driver/scenario.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/input/input.hpp"
#include "runtime/json/json.hpp"
#include "runtime/layout/layout.hpp"
#include "runtime/pango/measurer.hpp"
#include "runtime/pango/text_shaper.hpp"
#include "runtime/values/utf8.hpp"
#include "tools/uiproto/commands.hpp"

namespace uiproto {
namespace {

constexpr std::string_view kUsage =
    "render: usage: render KEY|SCENARIO.json -o FILE.png [--width W] [--height H] [--list]";

bool parse_size(std::string_view text, int& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out > 0 &&
         out <= ui::Device::kMaxSize;
}

// Every open screen has its own layout; a control belongs to the one whose tree holds it.
class Screens final : public ui::draw::Geometry {
 public:
  std::vector<std::unique_ptr<ui::layout::Engine>> engines;

  ui::UiRuntime* runtime = nullptr;

  // Laid-out rectangles, moved by the scroll areas around the control (scrolling moves content
  // without laying it out again).
  std::optional<ui::draw::Rect> rect(const ui::Control& c) const override {
    for (const auto& e : engines) {
      if (auto r = e->rect(c)) {
        const ui::Vec2 shift = ui::input::input(*runtime).scroll_shift(c);
        r->x += shift.x;
        r->y += shift.y;
        return r;
      }
    }
    return std::nullopt;
  }
  ui::draw::Affine transform(const ui::Control& c) const override {
    for (const auto& e : engines)
      if (e->rect(c)) return e->transform(c);
    return {};
  }
  std::vector<ui::Vec2> repeats(const ui::Control& c) const override {
    return ui::input::cycle_copies(*runtime, c);
  }
  ui::Vec2 sprite_size(std::string_view path) const override {
    return engines.empty() ? ui::layout::SpriteSizes::kDefaultSize
                           : engines.front()->sprites().size(path);
  }
};

// A report line that is a diagnostic goes to stderr; the rest of what the screens sent is not
// what a picture is asked for.
void report_diagnostic(const ui::Value& line) {
  if (!line.is_record()) return;
  const ui::Value& text = line.record()["diagnostic"];
  if (text.is_text())
    std::fprintf(stderr, "uiproto: diagnostic: %s\n", ui::valid_utf8(text.text()).c_str());
}

}  // namespace

int cmd_render(Args args) {
  std::string subject, out_file;
  int width = 0, height = 0;
  bool list = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    const bool has_value = i + 1 < args.size();
    if (a == "-o" && has_value) {
      out_file = std::string(args[++i]);
    } else if (a == "--width" && has_value) {
      if (!parse_size(args[++i], width))
        return bad_input("render: --width takes a whole number of points from 1 to 16384, got \"" +
                         std::string(args[i]) + "\"");
    } else if (a == "--height" && has_value) {
      if (!parse_size(args[++i], height))
        return bad_input("render: --height takes a whole number of points from 1 to 16384, got \"" +
                         std::string(args[i]) + "\"");
    } else if (a == "--list") {
      list = true;
    } else if (!a.starts_with("-") && subject.empty()) {
      subject = std::string(a);
    } else {
      return bad_input(std::string(kUsage) + " (unexpected \"" + std::string(a) + "\")");
    }
  }
  if (subject.empty() || out_file.empty()) return bad_input(kUsage);

  ui::Session session;
  if (subject.ends_with(".json")) {
    ui::Scenario scenario;
    try {
      scenario = ui::read_scenario(ui::load_json_file(subject));
    } catch (const ui::JsonError& e) {
      return bad_input(e.what());
    } catch (const ui::ScenarioError& e) {
      return bad_input(subject + ": " + e.what());
    }
    try {
      ui::run_scenario(scenario, session, report_diagnostic);
    } catch (const ui::ScenarioError& e) {
      std::fprintf(stderr, "uiproto: %s\n", ui::valid_utf8(subject + ": " + e.what()).c_str());
      return 1;
    }
  } else {
    session.open(subject);
    session.frame(0);
  }

  ui::Device device = session.device();
  if (width) device.width = width;
  if (height) device.height = height;
  if (width || height) {
    // World markers place themselves on the screen they are painted on.
    session.set_device(device);
    session.frame(0);
  }
  const ui::layout::Device screen = ui::layout_device(device);

  const ui::pango::TextShaper shaper;
  const ui::pango::PangoTextMeasurer measurer(shaper);
  Screens geometry;
  geometry.runtime = &session.runtime();
  const std::vector<ui::Control*> screens = session.screens();
  for (ui::Control* s : screens) {
    geometry.engines.push_back(std::make_unique<ui::layout::Engine>(
        session.runtime(), screen, *s, ui::layout::Options{.text = &measurer}));
    geometry.engines.back()->update();
  }
  const ui::draw::DrawList drawn = ui::draw::build_draw_list(session.runtime(), screens, geometry);
  if (list) {
    const std::string text = ui::draw::describe(drawn);
    std::fwrite(text.data(), 1, text.size(), stdout);
  }
  for (const ui::Value& line : session.take_output()) report_diagnostic(line);
  ui::cairo::RenderOptions options;
  options.width = static_cast<int>(device.width);
  options.height = static_cast<int>(device.height);
  ui::cairo::write_png(ui::cairo::render(drawn, shaper, options), out_file);
  return 0;
}

}  // namespace uiproto
