// The shop's bundles page on 8 categories of 6 bundles each, every bundle in the test bundle
// cell (the common bundle cell frame with a picture and a title), chosen by its category.
//
// BM_BundlesOpen opens the page in a fresh session, then its first frame and layout.
// BM_BundlesPriceFrame changes one bundle's price each run, then a frame and layout: the buy
// button's amount, shown or free, is all that follows (`evaluations` counts what such a frame
// evaluates). `per_control_ns` divides either by the page's controls.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/session_bench.hpp"
#include "client_ext/ui/lobby/shop/bundles.hpp"
#include "runtime/json/json.hpp"

namespace ui {
namespace {

constexpr int kCategories = 8;
constexpr int kBundles = 6;
constexpr const char* kFlowState = "ShopBundles";

void fill(Session& s) {
  for (const char* key : {"bundle_title", "category_title", "minus_20", "common_free", "HOT",
                          "top_badge", "gold_bonus"})
    s.data().set_translation(key, key);
  List categories;
  for (int c = 0; c < kCategories; ++c) {
    List bundles;
    for (int b = 0; b < kBundles; ++b) {
      const std::string id = "b" + std::to_string(c) + "_" + std::to_string(b);
      bundles.append(parse_json(R"({"id": ")" + id + R"(", "name": "1,000", "labels": ["hot"],
          "bonus": 0, "price": 100, "currency": "gold", "basePrice": 120, "baseCurrency": "gold",
          "view": {"title": "bundle_title", "picture": "/client_ext/sprites/shop/gold_pile.sprite",
                   "discount": "minus_20"}})",
                                "bundle"));
    }
    categories.append(Value(Record{{"key", "category_" + std::to_string(c)},
                                   {"label", ""},
                                   {"view", parse_json(R"({"title": "category_title",
                               "cell_prototype": {"$prototype": "tests.fixtures.bundle_cell"}})",
                                                       "view")},
                                   {"bundles", Value(std::move(bundles))}}));
  }
  s.set("view_models.bundles_view.syncInProgress", Value(false));
  s.set("view_models.bundles_view.categories", Value(std::move(categories)));
  s.set("view_models.bundles_selection_view.currentCategory", Value("category_0"));
}

void open_page(Session& s) {
  s.open(lobby::shop::BUNDLES_KEY, kFlowState);
  s.frame(0);
  s.scene().update();
}

void BM_BundlesOpen(benchmark::State& state) {
  bench::time_open(state, fill, kFlowState, open_page);
  Session s;
  bench::open_session(s, fill, kFlowState, open_page);
  bench::count_controls(state, s);
  state.counters["per_control_ns"] = benchmark::Counter(
      state.counters["controls"] / 1e9,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BundlesOpen)->Unit(benchmark::kMicrosecond);

void BM_BundlesPriceFrame(benchmark::State& state) {
  Session s;
  bench::open_session(s, fill, kFlowState, open_page);
  s.frame(1);
  s.frame(1);
  const std::string price = "view_models.bundles_view.categories.3.bundles.2.price";
  bench::time_counting_frames(state, s, price, 100);
  // What one such frame evaluates.
  const std::uint64_t before = s.runtime().evaluations();
  s.set(price, Value(7));
  s.frame(0);
  s.scene().update();
  state.counters["evaluations"] = static_cast<double>(s.runtime().evaluations() - before);
  state.counters["per_control_ns"] = benchmark::Counter(
      state.counters["controls"] / 1e9,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BundlesPriceFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ui
