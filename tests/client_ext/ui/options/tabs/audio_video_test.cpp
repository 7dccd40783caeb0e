/*
 * Opens the audio and video options tab inside its holder page and checks its layout, selection,
 * locking, visibility, tooltips and volume slider. Tab writes the model and platform into the
 * session, opens the holder, injects the tab and discards the output so far, so what a test reads
 * afterwards comes from its own input. Tests then change model fields, run a frame, and read
 * states, texts and rectangles through the query helpers. Clicks and drags come back as flow
 * events in the session's output.
 */
#include "client_ext/ui/options/tabs/audio_video.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/options/lobby_options.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/input/input.hpp"
#include "runtime/values/enums/bindings.hpp"
#include "tests/client_ext/ui/options/kit_queries.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using options_test::part;
using options_test::states_of;
using options_test::text_of;
using shared_test::sent;
using shared_test::shown;
using shared_test::shown_text;
using shared_test::states;

// Every video setting offered, on a desktop, without a matchmaking view model.
Record full_model() {
  // The preset records are keyed by strings while current_fps_limit is the number 60, so the fps
  // row has to match the key "60" against a number. The flags that offer a row are all true, so a
  // test that hides one changes just the field it is about.
  return {{"available_video_options_count", 4},
          {"graphics_presets_available", true},
          {"graphics_presets", Record{{"low", "Low"}, {"high", "High"}}},
          {"current_graphics_preset", Value("high")},
          {"resolution_available", true},
          {"resolution_presets", Record{{"720p", "1280 x 720"}, {"1080p", "1920 x 1080"}}},
          {"current_resolution", Value("720p")},
          {"fps_limit_available", true},
          {"fps_limit_presets", Record{{"30", "30"}, {"60", "60"}}},
          {"current_fps_limit", 60},
          {"fullscreen_available", true},
          {"fullscreen", true},
          {"ragdolls_allowed", true},
          {"ragdolls_enabled", false},
          {"sound_volume_master", 0.5},
          {"min_sound_volume", 0},
          {"max_sound_volume", 1},
          {"sound_use_headphones", true}};
}

// The holder with the tab appended into its mountpoint, in the flow state "Options".
struct Tab {
  explicit Tab(const Record& model = full_model(), const Value& platform = DevicePlatform.WINDOWS) {
    for (const auto& [k, v] : model.named()) s.set("flow_data.GeneralOptionsModel." + k, v);
    set_platform(platform);
    s.client().flow().add_state("Options");
    s.open(options::LOBBY_OPTIONS_KEY, "Options");
    s.inject(options::AUDIO_VIDEO_KEY, options::OPTIONS_CONTENT);
    // The page centres its content once it has been laid out.
    s.frame(1);
    s.frame(1);
    // Drops what opening the page produced, so that the event counts in the tests start from zero.
    s.take_output();
  }
  void set_platform(const Value& platform) {
    // An absent platform leaves both paths unwritten, which is how the tooltip test covers a
    // device that reports none.
    if (!present(platform)) return;
    s.set("worlds.Flow.DeviceInfoSingleComponent.platform", platform);
    s.set("worlds.Flow.DeviceInfoSingleComponent.device_info.platform", platform);
  }
  void set(const std::string& field, const Value& v) {
    s.set("flow_data.GeneralOptionsModel." + field, v);
    s.frame(0);
  }
  layout::Rect rect(std::string_view q, std::initializer_list<std::string_view> names = {}) {
    const auto r = input::input(s.runtime()).screen_rect(part(s, q, names));
    // A missing rectangle is reported without stopping the test; the empty one returned lets the
    // remaining checks run, and they may then fail too.
    if (!r) ADD_FAILURE() << "no rectangle for " << q;
    return r.value_or(layout::Rect{});
  }
  Session s;
};

