/*
 * Picks the command named by the first argument out of one table, hands it the remaining arguments
 * and makes its return value the exit status; the help text is printed from the same table.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "runtime/values/utf8.hpp"
#include "tools/uiproto/commands.hpp"

namespace uiproto {

std::span<const Command> commands() {
  // Static because the returned span only points at the rows, which must outlive the call.
  static const Command table[] = {
      {"list", "list                 every registered prototype key, one a line", cmd_list},
      {"dump", "dump KEY [--trace]   the prototype's declaration tree", cmd_dump},
      {"expr", "expr [--check] [--data FILE.json] [--use USE]   binding expressions from stdin",
       cmd_expr},
      {"run", "run SCENARIO.json    drive a screen through a scenario; one JSON line per report",
       cmd_run},
      {"render",
       "render KEY|SCENARIO.json -o FILE.png [--width W --height H] [--list]   paint the screen to "
       "a PNG",
       cmd_render},
  };
  return table;
}

int bad_input(std::string_view message) {
  // The std::string also supplies the terminating NUL that %s needs and a string_view does not
  // promise.
  const std::string text = ui::valid_utf8(message);
  std::fprintf(stderr, "uiproto: %s\n", text.c_str());
  return 2;
}

namespace {
void usage(std::FILE* out) {
  std::fprintf(out, "usage: uiproto COMMAND [ARGS]\n");
  for (const Command& c : commands())
    std::fprintf(out, "  uiproto %.*s\n", static_cast<int>(c.usage.size()), c.usage.data());
}
}  // namespace

}  // namespace uiproto

int main(int argc, char** argv) {
  using namespace uiproto;
  std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty()) {
    usage(stderr);
    return 2;
  }
  if (args[0] == "help" || args[0] == "--help" || args[0] == "-h") {
    usage(stdout);
    return 0;
  }
  for (const Command& c : commands()) {
    if (c.name != args[0]) continue;
    try {
      // Drops the command word: for `run a.json`, cmd_run sees one argument, the count it checks
      // for.
      return c.run(Args(args).subspan(1));
    } catch (const std::exception& e) {
      // An exception that escapes a command ends as one stderr line and status 2.
      return bad_input(e.what());
    }
  }
  return bad_input("unknown command \"" + std::string(args[0]) + "\" (try: uiproto help)");
}
