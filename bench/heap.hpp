// What this program holds on the heap right now, counted by its own operator new and delete, so
// that a benchmark can say what a live control costs in bytes.
#pragma once

#include <cstddef>

namespace ui::bench {

// Bytes asked for and not yet given back (what the allocator adds around them is left out).
std::size_t live_heap_bytes();

}  // namespace ui::bench
