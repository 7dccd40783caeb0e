// libFuzzer target: any text through the expression compiler, for each use, and what compiles
// evaluated against a small document of every value kind. Only a CompileError may leave the
// compiler; evaluation never throws.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "runtime/data/data_tree.hpp"
#include "runtime/data/dependencies.hpp"
#include "runtime/expr/expr.hpp"
#include "runtime/values/enums/bindings.hpp"
#include "runtime/values/record.hpp"

namespace {

using namespace ui;

Value document() {
  Record item{{"ok", true},
              {"name", Value("Жук")},
              {"rarity", Value(Rarity.epic)},
              {"parts", list(1, -0.5, Value("t"), Value())}};
  return Value(Record{{"a", 1},
                      {"b", Value("{:+.2fn}")},
                      {"x", 1e300},
                      {"y", std::numeric_limits<double>::quiet_NaN()},
                      {"n", 3},
                      {"item", Value(std::move(item))},
                      {"list", list(Value("a"), 2, Value(list(3)))},
                      {"key", Value::tr_key("x")},
                      {"ref", Value::proto_ref("")},
                      {"text", Value("\xF0\x9F\x98")}});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the use, so that one corpus reaches every grammar.
  static constexpr ExprUse uses[] = {ExprUse::Value, ExprUse::Target, ExprUse::Path, ExprUse::Size};
  const ExprUse use = uses[data[0] % 4];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  ExprPtr e;
  try {
    e = compile(text, use);
  } catch (const CompileError&) {
    return 0;
  }
  static DataTree tree("fuzz", document());
  static Translations translations;
  if (!translations.find("x")) translations.set("x", "{:.1f} {}");
  NodeScope scope(tree.root());
  Diagnostics diagnostics;
  EvalEnv env;
  env.translations = &translations;
  env.diagnostics = &diagnostics;
  if (use == ExprUse::Size) env.parent_size = 100;
  DependencyIndex index;
  const BindingId id = index.add();
  auto rec = index.record(id);
  (void)evaluate(*e, scope, env, &rec);
  (void)evaluate_datum(*e, scope, env, &rec);
  (void)resolve_path(*e, scope, env, &rec);
  return 0;
}
