// The web shell: the game in a WebGL 2 canvas of our own page, touch and mouse as the finger, keys
// as gestures, save data in localStorage, sound through the browser's OpenAL. The page reads
// `window.vantrelDash.state()` for tests and tools.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/World.h"
#include "engine/services/Services.h"
#include "engine/ui/UiSystem.h"
#include "game/autopilot/QuickStart.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameStateId.h"
#include "game/flow/MyGame.h"
#include "game/menus/GamePlayGUI.h"
#include "game/player/PlayerScript.h"
#include "game/scenes/GameContent.h"
#include "platform/core/SystemClock.h"
#include "platform/session/GestureQueue.h"
#include "platform/session/CommandLine.h"
#include "game/settings/GameSettings.h"
#include "platform/web/QueryOptions.h"
#include "platform/sound/OpenAlAudioBackend.h"
#include "platform/render/Renderer.h"
#include "platform/web/WebLinkOpener.h"
#include "platform/web/WebPrefsBackend.h"

using namespace platform;

namespace {

constexpr double kFrameSeconds = 1.0 / platform::CommandLine::kFramesPerSecond;
constexpr int kMaxStepsPerFrame = 5;
constexpr const char* kFontFile = "/fonts/DejaVuSans-Bold.ttf";  // packed with the page's data file

struct App {
  std::unique_ptr<eng::Prefs> prefs;
  platform::SystemClock clock;
  web::WebLinkOpener links;
  eng::Services services;
  std::unique_ptr<eng::World> world;
  render::Renderer renderer;
  std::unique_ptr<sound::OpenAlAudioBackend> audio;
  GestureQueue gestures;
  render::Viewport vp;
  int drawableW = 0, drawableH = 0;
  double dpr = 1;
  double lastMs = 0, pendingSeconds = 0;
  int64_t frame = 0;
  int64_t rendered = 0;
  bool hidden = false;  // the page is hidden or has lost focus
  bool turned = false;  // a phone held sideways: the page shows its turn-upright card
  bool paused = false;  // either of them
  bool audioUnlocked = false;
  std::string state;  // the last state() answer, kept so its storage is reused
  std::vector<eng::ButtonInfo> buttons;
  // Browser touch identifiers by input finger slot; -1 free. The first finger down takes slot 0,
  // the primary pointer, whatever number the browser gave it.
  std::array<long, eng::Input::kMaxTouches> touchIds;
  App() { touchIds.fill(-1); }
};
App* gApp = nullptr;

// The page's query string, without the '?'.
EM_JS(char*, vd_query, (), {
  var s = window.location.search.substring(1);
  var n = lengthBytesUTF8(s) + 1;
  var buf = _malloc(n);
  stringToUTF8(s, buf, n);
  return buf;
});

EM_JS(void, vd_console, (int level, const char* line), {
  var s = UTF8ToString(line);
  if (level >= 2) console.error(s); else if (level == 1) console.warn(s); else console.log(s);
});

EM_JS(void, vd_first_frame, (), {
  if (window.vantrelDash) window.vantrelDash.firstFrameMs = performance.now();
  var s = document.getElementById("splash");
  if (s) s.remove();
});

// Browsers start sound only after a gesture: resume OpenAL's audio context on the first one.
EM_JS(void, vd_unlock_audio, (), {
  try {
    if (typeof AL !== "undefined" && AL.contexts) {
      for (var id in AL.contexts) { var c = AL.contexts[id]; if (c && c.audioCtx && c.audioCtx.state !== "running") c.audioCtx.resume(); }
    }
  } catch (e) {}
});

web::QueryOptions OptionsFromQuery() {
  char* raw = vd_query();
  web::QueryOptions q = web::ParseQuery(raw);
  std::free(raw);
  for (const std::string& p : q.ignored) eng::Log::Warning("Page option ignored: " + p);
  return q;
}

void Resize(App& a) {
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size("#canvas", &cssW, &cssH);
  a.dpr = emscripten_get_device_pixel_ratio();
  const int w = std::max(1, static_cast<int>(std::lround(cssW * a.dpr)));
  const int h = std::max(1, static_cast<int>(std::lround(cssH * a.dpr)));
  if (w != a.drawableW || h != a.drawableH) {
    emscripten_set_canvas_element_size("#canvas", w, h);
    a.drawableW = w, a.drawableH = h;
  }
  a.vp = render::FitViewport(w, h);
  a.world->input().SetScreenSize(a.vp.width, a.vp.height);
}

// CSS px relative to the canvas (top-left) -> game px (bottom-left of the viewport).
eng::Vec2 ToGame(const App& a, double cssX, double cssY) {
  return {static_cast<float>(cssX * a.dpr - a.vp.x), static_cast<float>(a.drawableH - cssY * a.dpr - a.vp.y)};
}

// The game stands still while the page is hidden or the phone is held sideways.
void ApplyPause(App& a) {
  const bool paused = a.hidden || a.turned;
  if (a.paused == paused) return;
  a.paused = paused;
  a.world->ApplicationPause(paused);
  if (a.audio) a.audio->SetSilenced(paused);
  a.lastMs = emscripten_get_now();  // no catch-up burst when the page comes back
  a.pendingSeconds = 0;
}

void SetPaused(App& a, bool hidden) {
  a.hidden = hidden;
  ApplyPause(a);
}

void Unlock(App& a) {
  if (a.audioUnlocked) return;
  a.audioUnlocked = true;
  vd_unlock_audio();
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void*) {
  App& a = *gApp;
  Unlock(a);
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    const eng::Vec2 p = ToGame(a, t.targetX, t.targetY);
    int finger = -1;
    for (int slot = 0; slot < eng::Input::kMaxTouches; ++slot)
      if (a.touchIds[static_cast<size_t>(slot)] == t.identifier) finger = slot;
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART && finger < 0) {
      for (int slot = 0; slot < eng::Input::kMaxTouches && finger < 0; ++slot)
        if (a.touchIds[static_cast<size_t>(slot)] < 0) finger = slot;
      if (finger < 0) continue;  // more fingers than the game follows
      a.touchIds[static_cast<size_t>(finger)] = t.identifier;
    }
    if (finger < 0) continue;
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
      a.world->input().FeedPointerDown(p, finger);
    } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
      a.world->input().FeedPointerMove(p, finger);
    } else {
      a.world->input().FeedPointerUp(p, finger);
      a.touchIds[static_cast<size_t>(finger)] = -1;
    }
  }
  return EM_TRUE;  // no scrolling, zooming or synthetic mouse events
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void*) {
  App& a = *gApp;
  if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
  Unlock(a);
  const eng::Vec2 p = ToGame(a, e->targetX, e->targetY);
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) a.world->input().FeedPointerDown(p);
  else if (type == EMSCRIPTEN_EVENT_MOUSEUP) a.world->input().FeedPointerUp(p);
  else if (e->buttons & 1) a.world->input().FeedPointerMove(p);
  return EM_TRUE;
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* e, void*) {
  App& a = *gApp;
  if (e->repeat) return EM_TRUE;
  Unlock(a);
  using S = GestureQueue::Swipe;
  const std::string key = e->key;
  auto swipe = [&](S d) { a.gestures.AddSwipe(d, a.frame, a.vp.width, a.vp.height); };
  if (key == "ArrowLeft" || key == "a" || key == "A") swipe(S::Left);
  else if (key == "ArrowRight" || key == "d" || key == "D") swipe(S::Right);
  else if (key == "ArrowUp" || key == "w" || key == "W") swipe(S::Up);
  else if (key == "ArrowDown" || key == "s" || key == "S") swipe(S::Down);
  else if (key == " ") a.gestures.AddDoubleTap(a.frame, a.vp.width, a.vp.height);
  else if (key == "Escape" || key == "Backspace") a.world->input().FeedBackKey();
  else return EM_FALSE;  // other keys stay the browser's
  return EM_TRUE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  SetPaused(*gApp, e->hidden != 0);
  return EM_FALSE;
}
EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void*) {
  SetPaused(*gApp, true);
  return EM_FALSE;
}
EM_BOOL OnFocus(int, const EmscriptenFocusEvent*, void*) {
  SetPaused(*gApp, false);
  return EM_FALSE;
}
EM_BOOL OnResize(int, const EmscriptenUiEvent*, void*) {
  Resize(*gApp);
  return EM_FALSE;
}

