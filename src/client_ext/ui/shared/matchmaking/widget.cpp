/*
 * Translates a matchmaking record into the props of the shared timer widget. The bindings read the
 * name `matchmaking` from the data context put on the same control, so a caller may keep its
 * record under another name.
 */
#include "client_ext/ui/shared/matchmaking/widget.hpp"

#include "client_ext/ui/shared/timer/widget.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::shared::matchmaking {

using namespace prop_checks;

namespace {

constexpr std::string_view CLOSE_ICON = "/client_ext/sprites/common/close-btn.sprite";

// Its visibility reads `matchmaking` too, so the button belongs under widget()'s context. The
// margins of 10 stretch the 20 point wide press area to 40.
Node leave_button(const Value& event) {
  return button()({
      {"name", "leave_button"},
      AutotestTag("leave_button"),
      Size({{"hfixed", 20}, {"vfill", 1}}),
      Anchor({{"vcenter", 0}}),
      kind_root("HitMargin")({{"left", 10}, {"right", 10}, {"top", 10}, {"bottom", 10}}),
      Visibility({{"visible", bind("matchmaking.canLeaveQueue")}}),
      EmitFlowEvent({{"name", event}}),
      texture_rect({{"sprite", CLOSE_ICON}})({
          {"name", "icon"},
          Size({{"content", 1}}),
          Anchor({{"center", 0}}),
      }),
  });
}

}  // namespace

Node widget(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("matchmaking widget", props, site);
  // May be plain text or a live binding; when it is left out, LEAVE_QUEUE_EVENT is sent.
  const Value& event = check.when_holds("leave_event", non_empty_text().or_live());
  const Value record = or_default(props["matchmaking"], Record{});
  return timer::widget({
      {"text",
       bind(
           R"(if matchmaking.preparingBattle then tr("prepare_battle") else tr("search_players"))")},
      {"time", bind("int(matchmaking.time)")},
      {"state", bind(R"(if matchmaking.active then "animate" else "stop")")},
      {"buttons", fifnn(props["can_leave"], leave_button(or_default(event, LEAVE_QUEUE_EVENT)))},
  })({
      {"name", "matchmaking_widget"},
      DBContext({{"matchmaking", record}}),
  });
}

}  // namespace ui::shared::matchmaking
