// The binding language's costs: evaluating compiled bindings (against Lua 5.4 evaluating the same
// expressions over equivalent tables, when it is installed), formatting, compiling.
//
// BM_Eval repeats an evaluation over unchanged data, where every path's walk is remembered.
// BM_EvalAfterChange is what a live binding costs in the runtime: a leaf it reads is written, the
// dependency index marks it dirty, and it is evaluated again with the index told what it reads
// (`evaluate_binding`, as `UiRuntime::settle` does); BM_LuaEvalAfterChange writes the same field
// of the Lua tables from C and evaluates the expression again. BM_ChangeAlone is the write and the
// dirty mark without the evaluation, so that the difference is the re-evaluation itself.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "bench/expr_cases.hpp"
#include "runtime/data/data_tree.hpp"
#include "runtime/data/dependencies.hpp"
#include "runtime/expr/expr.hpp"
#include "runtime/values/enums/bindings.hpp"
#include "runtime/values/record.hpp"

#ifdef UI_BENCH_LUA
#include <lua.hpp>
#endif

namespace ui::bench {
namespace {

// The tables that both kinds of data below name in their scope.
struct Trees {
  DataTree hud{"hud",
               Value(Record{{"show_controls", true},
                            {"aim_button_visibility", Value(HudAimButtonVisibility.VISIBLE)}})};
  DataTree battle{"battle", Value(Record{{"player_is_alive", true}})};
  DataTree item{"item", Value(Record{{"armor", 30}, {"max_armor", 120}})};
  DataTree tutorial{"battle_tutorial", Value(Record{{"controls", Value(Record{{"aim", true}})}})};

