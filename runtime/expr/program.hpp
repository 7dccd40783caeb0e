// The compact form of a compiled expression (private to runtime/expr).
//
// A flat array of instructions; operands are indices into the same array, the constant pool,
// the name pool, the argument list pool or the pattern pool. Instruction 0 is never the root
// unless the expression is a single instruction; `root` says which one is.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/data/datum.hpp"
#include "runtime/expr/format.hpp"
#include "runtime/values/value.hpp"

namespace ui {
class DataTree;
}  // namespace ui

namespace ui::expr_detail {

enum class Op : std::uint8_t {
  Const,      // consts[a]
  Path,       // scope name names[a], then members names[b .. b+c)
  Members,    // code[a], then members names[b .. b+c)
  Index,      // code[a] [ code[b] ]
  Call,       // built-in fn, arguments args[a .. a+b); format pattern patterns[c-1] when c > 0
  CallValue,  // code[a] ( args[b .. b+c) )
  Not,
  Neg,
  And,
  Or,
  Eq,
  Ne,
  Lt,
  Le,
  Gt,
  Ge,
  Add,
  Sub,
  Mul,
  Div,
  Mod,
  If,      // if code[a] then code[b] else code[c]
  List,    // args[a .. a+b)
  Record,  // values args[a .. a+b), keys names[c .. c+b)
  Ref,     // @names[a]
};

enum class Fn : std::uint8_t {
  Truthy,
  Falsy,
  Present,
  Tr,
  Format,
  FormatTr,
  Int,
  Floor,
  Ceil,
  Clamp,
  Min,
  Max,
  Abs,
  Truncate,
  InternedName,
  Parent,
  Prototype,
};

struct Instr {
  Instr(Op o, Fn f, std::uint32_t a_, std::uint32_t b_, std::uint32_t c_, std::uint32_t p)
      : op(o), fn(f), a(a_), b(b_), c(c_), pos(p) {}
  Op op;
  Fn fn = Fn::Truthy;
  // A path's place among `Program::paths` (below kPlannedEnds), where a planned binding finds
  // the node it ends on; in what would be padding.
  std::uint16_t path = 0;
  std::uint32_t a = 0, b = 0, c = 0;
  std::uint32_t pos = 0;  // byte offset in the text, for messages
};
static_assert(sizeof(Instr) == 20);

// The end of a path walk through a tree, kept per path instruction. Valid while the name scope
// and the tree still carry the stamps it was found under. Evaluations of one expression may run
// on several threads, so it is a sequence lock: odd `seq` while written, and a reader that sees
// `seq` change meanwhile ignores what it read.
struct PathMemo {
  std::atomic<std::uint64_t> seq{0};
  std::atomic<std::uint64_t> scope_stamp{0};
  std::atomic<const DataTree*> tree{nullptr};  // the root's, alive while the scope holds it
  std::atomic<std::uint64_t> tree_stamp{0};
  std::atomic<const DataNode*> end{nullptr};
};

struct Program {
  std::vector<Instr> code;
  std::vector<Value> consts;
  std::vector<std::string> names;
  std::vector<HashedName> hashed;  // of names, made once the program is complete
  std::vector<std::uint32_t> args;
  std::vector<FormatPattern> patterns;
  std::uint32_t root = 0;
  // One per instruction (only those of paths are used); made once the program is complete.
  std::unique_ptr<PathMemo[]> memos;
  // Set when every read an evaluation can make is the end of one of the path instructions
  // reachable from the root (`paths`, in order): no index, member of a computed value, call of
  // a value, translation or walk of a list's elements. Which of them an evaluation reads
  // depends on the branches it takes; what each reads depends only on where its names and
  // members lead, never on the values found there.
  bool reads_only_paths = false;
  std::vector<std::uint32_t> paths;
  // Paths beyond this many have no place of their own (`Instr::path`), so a program with more
  // is never evaluated from a plan's ends.
  static constexpr std::size_t kPlannedEnds = 1u << 16;
};

struct FunctionInfo {
  const char* name;
  Fn fn;
  int min_args;
  int max_args;  // -1: any number
};

// The built-in functions, by name; null for an unknown name.
const FunctionInfo* find_function(std::string_view name);
std::string function_names();

}  // namespace ui::expr_detail