TEST(OptionsAudioVideo, TheTabStandsInTheHolderWithItsRowsInOrder) {
  Tab t;
  const Control& page = t.s.get("general_options");
  ASSERT_NE(page.parent(), nullptr);
  EXPECT_EQ(page.parent()->name(), options::OPTIONS_CONTENT);
  const char* order[] = {"graphics_preset",  "resolution",    "fps_limit",     "set_fullscreen",
                         "ragdolls_enabled", "volume_master", "use_headphones"};
  // The first five entries move last_bottom: each must begin at or below the bottom of the one
  // before, so rows that touch still pass. The two audio entries leave it alone, since they share
  // a single line.
  double last_bottom = 0;
  for (std::size_t i = 0; i < std::size(order); ++i) {
    SCOPED_TRACE(order[i]);
    const layout::Rect r = t.rect(order[i]);
    const std::string_view q = order[i];
    if (q == "use_headphones") {
      EXPECT_DOUBLE_EQ(r.y, t.rect("slider_setting").y) << "shares the volume row's line";
      EXPECT_GT(r.x, t.rect("slider_setting").x);
      continue;
    }
    if (q == "volume_master") continue;  // the slider, inside its row
    EXPECT_GE(r.y, last_bottom) << "below the row before";
    last_bottom = r.y + r.h;
  }
  EXPECT_DOUBLE_EQ(t.rect("graphics_preset").w, 1000);
  EXPECT_DOUBLE_EQ(t.rect("resolution").w, 1000);
  EXPECT_DOUBLE_EQ(t.rect("fps_limit").w, 500);
  // fps_limit takes 500 of the 1000 wide line, so half of it is free. The equal x, together with
  // the vertical check in the loop, shows that fullscreen still moves down.
  EXPECT_DOUBLE_EQ(t.rect("set_fullscreen").x, t.rect("fps_limit").x)
      << "fullscreen always starts a new line";
  EXPECT_EQ(text_of(t.s, part(t.s, "set_graphics_preset.high", {"label"})), Value("High"))
      << "preset labels show as the model gives them";
}

TEST(OptionsAudioVideo, InternedValuesSelectTheirSegments) {
  Tab t;
  for (const char* segment :
       {"set_graphics_preset.high", "set_resolution.720p", "set_fps_limit.60",
        "set_fullscreen.true", "set_ragdolls_enabled.false", "set_sound_use_headphones.true"})
    EXPECT_EQ(states(t.s, segment), R"(["selected"])") << segment;
  for (const char* segment :
       {"set_graphics_preset.low", "set_fps_limit.30", "set_fullscreen.false"})
    EXPECT_NE(states(t.s, segment), R"(["selected"])") << segment;
  // The events arrive in click order and their data differs in kind: fullscreen sends the boolean
  // false, while the fps row sends its key as the string "30", although the model holds the
  // current limit as a number.
  t.s.click("set_fullscreen.false");
  t.s.click("set_fps_limit.30");
  const std::vector<std::string> events = sent(t.s);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(
      events[0],
      R"({"flow_event":{"name":"set_fullscreen","data":false,"target":"default","state":"Options"}})");
  EXPECT_EQ(
      events[1],
      R"({"flow_event":{"name":"set_fps_limit","data":"30","target":"default","state":"Options"}})");
}

TEST(OptionsAudioVideo, AMatchmakingSearchLocksTheVideoAndRagdollRows) {
  Tab t;
  const char* locked[] = {"graphics_preset", "resolution", "fps_limit", "set_fullscreen",
                          "ragdolls_enabled"};
  // Besides comparing the five lockable rows with `want`, each call expects the headphones row to
  // be enabled, so it also proves that a search leaves that row alone.
  auto each_row = [&](const char* want) {
    for (const char* row : locked)
      EXPECT_EQ(states_of(t.s, part(t.s, row, {"segments"})), want) << row;
    EXPECT_EQ(states_of(t.s, part(t.s, "use_headphones", {"segments"})), R"(["enabled"])");
  };
  each_row(R"(["enabled"])");  // no view model: enabled
  t.s.set("view_models.matchmaking_view.active", Value(true));
  t.s.frame(0);
  each_row(R"(["disabled"])");
  // Both rows are clicked but one event is expected: the locked ragdoll row sends nothing, while
  // the headphones row still sends its false.
  t.s.click("set_ragdolls_enabled.true");
  t.s.click("set_sound_use_headphones.false");
  EXPECT_EQ(
      sent(t.s),
      (std::vector<std::string>{
          R"({"flow_event":{"name":"set_sound_use_headphones","data":false,"target":"default","state":"Options"}})"}));
  t.s.set("view_models.matchmaking_view.active", Value(false));
  t.s.frame(0);
  each_row(R"(["enabled"])");
}

TEST(OptionsAudioVideo, GroupsAndRowsFollowTheirAvailability) {
  Tab t;
  t.set("available_video_options_count", 0);
  EXPECT_FALSE(shown(t.s, "graphics_preset")) << "the whole video group goes";
  EXPECT_FALSE(shown(t.s, "set_fullscreen"));
  // The group has to come back before single rows are tested, since a row in a hidden group is
  // hidden whatever its own flag says.
  t.set("available_video_options_count", 2);
  t.set("resolution_available", false);
  EXPECT_TRUE(shown(t.s, "graphics_preset"));
  EXPECT_FALSE(shown(t.s, "resolution"));
  t.set("ragdolls_allowed", false);
  EXPECT_FALSE(shown(t.s, "ragdolls_enabled"));
  EXPECT_TRUE(shown(t.s, "volume_master")) << "the audio group always shows";
  // An empty preset list leaves the segment container in place without children; part() would
  // throw if the container itself were gone.
  t.set("graphics_presets", Record{});
  EXPECT_EQ(part(t.s, "graphics_preset", {"segments"}).children().size(), 0u);
}

