/*
 * Keeps named builders in a list that only grows, so an id stays valid once handed out; names are
 * found by linear scan, ids by direct index.
 */
#include "engine/scene/TemplateLibrary.h"

namespace eng {

TemplateId TemplateLibrary::Register(std::string name, Builder builder) {
  if (TemplateId id = Find(name)) {
    // The id stays the same, so ids already held reach the new builder.
    entries_[id - 1].builder = std::move(builder);
    entries_[id - 1].revision += 1;
    return id;
  }
  entries_.push_back({std::move(name), std::move(builder)});
  return static_cast<TemplateId>(entries_.size());
}

TemplateId TemplateLibrary::Find(std::string_view name) const {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].name == name) return static_cast<TemplateId>(i + 1);
  return 0;
}

const std::string& TemplateLibrary::NameOf(TemplateId id) const {
  static const std::string none;
  return id >= 1 && id <= entries_.size() ? entries_[id - 1].name : none;
}

// The pointer leads into entries_, so use it before a new name is registered, which may move the
// entries.
const TemplateLibrary::Builder* TemplateLibrary::BuilderOf(TemplateId id) const {
  return id >= 1 && id <= entries_.size() ? &entries_[id - 1].builder : nullptr;
}

uint32_t TemplateLibrary::RevisionOf(TemplateId id) const {
  return id >= 1 && id <= entries_.size() ? entries_[id - 1].revision : 0;
}

}  // namespace eng