void Frame() {
  App& a = *gApp;
  Resize(a);
  const double now = emscripten_get_now();
  if (!a.paused) {
    a.pendingSeconds += (now - a.lastMs) / 1000.0;
    int steps = 0;
    while (a.pendingSeconds >= kFrameSeconds && steps < kMaxStepsPerFrame && !a.world->quitRequested()) {
      a.gestures.BeforeFrame(a.world->input(), a.frame);
      a.world->input().SetClock(static_cast<double>(a.frame) * kFrameSeconds);
      a.world->Step(kFrameSeconds);
      ++a.frame;
      a.pendingSeconds -= kFrameSeconds;
      ++steps;
    }
    if (steps == kMaxStepsPerFrame) a.pendingSeconds = 0;
  }
  a.lastMs = now;
  a.renderer.Render(*a.world, a.vp, a.drawableW, a.drawableH);
  if (a.rendered++ == 0) vd_first_frame();
}

void AppendJsonString(std::string& out, const std::string& s) {
  out += '"';
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') out += '\\', out += static_cast<char>(c);
    else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else out += static_cast<char>(c);
  }
  out += '"';
}

}  // namespace

// {screen, runState, lane, height, score, coins, buttons:[{name,label,x,y,w,h}]}, button rects in
// CSS pixels from the canvas's top-left.
// The page's turn-upright card calls this as a phone turns sideways (1) and back (0).
extern "C" EMSCRIPTEN_KEEPALIVE void vantrel_turned(int turned) {
  if (!gApp) return;
  gApp->turned = turned != 0;
  ApplyPause(*gApp);
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* vantrel_state() {
  App& a = *gApp;
  std::string& s = a.state;
  s.clear();
  const GameManager* gm = GameManager::Instance();
  s += "{\"screen\":";
  AppendJsonString(s, gm ? ScreenStateName(gm->currentState) : "None");
  s += ",\"runState\":";
  AppendJsonString(s, MyGame::Name(MyGame::gameState));
  int lane = 1;
  double height = 0;
  if (const PlayerScript* runner = PlayerScript::instance()) {
    lane = runner->currentLane;
    height = runner->object().position().y;
  }
  const GamePlayGUI* gui = GamePlayGUI::Instance();
  char run[160];
  std::snprintf(run, sizeof run, ",\"lane\":%d,\"height\":%.3f,\"score\":%d,\"coins\":%d", lane, height,
                gui ? gui->score : 0, gui ? gui->coinsCollected : 0);
  s += run;
  s += ",\"frame\":" + std::to_string(a.frame) + ",\"buttons\":[";
  a.buttons.clear();
  a.world->ui().CollectVisibleButtons(a.buttons);
  bool first = true;
  for (const eng::ButtonInfo& b : a.buttons) {
    if (!first) s += ',';
    first = false;
    const double x = (a.vp.x + b.rect.x) / a.dpr;
    const double y = (a.drawableH - (a.vp.y + b.rect.y + b.rect.h)) / a.dpr;
    char rect[128];
    std::snprintf(rect, sizeof rect, ",\"x\":%.1f,\"y\":%.1f,\"w\":%.1f,\"h\":%.1f}", x, y, b.rect.w / a.dpr, b.rect.h / a.dpr);
    s += "{\"name\":";
    AppendJsonString(s, b.name);
    s += ",\"label\":";
    AppendJsonString(s, b.label);
    s += rect;
  }
  s += "]}";
  return s.c_str();
}

int main() {
  static int sink = eng::Log::AddSink([](eng::LogLevel level, std::string_view line) {
    vd_console(static_cast<int>(level), std::string(line).c_str());
  });
  (void)sink;
  gApp = new App();  // lives as long as the page
  App& a = *gApp;
  const web::QueryOptions query = OptionsFromQuery();
  const platform::ShellOptions& options = query.shell;
  a.prefs = std::make_unique<eng::Prefs>(std::make_unique<web::WebPrefsBackend>());
  a.services.links = &a.links;
  eng::WorldConfig config;
  config.seed = options.seed;
  config.prefs = a.prefs.get();
  config.clock = &a.clock;
  config.services = &a.services;
  a.world = std::make_unique<eng::World>(config);

  EmscriptenWebGLContextAttributes attrs;
  emscripten_webgl_init_context_attributes(&attrs);
  attrs.majorVersion = 2;
  attrs.minorVersion = 0;
  attrs.alpha = EM_FALSE;
  attrs.antialias = EM_TRUE;
  attrs.depth = EM_TRUE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE gl = emscripten_webgl_create_context("#canvas", &attrs);
  if (gl <= 0 || emscripten_webgl_make_context_current(gl) != EMSCRIPTEN_RESULT_SUCCESS) {
    eng::Log::Error("This browser has no WebGL 2: the game cannot start");
    EM_ASM({ var s = document.getElementById("splash"); if (s) s.textContent = "Sorry: this browser cannot show the game (no WebGL 2)."; });
    return 1;
  }
  a.renderer.Init(render::Renderer::ReadFile(kFontFile));
  a.audio = sound::OpenAlAudioBackend::Create();
  eng::AudioBackend::Set(a.audio.get());

  Resize(a);
  Settings().quitEndsProgram = false;  // a page cannot close its tab
  RegisterGame(*a.world);
  autopilot::AddSessionObjects(*a.world, query.autopilot);
  if (query.quickStart)
    autopilot::QuickStart(*a.world);
  else
    a.world->LoadSceneNow(kLoadingScene);
  eng::Log::Info("Vantrel Dash web: seed " + std::to_string(options.seed));

  emscripten_set_touchstart_callback("#canvas", nullptr, EM_FALSE, OnTouch);
  emscripten_set_touchmove_callback("#canvas", nullptr, EM_FALSE, OnTouch);
  emscripten_set_touchend_callback("#canvas", nullptr, EM_FALSE, OnTouch);
  emscripten_set_touchcancel_callback("#canvas", nullptr, EM_FALSE, OnTouch);
  emscripten_set_mousedown_callback("#canvas", nullptr, EM_FALSE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnMouse);
  emscripten_set_mousemove_callback("#canvas", nullptr, EM_FALSE, OnMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnKey);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnBlur);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnFocus);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnResize);

  a.lastMs = emscripten_get_now();
  emscripten_set_main_loop(Frame, 0, EM_FALSE);
  return 0;
}
