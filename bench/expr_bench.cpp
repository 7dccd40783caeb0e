// The binding language's costs: evaluating compiled bindings (against Lua 5.4 evaluating the same
// expressions over equivalent tables, when it is installed), formatting, compiling.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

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

// The same data as the Lua tables below.
struct Data {
  DataTree hud{"hud",
               Value(Record{{"show_controls", true},
                            {"aim_button_visibility", Value(HudAimButtonVisibility.VISIBLE)}})};
  DataTree battle{"battle", Value(Record{{"player_is_alive", true}})};
  DataTree item{"item", Value(Record{{"armor", 30}, {"max_armor", 120}})};
  DataTree tutorial{"battle_tutorial", Value(Record{{"controls", Value(Record{{"aim", true}})}})};
  NameScope scope;
  EvalEnv env;
  Data() {
    scope.set("hud", hud.root())
        .set("battle", battle.root())
        .set("item", item.root())
        .set("battle_tutorial", tutorial.root())
        .set("open", Value(true))
        .set("x", Value(4.6));
  }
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

#ifdef UI_BENCH_LUA
void BM_LuaEval(benchmark::State& state) {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  const char* setup =
      "hud = {show_controls = true, aim_button_visibility = 1}\n"
      "battle = {player_is_alive = true}\n"
      "item = {armor = 30, max_armor = 120}\n"
      "battle_tutorial = {controls = {aim = true}}\n"
      "open = true\n"
      "HudAimButtonVisibility = {HIDDEN = 0, VISIBLE = 1}\n";
  if (luaL_dostring(L, setup) != LUA_OK) {
    state.SkipWithError(lua_tostring(L, -1));
    lua_close(L);
    return;
  }
  const std::string chunk = std::string("return ") + kEvalCases[state.range(0)].lua;
  if (luaL_loadstring(L, chunk.c_str()) != LUA_OK) {
    state.SkipWithError(lua_tostring(L, -1));
    lua_close(L);
    return;
  }
  const int ref = luaL_ref(L, LUA_REGISTRYINDEX);
  for (auto _ : state) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
    lua_call(L, 0, 1);
    const double r = lua_isboolean(L, -1) ? lua_toboolean(L, -1) : lua_tonumber(L, -1);
    benchmark::DoNotOptimize(r);
    lua_pop(L, 1);
  }
  luaL_unref(L, LUA_REGISTRYINDEX, ref);
  lua_close(L);
}
BENCHMARK(BM_LuaEval)->DenseRange(0, kEvalCaseCount - 1);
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

// The C library's formatting of the same number into a shared text value, as a yardstick.
void BM_SnprintfBaseline(benchmark::State& state) {
  double x = 4.6;
  benchmark::DoNotOptimize(x);
  for (auto _ : state) {
    char buf[32];
    const int n = std::snprintf(buf, sizeof buf, "%.0f", x);
    Value v(std::string_view(buf, static_cast<std::size_t>(n)));
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_SnprintfBaseline);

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
