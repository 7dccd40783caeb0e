/*
 * Extends the shared confirm dialog with a body of optional lines and registers it by key. Three
 * JavaScript models, attached to the dialog under the names `view`, `throttle` and `announcement`,
 * feed all the texts. Each body line carries its own visibility expression, so one dialog serves a
 * plain connection failure, a queue and an announcement alike.
 */
#include "client_ext/ui/login/no_connection.hpp"

#include "client_ext/ui/battle/dialogs/base.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::login {

namespace {

// `shown` and `visible` are binding expressions, not literal text, so a caller wanting a
// translation must write it inside the expression. The width fills the parent and the text wraps,
// which lets the height follow the content.
Node line(std::string_view name, const char* shown, const Value& font, const char* visible) {
  return text({{"text", bind(shown)}, {"font", font}, {"word_wrap", true}})({
      {"name", name},
      Size({{"hfill", 1}, {"vcontent", 1}}),
      Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      Visibility({{"visible", bind(visible)}}),
  });
}

// Visibility nests: the description shows only while `ready` holds and the description itself is
// truthy.
Node announcement() {
  return vbox({{"static_spacing", 30}})({
      {"name", "announcement"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      Visibility({{"visible", bind("announcement.ready")}}),
      line("title", "announcement.title", fonts.H1, "truthy(announcement.title)"),
      line("description", "announcement.description", fonts.H2, "truthy(announcement.description)"),
  });
}

}  // namespace

Node no_connection() {
  // The wait line prints `timeLeftStr` but tests `timeLeft`: at 0 the line hides even if the
  // formatted string is not empty. The context names must match the prefixes used in the
  // expressions here and in announcement().
  return confirm_dialog({
      {"autosize", true},
      {"spacing", 30},
      {"can_close", false},
      {"title", bind("view.title")},
      {"message", bind("view.message")},
      {"message_visible", bind("truthy(view.message)")},
      {"yes_caption", bind("view.yes_caption")},
      {"yes_event", bind("view.yes_event")},
      {"body", list(line("queue_wait", R"(format_tr("throttle_time_left", [throttle.timeLeftStr]))",
                         fonts.H2, "truthy(throttle.timeLeft)"),
                    line("queue_id", R"(format_tr("throttle_queue", [throttle.queueId]))", fonts.H2,
                         "truthy(throttle.queueId)"),
                    announcement())},
  })({
      DBJavaScriptContext({{"name", "view"}, {"model_name", "message_dlg_view"}}),
      DBJavaScriptContext({{"name", "throttle"}, {"model_name", "throttle_view"}}),
      DBJavaScriptContext({{"name", "announcement"}, {"model_name", "announcement_news_view"}}),
  });
}

namespace {
const PrototypeRegistration registration{NO_CONNECTION_KEY, &no_connection};
}  // namespace

}  // namespace ui::login
