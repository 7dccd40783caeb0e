// The start-up dialog shown while the client cannot connect, or waits in the login queue: the
// title, message and answer that the client puts in "message_dlg_view", the wait and the place in
// the queue of "throttle_view", and the announcement of "announcement_news_view". It cannot be
// dismissed.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::login {

inline constexpr std::string_view NO_CONNECTION_KEY = "client_ext.ui.login.no_connection";

// A confirm dialog sized by its content (spacing 30), not closable, binding `view`, `throttle`
// and `announcement`: the title `view.title`, the message `view.message` while it is not empty,
// then, top to bottom, "queue_wait" ("throttle_time_left" of `timeLeftStr`, while `timeLeft` is
// set and not 0), "queue_id" ("throttle_queue" of `queueId`, while it is set, not empty and not
// 0) and "announcement" (its title in H1 and description in H2, each while not empty; the block
// while `ready`), and the one button "yes" captioned `view.yes_caption`, which sends the event
// `view.yes_event` names, then "close_dialog" to the owner, then plays SOUNDS.CLICK.
Node no_connection();

}  // namespace ui::login
