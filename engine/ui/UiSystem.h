#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {

class World;
class Button;
class Canvas;
class SceneObject;
struct UiPlacement;

// A rectangle on the screen in pixels, origin at the bottom-left (as pointer positions).
struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

// A button a player could press now: visible (active in the hierarchy, on a canvas, not fully
// covered is not checked) and interactable.
struct ButtonInfo {
  ComponentId button;
  ObjectId object;
  std::string name;   // the button object's name
  std::string label;  // the text of its first Text below it, or empty
  std::string operation;  // the name of the first operation its click runs, or empty
  ScreenRect rect;    // where it is on the screen
};

// The UI side of the frame: lays out canvases for the screen size, routes the primary pointer to
// buttons (press on down, click on release over the same button) and answers for tests and
// scripts which buttons are visible.
//
// Draw order: active canvases by sortOrder (equal ones in creation order), each depth first from
// its root, a parent before its children, later siblings on top. A press goes to the topmost
// element under it that takes presses: a running Button's rect or a raycastTarget Image. The
// press holds a button when that element is the button or lies inside it and the button is
// interactable; anything else it lands on (a panel, a disabled button) only keeps the press from
// the world below.
class UiSystem {
 public:
  explicit UiSystem(World& world);
  ~UiSystem();

  // Input phase: routes this frame's pointer press/release. Returns true when the press went to a
  // UI element (so the world below does not get PointerDown).
  bool HandlePointer();

  // Visible, interactable buttons, in creation order.
  void CollectVisibleButtons(std::vector<ButtonInfo>& out) const;
  // Presses and releases a button as a player would: its click operations run now.
  bool Press(ComponentId button);

  // Whether a press at `pos` (screen px) would land on the UI.
  bool IsOverUi(Vec2 pos) const;
  // The interactable button a press at `pos` would hold (what is drawn on top there), or empty.
  ComponentId ButtonAt(Vec2 pos) const;
  // The topmost element a press at `pos` lands on (a running button or a raycastTarget image), or
  // empty: a control of its own (a bar dragged) takes the press only when it is that element.
  ObjectId ElementAt(Vec2 pos) const;
  // The button the pointer holds down, or empty.
  ComponentId pressedButton() const { return pressed_; }
  // Texts are drawn this much larger than their fontSize (the player's text size), shrinking back
  // toward their own size where their rect cannot hold them. Default 1; kept across scene loads.
  float textScale() const { return textScale_; }
  void SetTextScale(float scale) { textScale_ = scale > 0 ? scale : 1; }
  // Screen px along the bottom edge that the shell covers with controls of its own (the page's
  // bar while a shared run is watched); the prompts along the bottom keep above them. Default 0;
  // kept across scene loads. Only where things are drawn changes, never the game's state.
  float bottomInset() const { return bottomInset_; }
  void SetBottomInset(float px) { bottomInset_ = px > 0 ? px : 0; }
  // Reference px a grown text reaches at most: the small texts grow, headings and big numbers
  // are large enough already and keep their place.
  static constexpr float kGrownTextLimit = 52;
  // The size (reference px) a text of `fontSize` is drawn at with the player's text size.
  float GrownTextSize(float fontSize) const {
    const float grown = fontSize * textScale_;
    return grown <= fontSize ? fontSize : grown < kGrownTextLimit ? grown : (fontSize > kGrownTextLimit ? fontSize : kGrownTextLimit);
  }

  // Active canvases in draw order.
  void CollectCanvases(std::vector<Canvas*>& out) const;
  // Calls fn(SceneObject&, const UiPlacement&) for every object drawn, in draw order (for
  // renderers and screenshots). fn must not change the hierarchy.
  template <class Fn>
  void ForEachDrawn(Fn&& fn) const {
    using F = std::remove_reference_t<Fn>;
    VisitDrawn([](void* f, SceneObject& o, const UiPlacement& p) { (*static_cast<F*>(f))(o, p); },
               const_cast<void*>(static_cast<const void*>(&fn)));
  }

 private:
  friend class Canvas;
  struct Hit {
    bool onUi = false;         // the press landed on something that takes presses
    Button* button = nullptr;  // the button it lands in, if any
    ObjectId element;          // what it landed on, drawn on top there
  };
  void AddCanvas(ComponentId canvas);
  void RemoveCanvas(ComponentId canvas);
  void SortedCanvases(std::vector<Canvas*>& out) const;
  Hit HitTest(Vec2 pos) const;
  bool IsVisible(const Button& b) const;
  void ReleasePressed();
  void VisitDrawn(void (*fn)(void*, SceneObject&, const UiPlacement&), void* ctx) const;

  World& world_;
  ComponentId pressed_;  // the button under the pointer since it went down
  std::vector<ComponentId> canvases_;       // running canvases, in the order they started
  mutable std::vector<Canvas*> sorted_;     // scratch for walks, kept to avoid allocating
  mutable std::vector<Button*> buttonScratch_;
  mutable int walking_ = 0;                 // walks in progress; a nested one uses its own list
  float textScale_ = 1;                     // see textScale()
  float bottomInset_ = 0;                   // see bottomInset()
};

}  // namespace eng
