// uiproto run SCENARIO.json
//
// Drives a screen through the steps of a scenario and prints what it sent and what was asked to
// be shown, one JSON object a line, in order. A document that is not a scenario exits 2 before
// anything runs; a step that cannot be carried out exits 1 after the lines before it. Either way
// one line on stderr names the step and says what was wrong.
#include <cstdio>
#include <string>
#include <string_view>

#include "runtime/driver/scenario.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/json/json.hpp"
#include "runtime/values/utf8.hpp"
#include "tools/uiproto/commands.hpp"

namespace uiproto {

int cmd_run(Args args) {
  if (args.size() != 1) return bad_input("run: usage: run SCENARIO.json");
  const std::string file(args[0]);
  ui::Scenario scenario;
  try {
    scenario = ui::read_scenario(ui::load_json_file(file));
  } catch (const ui::JsonError& e) {
    return bad_input(e.what());
  } catch (const ui::ScenarioError& e) {
    return bad_input(file + ": " + e.what());
  }
  ui::Session session;
  // Written as they are made: a show of a long list is never built as a value first.
  session.write_lines_to([](std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
  });
  try {
    ui::run_scenario(scenario, session, [](const ui::Value&) {});
  } catch (const ui::ScenarioError& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "uiproto: %s\n", ui::valid_utf8(file + ": " + e.what()).c_str());
    return 1;
  }
  return 0;
}

}  // namespace uiproto
