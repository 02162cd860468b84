/*
 * Keeps one process-wide list of panel entries, filled by Add and searched front to back by name,
 * id or class. ArgsFromText goes through Find to reach the conversion stored in the entry. Entries
 * are not removed, and there is no locking.
 */
#include "presentation/panels/PanelRegistry.h"

#include <memory>

#include "presentation/panels/PanelTemplateSource.h"

namespace TesselFramework {
namespace {

// Each entry has its own heap allocation, so the pointers that Find and All hand out stay valid
// while the vector grows.
std::vector<std::unique_ptr<PanelEntry>>& Entries() {
  static std::vector<std::unique_ptr<PanelEntry>> entries;
  return entries;
}

}  // namespace

std::string PanelEntry::templatePath() const {
  return PanelTemplateSource::PanelPath(name);
}

void PanelRegistry::Add(PanelEntry entry) {
  // The component registry refuses a class registered twice, so each class comes here once; a
  // second registry (tests) registers the same classes again and keeps the first entry.
  if (FindByType(entry.type)) return;
  Entries().push_back(std::make_unique<PanelEntry>(std::move(entry)));
}

const PanelEntry* PanelRegistry::Find(std::string_view name) {
  for (const auto& e : Entries()) {
    if (e->name == name) return e.get();
  }
  return nullptr;
}

const PanelEntry* PanelRegistry::FindById(int32_t uiID) {
  for (const auto& e : Entries()) {
    // An entry without an id compares unequal to every number, so looking up 0 matches only an
    // entry that really holds 0.
    if (e->uiID == uiID) return e.get();
  }
  return nullptr;
}

const PanelEntry* PanelRegistry::FindByType(std::type_index type) {
  for (const auto& e : Entries()) {
    if (e->type == type) return e.get();
  }
  return nullptr;
}

std::vector<const PanelEntry*> PanelRegistry::All() {
  std::vector<const PanelEntry*> all;
  for (const auto& e : Entries())
    all.push_back(e.get());
  return all;
}

std::optional<PanelArgs> PanelRegistry::ArgsFromText(std::string_view name, std::string_view text,
                                                     std::string* error) {
  const PanelEntry* entry = Find(name);
  if (!entry) {
    if (error) *error = "no panel '" + std::string(name) + "'";
    return std::nullopt;
  }
  // RegisterPanel fills argsFromText before it calls Add; an empty std::function would throw here.
  return entry->argsFromText(text, error);
}

}  // namespace TesselFramework
