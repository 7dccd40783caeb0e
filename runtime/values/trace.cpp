/*
 * Keeps a per-thread stack of builder call sites and copies it into a node's trace on request. The
 * debug flag is latched on first use, so the pushes and pops of a scope stay paired.
 */
#include "runtime/values/trace.hpp"

#include <cstdlib>
#include <cstring>

namespace ui {

bool is_debug() {
  static const bool flag = [] {
    const char* v = std::getenv("UI_IS_DEBUG");
    return v != nullptr && std::strcmp(v, "1") == 0;
  }();
  return flag;
}

// The result points into `file`, so it lives only as long as that string does.
const char* repo_relative(const char* file) {
#ifdef UI_SOURCE_ROOT
  constexpr const char* root = UI_SOURCE_ROOT;
  const std::size_t n = std::strlen(root);
  if (std::strncmp(file, root, n) == 0) return file + n;
#endif
  // A build that names its sources relative to its own folder ("../src/x.cpp") names them from
  // the root the same way.
  while (std::strncmp(file, "../", 3) == 0) file += 3;
  return file;
}

namespace {
thread_local Trace frames;  // outermost first
}

void TraceScope::push(const Site& site) {
  frames.push_back(TraceFrame{repo_relative(site.file_name()), site.line()});
}
void TraceScope::pop() {
  frames.pop_back();
}

Trace capture_trace(const Site& site) {
  if (!is_debug()) return {};
  Trace t;
  t.reserve(frames.size() + 1);
  t.push_back(TraceFrame{repo_relative(site.file_name()), site.line()});
  // Frames are stored outermost first, so walking backwards puts the nearest builder right after
  // the node's own site.
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) t.push_back(*it);
  return t;
}

// Two frames read as a.cpp:3 <- b.cpp:9; an empty trace gives an empty string.
std::string format_trace(std::span<const TraceFrame> trace) {
  std::string s;
  for (const TraceFrame& f : trace) {
    if (!s.empty()) s += " <- ";
    s += f.file;
    s += ':';
    s += std::to_string(f.line);
  }
  return s;
}

}  // namespace ui
