// What a binding expression steps through: a plain value, or a live piece of client data.
//
// Data that lives in the client (a view model's tree, a world's entity group, a component a
// control exposes) is reached through a DataView so that reads see the current state and can be
// recorded for dependency tracking. A Datum holds either a Value or a view; views are owned by
// the client's data and outlive any evaluation that reaches them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/values/value.hpp"

namespace ui {

class DataView;
class DataNode;

// Receives the data reads of one evaluation: the node reached, and the name of a child that was
// looked for under it and missing (or the size marker for a length test).
class ReadRecorder {
 public:
  virtual ~ReadRecorder() = default;
  virtual void read(const DataNode& node, std::string_view tail = {}) = 0;
};

// The tail that stands for "how many children", so that a length test is not disturbed by
// changes inside the elements.
inline constexpr std::string_view kSizeSegment = "#size";

struct Datum {
  Value value;                     // when view is null
  const DataView* view = nullptr;  // live data, not owned

  Datum() = default;
  Datum(Value v) : value(std::move(v)) {}
  explicit Datum(const DataView& v) : view(&v) {}
  bool is_view() const { return view != nullptr; }
};

class DataView {
 public:
  virtual ~DataView() = default;

  // The named member, or an absent datum. Records what it read.
  virtual Datum member(std::string_view name, ReadRecorder* rec) const = 0;
  // The element at a key (0-based position or map key). A fault (a key of the wrong kind, a
  // position outside a non-empty list) is written to `fault` and yields absent.
  virtual Datum element(const Value& key, ReadRecorder* rec, std::string& fault) const = 0;
  // The whole thing as a plain value (records and lists copied). Records a read of all of it.
  virtual Value snapshot(ReadRecorder* rec) const = 0;
  // True when the view holds elements by position.
  virtual bool is_list() const = 0;
  // Walks the elements with their keys (position or map key), for repeaters.
  virtual void each(const std::function<void(const Value& key, const Datum& item)>& fn,
                    ReadRecorder* rec) const = 0;
  // Records that the evaluation depended on the whole view (a truth test, an identity).
  virtual void touch(ReadRecorder* rec) const = 0;

  // The fast form of `member` for views that store their members: sets `view` to a container
  // member or `value` to a stored leaf (both null: missing) and returns true, recording as
  // `member` does. Returns false when the member must be computed; callers then use `member`.
  virtual bool peek_member(std::string_view name, ReadRecorder* rec, const DataView*& view,
                           const Value*& value) const {
    (void)name, (void)rec, (void)view, (void)value;
    return false;
  }
};

// Plain value of a datum; a view is snapshotted.
inline Value to_value(const Datum& d, ReadRecorder* rec) {
  return d.view ? d.view->snapshot(rec) : d.value;
}

}  // namespace ui
