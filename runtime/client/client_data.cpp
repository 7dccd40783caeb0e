/*
 * Keeps one client's named trees, worlds and cameras and hands them out by name. The find forms
 * return null for an unknown name, while view_model and flow_data create the entry, and world and
 * projector throw. Changes of language or translation pass through language_changed, which
 * rewrites the node that env hands to evaluations. An EvalEnv points into this object, so it must
 * not outlive it.
 */
#include "runtime/client/client_data.hpp"

#include <stdexcept>
#include <utility>

#include "runtime/values/record.hpp"

namespace ui {

ClientData::ClientData() {
  // Worlds and projectors are filled from the same list and gain no entries later, so their names
  // match and set_viewport reaches every world's camera by walking projectors_.
  for (std::string_view n : kWorldNames) {
    worlds_.emplace(std::string(n), std::make_unique<World>(std::string(n)));
    projectors_.emplace(std::string(n), std::make_unique<Projector>());
  }
  // Puts the language node in place before env can look it up: name "en", revision 0.
  language_changed();
}

ClientData::~ClientData() = default;

DataTree& ClientData::view_model(std::string_view name) {
  auto it = view_models_.find(name);
  // Entries are never erased and each tree has its own allocation, so a returned reference stays
  // good for the life of this object.
  if (it == view_models_.end())
    it = view_models_.emplace(std::string(name), std::make_unique<DataTree>(std::string(name)))
             .first;
  return *it->second;
}

const DataTree* ClientData::find_view_model(std::string_view name) const {
  auto it = view_models_.find(name);
  return it == view_models_.end() ? nullptr : it->second.get();
}

std::vector<std::string> ClientData::view_model_names() const {
  std::vector<std::string> out;
  for (const auto& [n, t] : view_models_) out.push_back(n);
  return out;
}

DataTree& ClientData::flow_data(std::string_view type) {
  auto it = flow_data_.find(type);
  if (it == flow_data_.end())
    it = flow_data_.emplace(std::string(type), std::make_unique<DataTree>(std::string(type))).first;
  return *it->second;
}

const DataTree* ClientData::find_flow_data(std::string_view type) const {
  auto it = flow_data_.find(type);
  return it == flow_data_.end() ? nullptr : it->second.get();
}

World& ClientData::world(std::string_view name) {
  auto it = worlds_.find(name);
  if (it == worlds_.end())
    throw std::invalid_argument("no world \"" + std::string(name) +
                                "\" (the worlds are BattleWorld, Flow and BackgroundFxWorld)");
  return *it->second;
}

const World* ClientData::find_world(std::string_view name) const {
  auto it = worlds_.find(name);
  return it == worlds_.end() ? nullptr : it->second.get();
}

Projector& ClientData::projector(std::string_view world) {
  // Shares the const lookup and its error; casting const away is sound because the map owns
  // non-const projectors.
  return const_cast<Projector&>(std::as_const(*this).projector(world));
}

const Projector& ClientData::projector(std::string_view world) const {
  if (const Projector* p = find_projector(world)) return *p;
  throw std::invalid_argument("no world \"" + std::string(world) +
                              "\" to project (the worlds are BattleWorld, Flow and "
                              "BackgroundFxWorld)");
}

const Projector* ClientData::find_projector(std::string_view world) const {
  auto it = projectors_.find(world);
  return it == projectors_.end() ? nullptr : it->second.get();
}

void ClientData::set_viewport(const Viewport& viewport) {
  for (auto& [name, projector] : projectors_) projector->set_viewport(viewport);
}

void ClientData::set_translation(std::string_view key, std::string text, std::string_view context) {
  // Text that the table already gives is not announced, so bindings are not woken for nothing.
  if (translations_.find(key, context) == text) return;
  translations_.set(key, std::move(text), context);
  // Must come before language_changed, which writes the revision: it makes the node's value differ
  // although the language name is the same.
  ++translation_revision_;
  language_changed();
}

void ClientData::clear_translations() {
  translations_.clear();
  ++translation_revision_;
  language_changed();
}

void ClientData::set_language(std::string language) {
  language_ = std::move(language);
  language_changed();
}

void ClientData::language_changed() {
  Record r{{"name", Value(language_)}, {"revision", translation_revision_}};
  settings_.set(Path{"language"}, Value(std::move(r)));
}

void ClientData::set_grouping_separator(std::string separator) {
  grouping_separator_ = std::move(separator);
  // Grouped numbers read the separator, so it changes like the language does.
  settings_.set(Path{"language", "grouping"}, Value(grouping_separator_));
}

EvalEnv ClientData::env() {
  EvalEnv e;
  e.translations = &translations_;
  e.language = settings_.find(Path{"language"});
  e.grouping_separator = grouping_separator_;
  e.diagnostics = &diagnostics_;
  e.calls = &calls_;
  return e;
}

}  // namespace ui
