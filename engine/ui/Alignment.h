#pragma once

namespace eng {

// Where content sits inside a rect, per axis: text in its box, children in a layout group.
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct Alignment {
  HAlign h = HAlign::Center;  // default centred
  VAlign v = VAlign::Middle;  // default middle

  // 0 at the left / bottom, 0.5 centred, 1 at the right / top: the share of free space before it.
  float HFactor() const { return h == HAlign::Left ? 0.0f : h == HAlign::Center ? 0.5f : 1.0f; }
  float VFactor() const { return v == VAlign::Bottom ? 0.0f : v == VAlign::Middle ? 0.5f : 1.0f; }
};

}  // namespace eng
