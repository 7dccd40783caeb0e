#include "runtime/client/transforms.hpp"

#include <cmath>
#include <optional>

#include "runtime/values/dump.hpp"
#include "runtime/values/record.hpp"

namespace ui {

namespace {

Datum member_of(const Datum& d, std::string_view name, ReadRecorder* rec) {
  if (d.view) return d.view->member(name, rec);
  return Datum(d.value.get(name));
}

// The number at a position of a list, whether a plain list or a list of live data.
std::optional<double> number_at(const Datum& list, std::size_t i, ReadRecorder* rec) {
  Value v;
  if (list.view) {
    std::string fault;
    const Datum e = list.view->element(Value(static_cast<double>(i)), rec, fault);
    v = to_value(e, rec);
  } else if (list.value.is_record() && i < list.value.record().positional().size()) {
    v = list.value.record().positional()[i];
  }
  if (!v.is_number() || !std::isfinite(v.number())) return std::nullopt;
  return v.number();
}

std::size_t length_of(const Datum& list, ReadRecorder* rec) {
  if (list.view) {
    if (!list.view->is_list()) return 0;
    const Value n = to_value(list.view->member("length", rec), rec);
    return n.is_number() ? static_cast<std::size_t>(n.number()) : 0;
  }
  if (!list.value.is_record() || !list.value.record().named().empty()) return 0;
  return list.value.record().positional().size();
}

TransformRead bad(std::string fault) {
  TransformRead r;
  r.status = TransformRead::Status::Bad;
  r.fault = std::move(fault);
  return r;
}

bool is_map(const Datum& d) {
  if (d.view) return !d.view->is_list();
  return d.value.is_record() && d.value.record().positional().empty();
}

TransformRead read_value(const Datum& d, ReadRecorder* rec) {
  if (!is_map(d))
    return bad("a transform is {\"position\": [x, y, z], \"yaw\": degrees} or a handle, not " +
               (d.view ? std::string("a list") : dump_scalar(d.value)));
  const Datum position = member_of(d, "position", rec);
  std::optional<double> xyz[3];
  const bool three = length_of(position, rec) == 3;
  for (std::size_t i = 0; three && i < 3; ++i) xyz[i] = number_at(position, i, rec);
  if (!three || !xyz[0] || !xyz[1] || !xyz[2])
    return bad("a transform's position is a list of three finite numbers [x, y, z]");
  TransformRead r;
  r.status = TransformRead::Status::Ok;
  r.transform = {*xyz[0], *xyz[1], *xyz[2], 0};
  const Value yaw = to_value(member_of(d, "yaw", rec), rec);
  if (yaw.is_number() && std::isfinite(yaw.number())) {
    r.transform.yaw = yaw.number();
  } else if (present(yaw)) {
    return bad("a transform's yaw is a finite number of degrees, not " + dump_scalar(yaw));
  }
  return r;
}

}  // namespace

Value transform_handle(std::string world, std::string name) {
  return Value::handle(std::string(kTransformHandleType), std::move(world), std::move(name));
}

TransformRead read_transform(const ClientData& data, const Datum& field, ReadRecorder* rec) {
  if (!field.view && field.value.is_absent()) return {};
  if (field.view || !field.value.is_handle()) return read_value(field, rec);
  const HandleData& h = field.value.handle();
  if (h.type != kTransformHandleType)
    return bad("a " + h.type + " handle is no transform (" + dump_scalar(field.value) + ")");
  const World* world = data.find_world(h.world);
  if (!world) return bad("no world \"" + h.world + "\" for " + dump_scalar(field.value));
  // The read of a missing name is recorded too, so a transform made again under it is seen.
  const Datum target = world->transforms().root().member(h.name, rec);
  if (!target.view && target.value.is_absent()) {
    TransformRead r;
    r.status = TransformRead::Status::Stale;
    r.fault = "the transform \"" + h.name + "\" of \"" + h.world + "\" is gone";
    return r;
  }
  return read_value(target, rec);
}

}  // namespace ui
