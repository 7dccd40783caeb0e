#include "runtime/values/record.hpp"

namespace ui {

Record::Record(std::initializer_list<Entry> entries) {
  for (const Entry& e : entries) add(e);
}

const Value& Record::get(std::string_view key) const {
  static const Value absent;
  for (const auto& [k, v] : named_)
    if (k == key) return v;
  return absent;
}

bool Record::has(std::string_view key) const {
  for (const auto& [k, v] : named_)
    if (k == key) return true;
  return false;
}

void Record::set(std::string_view key, Value v) {
  if (v.is_absent()) return;
  for (auto& [k, old] : named_) {
    if (k == key) {
      old = std::move(v);
      return;
    }
  }
  named_.emplace_back(std::string(key), std::move(v));
}

void Record::append(Value v) {
  if (v.is_absent()) return;
  positional_.push_back(std::move(v));
}

void Record::add(const Entry& e) {
  if (e.named())
    set(e.key(), e.value());
  else
    append(e.value());
}

void Record::merge(const Record& r) {
  for (const auto& [k, v] : r.named_) set(k, v);
  for (const Value& v : r.positional_) append(v);
}

bool operator==(const Record& a, const Record& b) {
  if (a.positional_ != b.positional_ || a.named_.size() != b.named_.size()) return false;
  // Named entries compare as a set: insertion order is kept for reading, not for meaning.
  for (const auto& [k, v] : a.named_)
    if (!b.has(k) || !(b.get(k) == v)) return false;
  return true;
}

}  // namespace ui
