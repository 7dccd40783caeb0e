// The game mode selection dialog over one section of 200 event modes on a narrow screen (640
// points, room for three cells), opened with the cells off screen left as placeholders against
// the same dialog whose cells are all made (a cell kind without the off-screen rule, registered
// here). Each run opens the dialog in a fresh session, then its first frame and layout;
// `full_cells` counts the cells made, `controls` the live tree.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/session_bench.hpp"
#include "client_ext/ui/lobby/game_mode_selection/dialog.hpp"
#include "client_ext/ui/lobby/game_mode_selection/game_mode_cell.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/json/json.hpp"
#include "runtime/registry/registry.hpp"

namespace ui {
namespace {

using namespace lobby::game_mode_selection;

constexpr int kModes = 200;
constexpr std::string_view kEagerCell = "bench.selection.eager_event_cell";

Node eager_event_cell() {
  return game_mode_cell({{"show_big_thumbnail", true}})({
      Size({{"hfixed", CELL_WIDTH}, {"vfixed", TALL_CELL_HEIGHT}}),
  });
}
const PrototypeRegistration eager_registration{kEagerCell, &eager_event_cell};

void fill(Session& s, std::string_view cell) {
  s.set_device(Device{640, 720});
  List modes;
  for (int k = 0; k < kModes; ++k) {
    const std::string name = "mode_" + std::to_string(k);
    modes.append(parse_json(R"({"name": ")" + name + R"(", "title": "title_)" + name +
                            R"(", "thumbnailBigPath": "/big.sprite", "isNew": false,
                                "unlocked": true, "unlockedByTime": true, "unlockedByRating": true,
                                "unlockedBySquadOwner": true, "lockTimeStr": "",
                                "experienceBonus": ""})"));
  }
  Record section{{"gameType", "event"},       {"title", "Events"},
                 {"unlocked", true},          {"cellPrototype", std::string(cell)},
                 {"selectedModes", Record{}}, {"modes", Value(std::move(modes))}};
  s.set("view_models.game_mode_selection_view",
        Value(Record{{"gameModes", Value(list(Value(std::move(section))))},
                     {"selectedSection", 0},
                     {"availableMaps", Value(List{})},
                     {"hasSelectedModes", true}}));
  s.set("view_models.dialog_close_view.state", Value("normal"));
}

void open_dialog(Session& s) {
  s.open(DIALOG_KEY, "Lobby");
  s.frame(0);
  s.scene().update();
}

double made_of(const Control& c, std::string_view key) {
  double n = c.prototype_key() == key ? 1 : 0;
  for (const auto& child : c.children()) n += made_of(*child, key);
  return n;
}

void run(benchmark::State& state, std::string_view repeated, std::string_view full) {
  bench::time_open(
      state, [&](Session& s) { fill(s, repeated); }, "Lobby", open_dialog);
  Session s;
  fill(s, repeated);
  s.client().flow().add_state("Lobby");
  open_dialog(s);
  state.counters["full_cells"] = made_of(*s.screens().front(), full);
  bench::count_controls(state, s);
}

void BM_SelectionOpenPlaceholders(benchmark::State& state) {
  run(state, EVENT_GAME_MODE_PLACEHOLDER_KEY, EVENT_GAME_MODE_CELL_KEY);
}
BENCHMARK(BM_SelectionOpenPlaceholders)->Unit(benchmark::kMicrosecond);

void BM_SelectionOpenAllCells(benchmark::State& state) {
  run(state, kEagerCell, kEagerCell);
}
BENCHMARK(BM_SelectionOpenAllCells)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ui
