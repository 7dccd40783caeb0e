/*
 * Prints what the prototype registry holds: either all its keys, one a line, or the tree of one
 * prototype as text. Both commands check their arguments before they print anything to standard
 * output, and hand a wrong one to bad_input, whose result becomes the command's own.
 */
#include <cstdio>
#include <string>

#include "runtime/registry/registry.hpp"
#include "runtime/values/dump.hpp"
#include "tools/uiproto/commands.hpp"

namespace uiproto {

int cmd_list(Args args) {
  if (!args.empty()) return bad_input("list takes no arguments");
  for (const std::string& key : ui::prototype_keys()) std::printf("%s\n", key.c_str());
  return 0;
}

int cmd_dump(Args args) {
  // Stays empty until a key is seen, which is how a second key is noticed; options may stand
  // before or after it.
  std::string_view key;
  ui::DumpOptions options;
  for (std::string_view a : args) {
    if (a == "--trace")
      options.traces = true;
    else if (a.starts_with("-"))
      return bad_input("dump: unknown option \"" + std::string(a) + "\"");
    else if (key.empty())
      key = a;
    else
      return bad_input("dump takes one prototype key");
  }
  if (key.empty()) return bad_input("dump needs a prototype key");
  if (!ui::has_prototype(key))
    return bad_input("unknown prototype key \"" + std::string(key) + "\"");
  // Only a notice: the dump still follows, and the notice goes to stderr so that the output holds
  // the tree alone.
  if (options.traces && !ui::is_debug())
    std::fprintf(stderr, "uiproto: traces are recorded only with UI_IS_DEBUG=1\n");
  std::fputs(ui::dump(ui::load_prototype(key), options).c_str(), stdout);
  return 0;
}

}  // namespace uiproto