// The text of the graphics row's tooltip, opened.
Value graphics_tooltip(Tab& t) {
  t.s.click(part(t.s, "graphics_preset", {"info"}));
  t.s.frame(1);
  return text_of(t.s, part(t.s, "graphics_preset", {"info", "text_column", "text"}));
}

TEST(OptionsAudioVideo, TheGraphicsTooltipNamesThePlatform) {
  struct Case {
    Value platform;
    const char* tooltip;
  };
  for (const Case& c :
       {Case{DevicePlatform.IOS, "options_video_graphics_preset_ios_tooltip"},
        Case{DevicePlatform.ANDROID, "options_video_graphics_preset_android_tooltip"},
        Case{DevicePlatform.MAC, "options_video_graphics_preset_desktop_tooltip"},
        Case{DevicePlatform.WINDOWS, "options_video_graphics_preset_desktop_tooltip"},
        Case{Value(), "options_video_graphics_preset_desktop_tooltip"}}) {
    Tab t(full_model(), c.platform);
    SCOPED_TRACE(c.tooltip);
    EXPECT_EQ(graphics_tooltip(t), Value(std::string_view(c.tooltip)));
  }
  // The platform changes after the page has opened and the Android text is expected, so the choice
  // cannot be fixed at load.
  Tab t(full_model(), DevicePlatform.IOS);
  t.set_platform(DevicePlatform.ANDROID);
  EXPECT_EQ(graphics_tooltip(t), Value("options_video_graphics_preset_android_tooltip"))
      << "the choice follows the component";
}

TEST(OptionsAudioVideo, TheWholeLineTooltipsOpenBelowTheIconToItsRight) {
  Tab t;
  for (const char* row : {"graphics_preset", "resolution"}) {
    SCOPED_TRACE(row);
    t.s.click(part(t.s, row, {"info"}));
    t.s.frame(1);
    const layout::Rect icon = t.rect(row, {"info"});
    const layout::Rect body = t.rect(row, {"info", "tooltip_body"});
    EXPECT_DOUBLE_EQ(body.w, 640);
    EXPECT_GE(body.y, icon.y + icon.h) << "below the icon";
    // Centres are compared, not edges, so the 640 wide body may still reach to the left of the
    // icon.
    EXPECT_GT(body.x + body.w / 2, icon.x + icon.w / 2) << "to its right";
    t.s.click(Vec2{5, 5});
    t.s.frame(1);
  }
  t.s.click(part(t.s, "fps_limit", {"info"}));
  t.s.frame(1);
  const layout::Rect icon = t.rect("fps_limit", {"info"});
  const layout::Rect body = t.rect("fps_limit", {"info", "tooltip_body"});
  EXPECT_LT(body.y + body.h, icon.y + icon.h) << "a tooltip without placement opens above";
  EXPECT_DOUBLE_EQ(body.w, 400);
}

TEST(OptionsAudioVideo, TheVolumeThumbShowsTheModelsWholeVolumeNotTheDrag) {
  Record model = full_model();
  model.set("sound_volume_master", 37.6);
  model.set("max_sound_volume", 100);
  Tab t(model);
  EXPECT_EQ(text_of(t.s, part(t.s, "volume_master", {"thumb_text"})), Value("38"));
  const layout::Rect slider = t.rect("volume_master");
  const layout::Rect thumb = t.rect("volume_master", {"thumb"});
  const double y = slider.y + slider.h / 2;
  // The pointer grips 30 in from the thumb's left edge and moves 0.1013 of the travel, taken as
  // the slider's width less 60. On a range of 0 to 100 that adds 10.13, so 37.6 becomes 47.73. The
  // drag is made in three steps, hence the three events expected below.
  t.s.drag({thumb.x + 30, y}, {thumb.x + 30 + (slider.w - 60) * 0.1013, y}, 0.2, 3);
  std::vector<Value> data;
  for (const Value& line : t.s.take_output())
    if (const Value e = line.get("flow_event"); present(e)) {
      EXPECT_EQ(e.get("name"), Value("set_sound_volume_master"));
      data.push_back(e.get("data"));
    }
  ASSERT_EQ(data.size(), 3u);
  EXPECT_NEAR(data.back().number(), 47.73, 1e-6);
  // The drag's events only ask for a change. The model still holds 37.6, which rounds to 38, so
  // the text stays until the model itself is written.
  EXPECT_EQ(text_of(t.s, part(t.s, "volume_master", {"thumb_text"})), Value("38"));
  t.set("sound_volume_master", 47.73);
  EXPECT_EQ(text_of(t.s, part(t.s, "volume_master", {"thumb_text"})), Value("48"));
}

}  // namespace
}  // namespace ui
