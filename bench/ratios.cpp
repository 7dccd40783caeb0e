/*
 * Builds the fixed, ordered table of comparisons that main walks after the run, at most one
 * printed line per entry. Entries refer to benchmarks by text alone, so a name must match the
 * registered run name exactly, arguments and any `/iterations:1` suffix included; a mismatch still
 * compiles and the line just goes missing. An empty baseline selects the target, which is written
 * in the unit of the measured figure: ns for times, the counter's own unit for counters.
 */
#include "bench/ratios.hpp"

#include "bench/control_count.hpp"
#include "bench/expr_cases.hpp"

namespace ui::bench {

namespace {

// Figures of Qt Quick 6 recorded by hand on the development machine (see README.md): controls
// instantiated per second and bytes per live control.
constexpr double kQtOneBindingPerSecond = 168e3;
// Turned into ns per control where used: 1e9 / 39e3 is about 25,641 ns, and 1e9 / 168e3 about
// 5,952 ns.
constexpr double kQtTwoStatesPerSecond = 39e3;
constexpr double kQtPlainBytes = 1021, kQtOneBindingBytes = 1823, kQtTwoStatesBytes = 8677;
// Divides a run's time into time per control. The `bytes_per_control` entries leave `per` at 1,
// their counter being per control already.
constexpr double kControls = kInstanceScreenControls;

}  // namespace

std::vector<Ratio> ratios() {
  std::vector<Ratio> out;
  // The index doubles as the benchmark argument: case 1 is read from `BM_Eval/1` and labelled with
  // the text of `kEvalCases[1]`, so the benchmarks must number the cases in the same order.
  for (int i = 0; i < kEvalCaseCount; ++i) {
    const std::string arg = "/" + std::to_string(i);
    const std::string text = kEvalCases[i].ours;
    out.push_back({"eval vs Lua 5.4: " + text, "BM_Eval" + arg, "BM_LuaEval" + arg});
    out.push_back({"eval with dependency recording vs without: " + text, "BM_EvalRecorded" + arg,
                   "BM_Eval" + arg});
    out.push_back({"after a change, recorded, vs Lua after the same change: " + text,
                   "BM_EvalAfterChange" + arg, "BM_LuaEvalAfterChange" + arg});
    // The change's own cost comes off first: 300 ns after a change less 120 ns for the change
    // alone leaves 180 ns against Lua's eval. The 0 is an unused target, passed only to reach
    // `minus`.
    out.push_back({"re-evaluation alone (after change less change alone) vs Lua eval: " + text,
                   "BM_EvalAfterChange" + arg, "BM_LuaEval" + arg, 0, "BM_ChangeAlone" + arg});
  }
  out.push_back(
      {"format(\"{:.0f}\", [x]) vs Lua string.format(\"%.0f\", x)", "BM_Format", "BM_LuaFormat"});
  out.push_back({"format(\"{:.0f}\", [x]) vs 150 ns target", "BM_Format", "", 150});
  out.push_back({"compile 50 characters vs 2 us target", "BM_Compile50", "", 2000});
  // Whole frames are compared, with no `per`: 1 means the idle cost does not depend on the number
  // of bindings, while linear growth would show about 1000.
  out.push_back({"data layer idle frame: 10,000 bindings vs 10", "BM_DataIdleFrame/10000",
                 "BM_DataIdleFrame/10"});
  // Tied to case 1 by position, so reordering `kEvalCases` changes this baseline.
  out.push_back({"one field changed among 10,000 readers vs one binding evaluated after a change",
                 "BM_DataOneFieldChange", "BM_EvalAfterChange/1"});
  out.push_back(
      {"runtime idle frame: 10,000 bindings vs 100", "BM_IdleFrame/10000", "BM_IdleFrame/100"});

  // Instantiation: ns per control against Qt Quick's, and the binding's own share.
  out.push_back({"instantiate a control with one binding vs Qt Quick 6 (168k/s)",
                 "BM_Instantiate/1", "", 1e9 / kQtOneBindingPerSecond, "", kControls});
  out.push_back({"instantiate a control with two states vs Qt Quick 6 (39k/s)", "BM_Instantiate/2",
                 "", 1e9 / kQtTwoStatesPerSecond, "", kControls});
  // The plain run is subtracted before the division, so what both runs share cancels out and only
  // the binding's cost is spread over the controls.
  out.push_back({"instantiate: one binding's own cost vs 100 ns target", "BM_Instantiate/1", "",
                 100, "BM_Instantiate/0", kControls});
  out.push_back({"bytes per live control, plain vs 200 target",
                 "BM_Instantiate/0:bytes_per_control", "", 200});
  out.push_back({"bytes per live control, plain vs Qt Quick 6 (1,021)",
                 "BM_Instantiate/0:bytes_per_control", "", kQtPlainBytes});
  out.push_back({"bytes per live control, one binding vs Qt Quick 6 (1,823)",
                 "BM_Instantiate/1:bytes_per_control", "", kQtOneBindingBytes});
  out.push_back({"bytes per live control, two states vs Qt Quick 6 (8,677)",
                 "BM_Instantiate/2:bytes_per_control", "", kQtTwoStatesBytes});
  // Both counters are per control, so their difference needs no division.
  out.push_back({"bytes of one binding vs 100 target", "BM_Instantiate/1:bytes_per_control", "",
                 100, "BM_Instantiate/0:bytes_per_control"});

  // Frames and input.
  out.push_back(
      {"hit test of a 1,000-button screen vs 5 us target", "BM_InputHitTest1000", "", 5000});
  out.push_back({"hit test after one of 1,000 buttons moved (less the move) vs 10 us target",
                 "BM_HitTestAfterMove", "", 10000, "BM_MoveAlone"});
  out.push_back({"frame with one pointer move, no data change, vs 20 us target",
                 "BM_InputMoveFrame", "", 20000});
  out.push_back({"idle frame (step, layout, hit test) vs 1 us target", "BM_FrameIdle", "", 1000});
  out.push_back({"frame after one change, per control, vs 100 us / 1,000 controls",
                 "BM_FrameOneChange:per_control_ns", "", 100});
  out.push_back({"opening wait_battle (open, first layout) vs 200 us target", "BM_OpenWaitBattle",
                 "", 200000});

  // Repeaters at scale.
  for (const char* n : {"1000", "10000", "100000"})
    out.push_back({std::string("repeater of ") + n + " elements: us per cell vs 10 us target",
                   std::string("BM_RepeaterOpen/") + n + "/iterations:1:us_per_cell", "", 10});
  // Every size: the tables that grow with the list have more spare room at some sizes than at
  // others.
  for (const char* n : {"1000", "10000", "100000"})
    out.push_back({std::string("repeater of ") + n + " elements: bytes per cell vs 4 KB target",
                   std::string("BM_RepeaterOpen/") + n + "/iterations:1:bytes_per_cell", "", 4096});
  // The suffix is in the name because this benchmark is registered with a fixed iteration count;
  // changing that count there means changing it here.
  out.push_back({"show of a 100,000-element repeater vs 1 s target",
                 "BM_RepeaterShow/100000/iterations:1", "", 1e9});

  // Off-screen placeholders: the selection dialog over 200 modes, three of them in view.
  out.push_back(
      {"selection dialog of 200 modes on a narrow screen: placeholders vs every cell made",
       "BM_SelectionOpenPlaceholders", "BM_SelectionOpenAllCells"});

  // A whole screen of cells: the shop's bundles page, 48 bundle cells.
  out.push_back({"bundles page of 48 bundle cells: open, per control, vs 2 us target",
                 "BM_BundlesOpen:per_control_ns", "", 2000});
  out.push_back({"bundles page: frame after one changed price, per control, vs 100 ns",
                 "BM_BundlesPriceFrame:per_control_ns", "", 100});

  // Hostile sizes: the large run per item against the small run (1 grows linearly).
  out.push_back({"read an object of 80,000 keys vs 10,000, per key", "BM_ReadObjectKeys/80000",
                 "BM_ReadObjectKeys/10000", 0, "", 8});
  // `per` is 80,000 / 10,000 = 8: eight times the time gives 1, while quadratic growth, 64 times
  // the time, gives 8.
  out.push_back({"a view model of 80,000 keys vs 10,000, per key", "BM_ViewModelKeys/80000",
                 "BM_ViewModelKeys/10000", 0, "", 8});
  out.push_back({"measure one word of 32,000 characters vs 4,000, per character",
                 "BM_MeasureWord/32000/1", "BM_MeasureWord/4000/1", 0, "", 8});
  out.push_back({"measure one word of 32,000 characters vs spaced words of as many",
                 "BM_MeasureWord/32000/1", "BM_MeasureWord/32000/0"});
  out.push_back({"inject the lobby into itself 1,000 times vs 125, per injection",
                 "BM_InjectNested/1000/iterations:1", "BM_InjectNested/125/iterations:1", 0, "",
                 8});
  out.push_back({"inject the desktop HUD 400 times vs 50, per injection",
                 "BM_InjectHud/400/iterations:1", "BM_InjectHud/50/iterations:1", 0, "", 8});
  // Holds the same large run to an absolute limit, 3e9 ns being 3 s, since the per-injection ratio
  // stays near 1 even when both sizes are equally slow.
  out.push_back({"inject the lobby into itself 1,000 times vs 3 s target",
                 "BM_InjectNested/1000/iterations:1", "", 3e9});
  return out;
}

}  // namespace ui::bench
