// libFuzzer target: scenarios run, not only read. Any text is read as a scenario; one that reads
// is opened on one of a few small screens (the one it names when that is one of them, else the
// first) on a small device, and its steps run to the end, or to the step that cannot be carried
// out. A refusal is a JsonError or a ScenarioError; nothing else leaves, and no input ends the
// run on a signal, a sanitizer report or a hang.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/driver/scenario.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/json/json.hpp"
#include "runtime/values/record.hpp"

namespace {

// Small screens with what scenarios drive: buttons, dialogs, bound texts, timed feeds.
constexpr std::string_view kScreens[] = {
    "client_ext.ui.lobby.main.confirm",
    "client_ext.ui.shared.wait_battle",
    "client_ext.ui.battle.kill_notifications.overlay",
    "client_ext.ui.lobby.base.error_dialog",
    "client_ext.ui.empty",
};
// Enough to reach every kind of step; a longer script only repeats them, more slowly.
constexpr std::size_t kMostSteps = 64;

ui::Value on_small_screen(const ui::Value& doc) {
  if (!doc.is_record()) return doc;
  ui::Record r = doc.record();
  std::string_view key = kScreens[0];
  const ui::Value& open = r.get("open");
  const ui::Value& named = open.is_record() && !open.record().positional().empty()
                               ? open.record().positional().front().get("key")
                               : open;
  if (named.is_text())
    for (std::string_view k : kScreens)
      if (named.text() == k) key = k;
  r.set("open", ui::Value(ui::List{ui::Record{{"key", std::string(key)}, {"state", "Lobby"}}}));
  r.set("device", ui::Value(ui::Record{{"width", 320}, {"height", 200}}));
  r.set("flow_states", ui::Value(ui::Record{{"Lobby", ""}}));
  const ui::Value& steps = r.get("steps");
  if (steps.is_record() && steps.record().positional().size() > kMostSteps) {
    ui::List kept;
    for (std::size_t i = 0; i < kMostSteps; ++i) kept.append(steps.record().positional()[i]);
    r.set("steps", ui::Value(std::move(kept)));
  }
  return ui::Value(std::move(r));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ui::Scenario scenario;
  try {
    scenario = ui::read_scenario(on_small_screen(ui::parse_json(text, "fuzz.json")));
  } catch (const ui::JsonError&) {
    return 0;
  } catch (const ui::ScenarioError&) {
    return 0;
  }
  ui::Session session;
  try {
    ui::run_scenario(scenario, session, [](const ui::Value&) {});
  } catch (const ui::ScenarioError&) {
  }
  return 0;
}
