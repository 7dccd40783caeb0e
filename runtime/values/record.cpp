#include "runtime/values/record.hpp"

#include <unordered_map>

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

void Record::add_new(std::string key, Value v) {
  if (v.is_absent()) return;
  named_.emplace_back(std::move(key), std::move(v));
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
  // Named entries compare as a set: insertion order is kept for reading, not for meaning. In the
  // same order (the usual case) each pair is compared in place; otherwise large records are
  // looked up through an index, so that comparing costs n, not n squared.
  std::size_t i = 0;
  for (; i < a.named_.size() && a.named_[i].first == b.named_[i].first; ++i)
    if (!(a.named_[i].second == b.named_[i].second)) return false;
  if (i == a.named_.size()) return true;
  if (a.named_.size() - i <= 16) {
    for (std::size_t j = i; j < a.named_.size(); ++j)
      if (!(b.get(a.named_[j].first) == a.named_[j].second)) return false;
    return true;
  }
  std::unordered_map<std::string_view, const Value*> index;
  index.reserve(b.named_.size() - i);
  for (std::size_t j = i; j < b.named_.size(); ++j)
    index.emplace(b.named_[j].first, &b.named_[j].second);
  for (std::size_t j = i; j < a.named_.size(); ++j) {
    auto it = index.find(a.named_[j].first);
    if (it == index.end() || !(*it->second == a.named_[j].second)) return false;
  }
  return true;
}

}  // namespace ui
