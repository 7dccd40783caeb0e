// Incremental updates at the data layer: a frame re-evaluates only the bindings that read what
// changed, and a frame in which nothing changed costs the same with 10 or 10,000 bindings.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "runtime/data/data_tree.hpp"
#include "runtime/data/dependencies.hpp"
#include "runtime/expr/expr.hpp"
#include "runtime/values/record.hpp"

namespace ui::bench {
namespace {

// A model with one field per binding, each binding reading its own field.
struct Readers {
  DataTree model{"model"};
  NameScope scope;
  EvalEnv env;
  DependencyIndex index;
  std::vector<ExprPtr> exprs;
  std::size_t evaluations = 0;

  explicit Readers(int n) {
    Record fields;
    for (int i = 0; i < n; ++i) fields.set("f" + std::to_string(i), i);
    model.set(Path{}, Value(fields));
    scope.set("m", model.root());
    for (int i = 0; i < n; ++i) {
      const BindingId id = index.add();
      if (exprs.size() <= id) exprs.resize(id + 1);
      exprs[id] = compile("m.f" + std::to_string(i) + " * 2");
    }
    frame();
  }

  // One frame: evaluate what is dirty.
  void frame() {
    for (BindingId id : index.take_dirty()) {
      auto rec = index.record(id);
      benchmark::DoNotOptimize(evaluate(*exprs[id], scope, env, &rec));
      ++evaluations;
    }
  }
};

void BM_DataIdleFrame(benchmark::State& state) {
  Readers r(static_cast<int>(state.range(0)));
  const std::size_t before = r.evaluations;
  for (auto _ : state) r.frame();
  state.counters["evaluations"] = static_cast<double>(r.evaluations - before);
}
BENCHMARK(BM_DataIdleFrame)->Arg(10)->Arg(10000);

void BM_DataOneFieldChange(benchmark::State& state) {
  Readers r(10000);
  const std::size_t before = r.evaluations;
  double n = 0;
  for (auto _ : state) {
    r.model.set(Path{"f5000"}, Value(++n));
    r.frame();
  }
  state.counters["evaluations_per_change"] =
      static_cast<double>(r.evaluations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DataOneFieldChange);

}  // namespace
}  // namespace ui::bench
