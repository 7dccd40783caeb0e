// The commands of `uiproto`. Each takes its arguments after the command word and returns the
// process exit status: 0 done, 1 the command ran and found a fault, 2 bad input (one line on
// stderr saying what was wrong).
#pragma once

#include <span>
#include <string_view>

namespace uiproto {

using Args = std::span<const std::string_view>;

struct Command {
  std::string_view name;
  std::string_view usage;
  int (*run)(Args args);
};

std::span<const Command> commands();

// Writes "uiproto: <message>" to stderr and returns 2.
int bad_input(std::string_view message);

int cmd_list(Args args);
int cmd_dump(Args args);
int cmd_expr(Args args);
int cmd_run(Args args);
int cmd_render(Args args);

}  // namespace uiproto
