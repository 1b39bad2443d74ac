#pragma once
#include "engine/Engine.h"

// Keeps the Tween on its object going back and forth (a pulsing button) for as long as that tween
// is enabled: bound as the tween's onFinished, it turns the tween round at each end.
class PingPongTween : public eng::Component {
 public:
  static constexpr const char* kTurn = "Turn";  // operation, bound as the tween's onFinished

  PingPongTween();
  // Enables the tween and starts it forward (a pulse already going keeps going).
  void Start();
  // Disables the tween and puts it back to its start.
  void Stop();
  void Turn();
};
