// The options screen's audio and video tab: graphics quality, resolution, frame-rate limit and
// fullscreen, ragdolls, master volume and headphones.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::options {

inline constexpr std::string_view AUDIO_VIDEO_KEY = "client_ext.ui.options.tabs.audio_video";

// An options page tagged "general_options" with `general_options` (GeneralOptionsModel),
// `device_info` (the Flow world's DeviceInfoSingleComponent), `matchmaking` ("matchmaking_view")
// and `voice_chat` (the Flow world's VoiceChatSingleComponent) in scope, holding three groups:
//   "options_video_title", shown while `available_video_options_count` is above 0: graphics
//     quality (whole line, tag "graphics_preset", its tooltip by platform), resolution (whole
//     line, tag "resolution"), frame-rate limit (half, "fps_limit") and fullscreen (half, on a new
//     line, "set_fullscreen"), each shown while its `..._available` holds;
//   "options_ragdolls_title", shown while `ragdolls_allowed` holds: ragdolls (half,
//     "ragdolls_enabled");
//   "options_audio_title": the master volume slider (half, "volume_master"; its thumb shows the
//     model's volume as a whole number) and headphones (half, "use_headphones").
// The video and ragdolls rows are enabled only while no matchmaking search runs (the view model
// missing, or its `active` not true). Each row sends "set_" and its setting's name with the
// chosen key (a switch) or the dragged value (the slider) to the default target.
Node audio_video();

}  // namespace ui::options
