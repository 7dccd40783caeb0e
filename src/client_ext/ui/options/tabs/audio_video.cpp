/*
 * Builds the audio and video page from three groups of setting rows and registers it as a
 * prototype. The page declares the data contexts, and the rows reach them by name inside binding
 * texts, so renaming a context means changing those texts too. A row writes nothing to the model
 * here: it shows the bound value and sends an event, and the display changes once the model does.
 */
#include "client_ext/ui/options/tabs/audio_video.hpp"

#include "client_ext/ui/options/controls.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::options {

namespace {

// A running matchmaking search locks the rows that would restart the renderer or the world.
constexpr std::string_view kSearchLock = "matchmaking.active != true";

// Evaluated as a binding, so the platform is read from `device_info` in the page's scope; the last
// branch serves whatever is neither iOS nor Android. Adjacent literals join with nothing between
// them, so the space ending each piece but the last keeps the words apart.
constexpr std::string_view kGraphicsTooltip =
    "if device_info.platform == DevicePlatform.IOS "
    "then tr(\"options_video_graphics_preset_ios_tooltip\") "
    "else if device_info.platform == DevicePlatform.ANDROID "
    "then tr(\"options_video_graphics_preset_android_tooltip\") "
    "else tr(\"options_video_graphics_preset_desktop_tooltip\")";

// Labels for a flag setting. The keys are texts, yet they match a flag value because the segment
// compares interned names, and a click on "true" sends the flag true, not the text.
Value on_off() {
  return Record{{"true", tr("common_on")}, {"false", tr("common_off")}};
}

// Gives a visibility part to be added through the second call of a row or group. The condition is
// evaluated there, so it may use the names the page declares.
Node shown_while(std::string_view condition) {
  return Visibility({{"visible", bind(std::string(condition))}});
}

// Each row hides by its own availability flag, while the condition on the group also takes the
// title away when no video option is left. The search lock disables a row without hiding it, and
// it also lets the row work when `matchmaking` has no value, since the test is "not true". The
// fullscreen row has no title, its two labels saying enough, and breaks the line so that it
// doesn't stand beside the frame-rate limit. A click on its windowed segment sends
// "set_fullscreen" with the flag false.
Node video_group() {
  return group({
      {"title", tr("options_video_title")},
      {"contents",
       list(switch_({{"weight", 1.0},
                     {"title", tr("options_video_graphics_preset")},
                     {"tooltip", bind(std::string(kGraphicsTooltip))},
                     {"tooltip_width", 640},
                     {"tooltip_right", true},
                     {"tooltip_bottom", true},
                     {"value", bind("interned_name(general_options.current_graphics_preset)")},
                     {"options", bind("general_options.graphics_presets")},
                     {"event", "set_graphics_preset"},
                     {"enabled", bind(std::string(kSearchLock))},
                     {"tag", "graphics_preset"}})({
                shown_while("truthy(general_options.graphics_presets_available)"),
            }),
            switch_({{"weight", 1.0},
                     {"title", tr("options_video_resolution")},
                     {"tooltip", tr("options_video_resolution_tooltip")},
                     {"tooltip_width", 640},
                     {"tooltip_right", true},
                     {"tooltip_bottom", true},
                     {"value", bind("general_options.current_resolution")},
                     {"options", bind("general_options.resolution_presets")},
                     {"event", "set_resolution"},
                     {"enabled", bind(std::string(kSearchLock))},
                     {"tag", "resolution"}})({
                shown_while("truthy(general_options.resolution_available)"),
            }),
            switch_({{"title", tr("options_video_fps_limit")},
                     {"tooltip", tr("options_video_fps_limit_tooltip")},
                     {"value", bind("interned_name(general_options.current_fps_limit)")},
                     {"options", bind("general_options.fps_limit_presets")},
                     {"event", "set_fps_limit"},
                     {"enabled", bind(std::string(kSearchLock))},
                     {"tag", "fps_limit"}})({
                shown_while("truthy(general_options.fps_limit_available)"),
            }),
            switch_({{"value", bind("interned_name(general_options.fullscreen)")},
                     {"options", Record{{"true", tr("options_video_fullscreen")},
                                        {"false", tr("options_video_windowed")}}},
                     {"event", "set_fullscreen"},
                     {"enabled", bind(std::string(kSearchLock))},
                     {"tag", "set_fullscreen"}})({
                FlowLayoutHint({{"break_before", true}}),
                shown_while("truthy(general_options.fullscreen_available)"),
            }))},
  })({shown_while("general_options.available_video_options_count > 0")});
}

// The condition sits on the group and not on its single row, so that the title disappears together
// with the switch when ragdolls are not allowed.
Node ragdolls_group() {
  return group({
      {"title", tr("options_ragdolls_title")},
      {"contents", list(switch_({{"value", bind("general_options.ragdolls_enabled")},
                                 {"options", on_off()},
                                 {"event", "set_ragdolls_enabled"},
                                 {"enabled", bind(std::string(kSearchLock))},
                                 {"tag", "ragdolls_enabled"}}))},
  })({shown_while("truthy(general_options.ragdolls_allowed)")});
}

// Neither row carries the search lock or a visibility condition, so both stay usable during a
// matchmaking search. The thumb's text is formatted from the model's volume and not from the
// slider's dragged value: a volume of 62.4 reads "62", and the number moves only when the model
// does.
Node audio_group() {
  return group({
      {"title", tr("options_audio_title")},
      {"contents",
       list(slider_setting(
                {{"title", tr("options_sound_volume_master")},
                 {"tooltip", tr("options_sound_volume_master_tooltip")},
                 {"event", "set_sound_volume_master"},
                 {"value", bind("general_options.sound_volume_master")},
                 {"min_value", bind("general_options.min_sound_volume")},
                 {"max_value", bind("general_options.max_sound_volume")},
                 {"thumb_text", bind(R"(format("{:.0f}", [general_options.sound_volume_master]))")},
                 {"tag", "volume_master"}}),
            switch_({{"title", tr("options_sound_use_headphones")},
                     {"tooltip", tr("options_sound_use_headphones_tooltip")},
                     {"value", bind("general_options.sound_use_headphones")},
                     {"options", on_off()},
                     {"event", "set_sound_use_headphones"},
                     {"tag", "use_headphones"}}))},
  });
}

}  // namespace

Node audio_video() {
  // The contexts belong to the page itself so that the three groups share them; a group used
  // outside this page would need the same names declared around it.
  return options_page({
      {"tag", "general_options"},
      {"contexts",
       list(DBFlowData({{"name", "general_options"}, {"data_type", "GeneralOptionsModel"}}),
            DBComponentGroup({{"name", "device_info"},
                              {"world_name", "Flow"},
                              {"component_type", "DeviceInfoSingleComponent"}}),
            DBJavaScriptContext({{"name", "matchmaking"}, {"model_name", "matchmaking_view"}}),
            DBComponentGroup({{"name", "voice_chat"},
                              {"world_name", "Flow"},
                              {"component_type", "VoiceChatSingleComponent"}}))},
      {"contents", list(video_group(), ragdolls_group(), audio_group())},
  });
}

namespace {
const PrototypeRegistration registration{AUDIO_VIDEO_KEY, &audio_video};
}  // namespace

}  // namespace ui::options
