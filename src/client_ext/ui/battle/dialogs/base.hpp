// The message dialog with up to two answers, "no" and "yes", on the dialog frame: every
// yes-or-no question of the system, and the battle connection dialogs.
//
//   confirm_dialog({{"title", bind(R"(tr("common_warning"))")},
//                   {"message", bind(R"(tr("reconnect_dialog_message"))")},
//                   {"no_caption", bind(R"(tr("button_no"))")},
//                   {"yes_caption", bind(R"(tr("button_yes"))")}})
//
// The content box holds the message row "message" (`message` in the battle face at 26 points,
// white; shown unless `message_visible` is false, switched when it is bound), then `body`, then,
// when a caption is given, the row "buttons" (tag "buttons", 50 points high, the free width
// shared before, between and after): "no" left of "yes", each the dark button, 250 points wide,
// tagged "no" or "yes". An answer sends its event (`no_event` "dialog.no", `yes_event`
// "dialog.yes") with its data, then "close_dialog" to the owner, then plays its sound
// (`no_sound_event`, `yes_sound_event`: SOUNDS.CLICK).
//
// The frame closes as every frame does, with "dialog.no" (always this name) after
// "close_dialog". Without `autosize` it is a band over the whole width, 0.6 of the screen high;
// `can_close`, `autosize`, `spacing` (10), `dynamic_spacing` (true) and `body_paddings` (100) go
// to the frame. A second call on the result adds to the frame's root.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

inline constexpr std::string_view DIALOG_NO_EVENT = "dialog.no";
inline constexpr std::string_view DIALOG_YES_EVENT = "dialog.yes";

Node confirm_dialog(const Record& props = {}, const Site& site = Site::current());

// The warning that asks "no" or "yes" about the message under the translation key: the title
// "common_warning", the captions "button_no" and "button_yes".
Node warning_question(std::string_view message_key, const Site& site = Site::current());

}  // namespace ui
