// uiproto expr [--check] [--data FILE.json] [--use value|target|path|size]
//
// Reads one binding expression per line from standard input. With --check, prints each line that
// does not compile (its number and the error) and exits 1 if any failed. Otherwise evaluates each
// line against the data file's top-level names (none without --data) and prints one JSON result a
// line, null for absent; compile errors and evaluation diagnostics go to stderr, and any of them
// makes the exit status 1.
#include <cstdio>
#include <iostream>
#include <string>

#include "runtime/data/data_tree.hpp"
#include "runtime/expr/expr.hpp"
#include "runtime/json/json.hpp"
#include "runtime/values/utf8.hpp"
#include "tools/uiproto/commands.hpp"

namespace uiproto {

namespace {

bool parse_use(std::string_view s, ui::ExprUse& use) {
  if (s == "value")
    use = ui::ExprUse::Value;
  else if (s == "target")
    use = ui::ExprUse::Target;
  else if (s == "path")
    use = ui::ExprUse::Path;
  else if (s == "size")
    use = ui::ExprUse::Size;
  else
    return false;
  return true;
}

}  // namespace

int cmd_expr(Args args) {
  bool check = false;
  std::string data_file;
  ui::ExprUse use = ui::ExprUse::Value;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    if (a == "--check") {
      check = true;
    } else if (a == "--data" || a == "--use") {
      if (i + 1 >= args.size()) return bad_input(std::string(a) + " needs a value");
      const std::string_view v = args[++i];
      if (a == "--data")
        data_file = std::string(v);
      else if (!parse_use(v, use))
        return bad_input("unknown use \"" + std::string(v) + "\" (value, target, path or size)");
    } else {
      return bad_input("expr: unknown argument \"" + std::string(a) +
                       "\" (usage: expr [--check] [--data FILE.json] [--use USE])");
    }
  }

  ui::Value doc = ui::Value(ui::Record{});
  if (!data_file.empty()) {
    try {
      doc = ui::load_json_file(data_file);
    } catch (const ui::JsonError& e) {
      return bad_input(e.what());
    }
    if (!doc.is_record() || !doc.record().positional().empty())
      return bad_input(data_file +
                       ": the data must be a JSON object whose members are the names in scope");
  }
  ui::DataTree data("data", doc);
  ui::NodeScope scope(data.root());
  ui::Diagnostics diagnostics;
  ui::EvalEnv env;
  env.diagnostics = &diagnostics;
  ui::ExprCache cache;

  const bool evaluate = !check || !data_file.empty();
  bool failed = false;
  std::string line;
  for (std::size_t number = 1; std::getline(std::cin, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() && !evaluate) continue;
    ui::ExprPtr e;
    try {
      e = cache.get(line, use);
    } catch (const ui::CompileError& err) {
      failed = true;
      std::fprintf(check ? stdout : stderr, "line %zu: %s\n", number,
                   ui::valid_utf8(err.what()).c_str());
      if (evaluate) std::fputs("null\n", stdout);
      continue;
    }
    if (!evaluate) continue;
    const std::size_t before = diagnostics.size();
    const ui::Value v = ui::evaluate(*e, scope, env);
    std::fputs((ui::to_json(v) + "\n").c_str(), stdout);
    const auto all = diagnostics.all();
    for (std::size_t k = before; k < all.size(); ++k) {
      failed = true;
      std::fprintf(stderr, "line %zu: %s: %s\n", number, ui::valid_utf8(all[k].source).c_str(),
                   ui::valid_utf8(all[k].message).c_str());
    }
  }
  return failed ? 1 : 0;
}

}  // namespace uiproto
