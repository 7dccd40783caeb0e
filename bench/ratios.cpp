#include "bench/ratios.hpp"

#include "bench/expr_cases.hpp"

namespace ui::bench {

std::vector<Ratio> ratios() {
  std::vector<Ratio> out;
  for (int i = 0; i < kEvalCaseCount; ++i) {
    const std::string arg = "/" + std::to_string(i);
    const std::string text = kEvalCases[i].ours;
    out.push_back({"eval vs Lua 5.4: " + text, "BM_Eval" + arg, "BM_LuaEval" + arg});
    out.push_back({"eval vs 30 ns target: " + text, "BM_Eval" + arg, "", 30});
    out.push_back({"eval with dependency recording vs without: " + text, "BM_EvalRecorded" + arg,
                   "BM_Eval" + arg});
  }
  out.push_back({"format(\"{:.0f}\", [x]) vs snprintf(\"%.0f\") into a text", "BM_Format",
                 "BM_SnprintfBaseline"});
  out.push_back({"format(\"{:.0f}\", [x]) vs 150 ns target", "BM_Format", "", 150});
  out.push_back({"compile 50 characters vs 2 us target", "BM_Compile50", "", 2000});
  out.push_back(
      {"idle frame: 10,000 bindings vs 10", "BM_DataIdleFrame/10000", "BM_DataIdleFrame/10"});
  out.push_back({"one field changed among 10,000 readers vs one binding evaluated",
                 "BM_DataOneFieldChange", "BM_EvalRecorded/1"});
  out.push_back(
      {"hit test of a 1,000-button screen vs 5 us target", "BM_InputHitTest1000", "", 5000});
  out.push_back({"frame with one pointer move, no data change, vs 20 us target",
                 "BM_InputMoveFrame", "", 20000});
  return out;
}

}  // namespace ui::bench
