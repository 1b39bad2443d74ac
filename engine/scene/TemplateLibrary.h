#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

namespace eng {

class World;

using TemplateId = uint32_t;  // 0 is no template

// Templates ("create from a template"): a named builder that makes a fresh object tree each time it
// is instantiated, wiring its own references. The root it returns remembers the template, so any
// instance (or a template's stored prototype) can be copied again.
class TemplateLibrary {
 public:
  using Builder = std::function<ObjectId(World&)>;

  // Registering a name again replaces its builder.
  TemplateId Register(std::string name, Builder builder);
  TemplateId Find(std::string_view name) const;
  const std::string& NameOf(TemplateId id) const;
  const Builder* BuilderOf(TemplateId id) const;
  // Counts the replacements of the template's builder (0 as first registered): copies kept for
  // reuse are stale once it changes.
  uint32_t RevisionOf(TemplateId id) const;
  size_t Count() const { return entries_.size(); }

 private:
  struct Entry {
    std::string name;
    Builder builder;
    uint32_t revision = 0;
  };
  std::vector<Entry> entries_;  // id = index + 1
};

}  // namespace eng