  NameScope& name_in(NameScope& scope) {
    return scope.set("hud", hud.root())
        .set("battle", battle.root())
        .set("item", item.root())
        .set("battle_tutorial", tutorial.root());
  }
};

// The same data as the Lua tables below.
struct Data : Trees {
  NameScope scope;
  EvalEnv env;
  Data() { name_in(scope).set("open", Value(true)).set("x", Value(4.6)); }
};

void BM_Eval(benchmark::State& state) {
  Data d;
  const ExprPtr e = compile(kEvalCases[state.range(0)].ours);
  for (auto _ : state) {
    Value v = evaluate(*e, d.scope, d.env);
    benchmark::DoNotOptimize(v);
  }
  state.SetLabel(kEvalCases[state.range(0)].ours);
}
BENCHMARK(BM_Eval)->DenseRange(0, kEvalCaseCount - 1);

// As the runtime does it: every evaluation records its reads into the dependency index.
void BM_EvalRecorded(benchmark::State& state) {
  Data d;
  const ExprPtr e = compile(kEvalCases[state.range(0)].ours);
  DependencyIndex index;
  const BindingId id = index.add();
  for (auto _ : state) {
    auto rec = index.record(id);
    Value v = evaluate(*e, d.scope, d.env, &rec);
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_EvalRecorded)->DenseRange(0, kEvalCaseCount - 1);

// The same data, with `open` and `x` as members of a data tree (a data context's values) rather
// than values held by the scope, so that each case can change what it reads.
struct LiveData : Trees {
  DataTree context{"context", Value(Record{{"open", true}, {"x", 4.6}})};
  NodeScope members{context.root()};
  NameScope scope{&members};
  EvalEnv env;
  DataTree* tree = nullptr;
  Path path;
  Value values[2];

  explicit LiveData(std::string_view change) {
    name_in(scope);
    Path p = parse_path(change);
    for (DataTree* t : {&hud, &battle, &item, &tutorial})
      if (t->name() == p.front()) tree = t;
    if (tree)
      p.erase(p.begin());
    else
      tree = &context;
    path = p;
    const Value now = tree->get(join_path(path));
    values[0] = now.is_flag() ? Value(!now.flag()) : Value(now.number() + 1);
    values[1] = now;
  }
};

void BM_EvalAfterChange(benchmark::State& state) {
  LiveData d(kEvalCases[state.range(0)].change);
  const ExprPtr e = compile(kEvalCases[state.range(0)].ours);
  DependencyIndex index;
  const BindingId id = index.add();
  std::size_t evaluations = 0;
  std::size_t n = 0;
  std::vector<BindingId> dirty_now;  // kept from frame to frame, as `UiRuntime::settle` keeps it
  for (auto _ : state) {
    d.tree->set(d.path, d.values[n++ & 1]);
    index.take_dirty(dirty_now);
    for (BindingId dirty : dirty_now) {
      Value v = evaluate_binding(*e, d.scope, d.env, index, dirty);
      benchmark::DoNotOptimize(v);
      ++evaluations;
    }
  }
  (void)id;
  state.counters["evaluations_per_change"] =
      static_cast<double>(evaluations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EvalAfterChange)->DenseRange(0, kEvalCaseCount - 1);

void BM_ChangeAlone(benchmark::State& state) {
  LiveData d(kEvalCases[state.range(0)].change);
  const ExprPtr e = compile(kEvalCases[state.range(0)].ours);
  DependencyIndex index;
  const BindingId id = index.add();
  evaluate_binding(*e, d.scope, d.env, index, id);
  std::size_t n = 0;
  std::vector<BindingId> dirty_now;
  for (auto _ : state) {
    d.tree->set(d.path, d.values[n++ & 1]);
    // Marked again by the next write: the binding stays subscribed without being evaluated.
    index.take_dirty(dirty_now);
    benchmark::DoNotOptimize(dirty_now.data());
  }
}
BENCHMARK(BM_ChangeAlone)->DenseRange(0, kEvalCaseCount - 1);

#ifdef UI_BENCH_LUA
// A Lua state with the benchmark's tables and a chunk compiled from `code`, kept in the registry.
class Lua {
 public:
  Lua(benchmark::State& state, const std::string& code) : L_(luaL_newstate()) {
    luaL_openlibs(L_);
    const char* setup =
        "hud = {show_controls = true, aim_button_visibility = 1}\n"
        "battle = {player_is_alive = true}\n"
        "item = {armor = 30, max_armor = 120}\n"
        "battle_tutorial = {controls = {aim = true}}\n"
        "open = true\n"
        "x = 4.6\n"
        "HudAimButtonVisibility = {HIDDEN = 0, VISIBLE = 1}\n";
    if (luaL_dostring(L_, setup) != LUA_OK || luaL_loadstring(L_, code.c_str()) != LUA_OK) {
      state.SkipWithError(lua_tostring(L_, -1));
      return;
    }
    ref_ = luaL_ref(L_, LUA_REGISTRYINDEX);
  }
  ~Lua() { lua_close(L_); }
  bool ok() const { return ref_ != LUA_NOREF; }
  lua_State* state() const { return L_; }
  // Runs the chunk, leaving its one result on the stack.
  void run() const {
    lua_rawgeti(L_, LUA_REGISTRYINDEX, ref_);
    lua_call(L_, 0, 1);
  }
  // Runs the chunk and takes its flag or number result off the stack, as a binding's value is
  // read.
  double run_value() const {
    run();
    const double r = lua_isboolean(L_, -1) ? lua_toboolean(L_, -1) : lua_tonumber(L_, -1);
    lua_pop(L_, 1);
    return r;
  }

 private:
  lua_State* L_;
  int ref_ = LUA_NOREF;
};

void BM_LuaEval(benchmark::State& state) {
  Lua lua(state, std::string("return ") + kEvalCases[state.range(0)].lua);
  if (!lua.ok()) return;
  for (auto _ : state) benchmark::DoNotOptimize(lua.run_value());
}
BENCHMARK(BM_LuaEval)->DenseRange(0, kEvalCaseCount - 1);

// The same field written from C between evaluations, through the tables on the way to it.
void BM_LuaEvalAfterChange(benchmark::State& state) {
  Lua lua(state, std::string("return ") + kEvalCases[state.range(0)].lua);
  if (!lua.ok()) return;
  lua_State* L = lua.state();
  const Path path = parse_path(kEvalCases[state.range(0)].change);
  lua_pushglobaltable(L);
  for (std::size_t k = 0; k + 1 < path.size(); ++k) {
    lua_getfield(L, -1, path[k].c_str());
    lua_remove(L, -2);
  }
  const int table = lua_gettop(L);
  const char* field = path.back().c_str();
  lua_getfield(L, table, field);
  const bool flag = lua_isboolean(L, -1);
  const double number = lua_tonumber(L, -1);
  lua_pop(L, 1);
  std::size_t n = 0;
  for (auto _ : state) {
    const bool odd = (n++ & 1) == 0;
    if (flag)
      lua_pushboolean(L, odd ? 0 : 1);
    else
      lua_pushnumber(L, odd ? number + 1 : number);
    lua_setfield(L, table, field);
    benchmark::DoNotOptimize(lua.run_value());
  }
}
BENCHMARK(BM_LuaEvalAfterChange)->DenseRange(0, kEvalCaseCount - 1);

// Lua's own formatting of the same number, called from a compiled chunk, as our `format` is.
void BM_LuaFormat(benchmark::State& state) {
  Lua lua(state, "return string.format('%.0f', x)");
  if (!lua.ok()) return;
  lua_State* L = lua.state();
  for (auto _ : state) {
    lua.run();
    benchmark::DoNotOptimize(lua_tostring(L, -1));
    lua_pop(L, 1);
  }
}
BENCHMARK(BM_LuaFormat);
#else
const bool lua_note = [] {
  std::fprintf(stderr,
               "Lua 5.4 (liblua5.4-dev) is not installed: the comparison with Lua is skipped\n");
  return true;
}();
#endif

void BM_Format(benchmark::State& state) {
  Data d;
  const ExprPtr e = compile("format(\"{:.0f}\", [x])");
  for (auto _ : state) {
    Value v = evaluate(*e, d.scope, d.env);
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_Format);

void BM_Compile50(benchmark::State& state) {
  const std::string text = kCompileText;
  for (auto _ : state) {
    ExprPtr e = compile(text);
    benchmark::DoNotOptimize(e);
  }
  state.SetLabel(std::to_string(text.size()) + " characters");
}
BENCHMARK(BM_Compile50);

void BM_CacheHit(benchmark::State& state) {
  ExprCache cache;
  cache.get(kCompileText);
  for (auto _ : state) {
    ExprPtr e = cache.get(kCompileText);
    benchmark::DoNotOptimize(e);
  }
}
BENCHMARK(BM_CacheHit);

}  // namespace
}  // namespace ui::bench
