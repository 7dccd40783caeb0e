// The benchmark program's operator new and delete: each block carries its size in front of it,
// so that a delete without a size still subtracts what its new added.
#include "bench/heap.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> live{0};

// Keeps the blocks aligned for every fundamental type.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* take(std::size_t n) {
  void* p = std::malloc(n + kHeader);
  if (!p) return nullptr;
  *static_cast<std::size_t*>(p) = n;
  live.fetch_add(n, std::memory_order_relaxed);
  return static_cast<char*>(p) + kHeader;
}

void give(void* p) {
  if (!p) return;
  char* block = static_cast<char*>(p) - kHeader;
  live.fetch_sub(*reinterpret_cast<std::size_t*>(block), std::memory_order_relaxed);
  std::free(block);
}

void* take_or_throw(std::size_t n) {
  if (void* p = take(n)) return p;
  throw std::bad_alloc();
}

}  // namespace

namespace ui::bench {

std::size_t live_heap_bytes() {
  return live.load(std::memory_order_relaxed);
}

}  // namespace ui::bench

void* operator new(std::size_t n) {
  return take_or_throw(n);
}
void* operator new[](std::size_t n) {
  return take_or_throw(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  return take(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  return take(n);
}
void operator delete(void* p) noexcept {
  give(p);
}
void operator delete[](void* p) noexcept {
  give(p);
}
void operator delete(void* p, std::size_t) noexcept {
  give(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  give(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  give(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  give(p);
}
