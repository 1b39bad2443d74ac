#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class World;

// Progress of an asynchronous scene load; shared between the loader and whoever asked.
struct AsyncLoad {
  std::string scene;
  float progress = 0;  // 0 to 1; 1 once the scene is active
  bool isDone = false;
};

// Scenes by name. A load is carried out at the end of the frame: every object that is not kept
// alive goes, then the scene's builder runs. An asynchronous load reports progress over a few
// frames first.
class SceneLoader {
 public:
  using Builder = std::function<void(World&)>;

  void Register(std::string name, Builder builder);
  bool Has(std::string_view name) const;
  const std::string& current() const { return current_; }

  // Frames an asynchronous load takes before its scene becomes active; default 12.
  int asyncFrames = 12;

 private:
  friend class World;
  struct Entry {
    std::string name;
    Builder builder;
  };
  const Builder* Find(std::string_view name) const;
  std::vector<Entry> scenes_;
  std::string current_;
  std::string pending_;                 // a load due at the end of this frame
  std::shared_ptr<AsyncLoad> async_;    // an asynchronous load in progress
  int asyncFramesLeft_ = 0;
};

}  // namespace eng
