// The web shell: the game in a WebGL 2 canvas of our own page, touch and mouse as the finger, keys
// as gestures, save data in localStorage, sound through the browser's OpenAL. The page reads
// `window.vantrelDash.state()` for tests and tools, and `replay()` for the session so far.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <array>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "game/flow/GameSnapshot.h"
#include "game/flow/RunEnd.h"
#include "game/settings/GameSettings.h"
#include "platform/render/Renderer.h"
#include "platform/session/GameSession.h"
#include "platform/session/PointerMap.h"
#include "platform/session/StickDirections.h"
#include "platform/sound/OpenAlAudioBackend.h"
#include "platform/web/PageFont.h"
#include "platform/web/QueryOptions.h"
#include "platform/web/WebPlatform.h"
#include "platform/web/WebSharedRun.h"
#include "platform/web/WebPrefsBackend.h"

namespace platform::web {
namespace {

// What the first frame does not need is made after it, this long a frame (ms), so the loading
// screen shows at once and its bar keeps moving.
constexpr double kPrepareMsPerFrame = 8;

// A gamepad of the browser's standard layout, sampled once a frame: a button counts when it goes down.
struct Pad {
  static constexpr int kButtons = 16;  // the standard layout's, without the home button
  std::array<bool, kButtons> held{};
  StickDirections stick;
};

// The standard layout's buttons by index, named as the key map binds them.
constexpr std::array<std::string_view, Pad::kButtons> kPadButtons{
    pad::kA, pad::kB, pad::kX, pad::kY, pad::kLeftShoulder, pad::kRightShoulder, {}, {},
    pad::kBack, pad::kStart, {}, {}, pad::kUp, pad::kDown, pad::kLeft, pad::kRight};

struct App {
  std::unique_ptr<GameSession> session;
  render::Renderer renderer;
  std::unique_ptr<sound::OpenAlAudioBackend> audio;
  render::Viewport vp;
  WebSharedRun shared;  // a shared run being watched, and links to share this one
  PointerMap pointer;
  TouchSlots fingers;
  int drawableW = 0, drawableH = 0;
  double dpr = 1;
  double lastMs = 0;
  int64_t rendered = 0;
  bool hidden = false;  // the page is hidden or has lost focus
  bool turned = false;  // a phone held sideways: the page shows its turn-upright card
  bool moved = false;   // the game moved to another tab: this one stands still for good
  bool audioUnlocked = false;
  bool audioStarted = false;
  bool prepared = false;  // the renderer has made everything the first frame left
  std::string state;  // the last state() answer, kept so its storage is reused
  std::string replay;  // the last replay() answer, likewise
  std::string link;    // the last shareLink() or digest() answer, likewise
  std::vector<eng::ButtonInfo> buttons;
  std::array<Pad, 4> pads;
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

// Start-up's steps on the page's timeline, for bench/first-frame.mjs: "vd-main" (the code runs),
// "vd-ready" (set up, waiting for its first frame), "vd-first-frame".
EM_JS(void, vd_mark, (const char* step), { performance.mark(UTF8ToString(step)); });

EM_JS(void, vd_first_frame, (), {
  performance.mark("vd-first-frame");
  if (window.vantrelDash) window.vantrelDash.firstFrameMs = performance.now();
  var s = document.getElementById("splash");
  if (s) s.remove();
});

// Browsers start sound only after a gesture: resume the sound's audio context (WebAudioAl.js) on
// the first one.
EM_JS(void, vd_unlock_audio, (), {
  try {
    if (VDAL.ctx && VDAL.ctx.state !== "running") VDAL.ctx.resume();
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
  a.pointer.scaleX = a.pointer.scaleY = a.dpr;
  a.pointer.drawableHeight = h;
  a.pointer.viewX = a.vp.x, a.pointer.viewY = a.vp.y;
  a.session->SetScreenSize(a.vp.width, a.vp.height);
}

// The game stands still while the page is hidden or the phone is held sideways.
void ApplyPause(App& a) {
  const bool focused = !a.hidden && !a.turned && !a.moved;
  if (a.session->focused() == focused) return;
  a.session->SetFocused(focused);
  a.lastMs = emscripten_get_now();  // the time away is not caught up
}

void SetFocused(App& a, bool focused) {
  a.hidden = !focused;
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
  if (a.shared.watching()) return EM_TRUE;  // the run plays from its link alone
  eng::Input& input = a.session->world().input();
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    const eng::Vec2 p = a.pointer.ToGame(t.targetX, t.targetY);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
      if (const int finger = a.fingers.Down(t.identifier); finger >= 0) input.FeedPointerDown(p, finger);
    } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
      if (const int finger = a.fingers.Find(t.identifier); finger >= 0) input.FeedPointerMove(p, finger);
    } else if (const int finger = a.fingers.Up(t.identifier); finger >= 0) {
      input.FeedPointerUp(p, finger);
    }
  }
  return EM_TRUE;  // no scrolling, zooming or synthetic mouse events
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void*) {
  App& a = *gApp;
  if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
  Unlock(a);
  if (a.shared.watching()) return EM_TRUE;
  eng::Input& input = a.session->world().input();
  const eng::Vec2 p = a.pointer.ToGame(e->targetX, e->targetY);
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) input.FeedPointerDown(p);
  else if (type == EMSCRIPTEN_EVENT_MOUSEUP) input.FeedPointerUp(p);
  else if (e->buttons & 1) input.FeedPointerMove(p);
  return EM_TRUE;
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* e, void*) {
  App& a = *gApp;
  if (e->repeat) return EM_TRUE;
  Unlock(a);
  if (a.shared.watching()) {
    if (std::strcmp(e->key, "Escape") == 0 || std::strcmp(e->key, "Backspace") == 0) WebSharedRun::Leave();
    return EM_FALSE;
  }
  const bool backTab = e->shiftKey && std::strcmp(e->key, "Tab") == 0;
  return a.session->PressKey(backTab ? "Shift+Tab" : e->key) ? EM_TRUE : EM_FALSE;  // other keys stay the browser's
}

// The browser has no events for a gamepad's buttons: each frame reads every pad and presses what
// went down since the last.
void PollGamepads(App& a) {
  if (a.shared.watching()) return;  // the run plays from its link alone
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
  const int count = std::min(emscripten_get_num_gamepads(), static_cast<int>(a.pads.size()));
  for (int i = 0; i < count; ++i) {
    Pad& pad = a.pads[static_cast<size_t>(i)];
    EmscriptenGamepadEvent g;
    if (emscripten_get_gamepad_status(i, &g) != EMSCRIPTEN_RESULT_SUCCESS || !g.connected ||
        std::strcmp(g.mapping, "standard") != 0) {
      pad = Pad();
      continue;
    }
    for (int b = 0; b < Pad::kButtons && b < g.numButtons; ++b) {
      const bool down = g.digitalButton[b] != 0;
      if (down && !pad.held[static_cast<size_t>(b)] && !kPadButtons[static_cast<size_t>(b)].empty()) {
        Unlock(a);
        a.session->PressKey(kPadButtons[static_cast<size_t>(b)]);
      }
      pad.held[static_cast<size_t>(b)] = down;
    }
    if (g.numAxes >= 2)
      if (const std::string_view dir = pad.stick.Update(static_cast<float>(g.axis[0]), static_cast<float>(g.axis[1]));
          !dir.empty())
        a.session->PressKey(dir);
  }
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  SetFocused(*gApp, e->hidden == 0);
  return EM_FALSE;
}
EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void*) {
  SetFocused(*gApp, false);
  return EM_FALSE;
}
EM_BOOL OnFocus(int, const EmscriptenFocusEvent*, void*) {
  SetFocused(*gApp, true);
  return EM_FALSE;
}
EM_BOOL OnResize(int, const EmscriptenUiEvent*, void*) {
  Resize(*gApp);
  return EM_FALSE;
}

void StartAudio(App& a) {
  a.audioStarted = true;
  a.audio = platform::sound::OpenAlAudioBackend::CreateLazily();
  eng::AudioBackend::Set(a.audio.get());
  if (!a.audio) return;
  a.audio->SetSilenced(!a.session->focused());
  if (a.audioUnlocked) vd_unlock_audio();  // a gesture came before the sound
}

// After the first frame, a few milliseconds a frame: the sound, the renderer's rest, then the
// sound's clips. A frame that needs something still missing makes it itself.
void PrepareMore(App& a) {
  if (!a.audioStarted) {
    StartAudio(a);
    return;
  }
  const double until = emscripten_get_now() + kPrepareMsPerFrame;
  while (!a.prepared && emscripten_get_now() < until)
    a.prepared = !a.renderer.PrepareMore() && !(a.audio && a.audio->MakeMoreClips());
}

void Frame() {
  App& a = *gApp;
  if (a.rendered > 0 && !a.prepared) PrepareMore(a);
  Resize(a);
  PollGamepads(a);
  const double now = emscripten_get_now();
  a.session->Advance((now - a.lastMs) / 1000.0 * a.shared.speed());
  a.lastMs = now;
  eng::ScreenRect ring;
  a.renderer.Render(a.session->world(), a.vp, a.drawableW, a.drawableH, a.session->FocusRing(ring) ? &ring : nullptr);
  if (a.rendered++ == 0) vd_first_frame();
}

}  // namespace
}  // namespace platform::web

using platform::web::App;
using platform::web::gApp;

// The page's turn-upright card calls this as a phone turns sideways (1) and back (0).
extern "C" EMSCRIPTEN_KEEPALIVE void vantrel_turned(int turned) {
  if (!gApp || !gApp->session) return;
  gApp->turned = turned != 0;
  platform::web::ApplyPause(*gApp);
}

// The page calls this as it goes away (closed, reloaded or left): a run in progress counts.
extern "C" EMSCRIPTEN_KEEPALIVE void vantrel_page_closing() {
  if (gApp && gApp->session) run_end::Keep(gApp->session->world());
}

// The page handed the save to another tab: a run in progress counts first, as at a close, then
// nothing more is written and the game stands still.
extern "C" EMSCRIPTEN_KEEPALIVE void vantrel_moved() {
  if (gApp && gApp->session) run_end::Keep(gApp->session->world());
  platform::web::WebPrefsBackend::StopWriting();
  if (!gApp || !gApp->session) return;
  gApp->moved = true;
  platform::web::ApplyPause(*gApp);
}

// The session so far as a replay file's text, ending at the frame reached.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vantrel_replay() {
  if (!gApp || !gApp->session) return "";
  gApp->replay = gApp->session->ReplayText();
  return gApp->replay.c_str();
}

// "state=<16 hex digits>": the world's digest now, as the command line prints it after a replay.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vantrel_digest() {
  if (!gApp || !gApp->session) return "";
  gApp->link = gApp->session->StateField();
  return gApp->link.c_str();
}

// The watching bar's speed control: 1, 2 or 4 times real time.
extern "C" EMSCRIPTEN_KEEPALIVE void vantrel_watch_speed(int speed) {
  if (gApp) gApp->shared.SetSpeed(speed);
}

// The link that shares the session so far, to the page at `pageUrl` (empty when there is none).
extern "C" EMSCRIPTEN_KEEPALIVE const char* vantrel_share_link(const char* pageUrl) {
  if (!gApp || !gApp->session) return "";
  gApp->link = platform::web::WebSharedRun::LinkOf(*gApp->session, pageUrl);
  return gApp->link.c_str();
}

// The watched run's positions, for the ghost of "Play this track" ("" when not watching).
extern "C" EMSCRIPTEN_KEEPALIVE const char* vantrel_watched_ghost() {
  if (!gApp || !gApp->session) return "";
  gApp->link = gApp->shared.WatchedGhost(*gApp->session);
  return gApp->link.c_str();
}

// {screen, runState, lane, height, score, coins, summary, frame, watching, speed,
// buttons:[{name,label,x,y,w,h,focused}]}, button rects in CSS pixels from the canvas's top-left;
// `focused` is true for the one in the focus ring.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vantrel_state() {
  App& a = *gApp;
  std::string& s = a.state;
  s = "{";
  GameSnapshot::Take().AppendJsonFields(s);
  s += ",\"frame\":" + std::to_string(a.session->frame());
  a.shared.AppendJsonFields(s);
  s += ",\"buttons\":[";
  a.buttons.clear();
  a.session->world().ui().CollectVisibleButtons(a.buttons);
  bool first = true;
  const eng::ComponentId focused = a.session->focusedControl();
  for (const eng::ButtonInfo& b : a.buttons) {
    if (!first) s += ',';
    first = false;
    const double x = (a.vp.x + b.rect.x) / a.dpr;
    const double y = (a.drawableH - (a.vp.y + b.rect.y + b.rect.h)) / a.dpr;
    char rect[128];
    std::snprintf(rect, sizeof rect, ",\"x\":%.1f,\"y\":%.1f,\"w\":%.1f,\"h\":%.1f,\"focused\":%s}", x, y,
                  b.rect.w / a.dpr, b.rect.h / a.dpr, b.button == focused ? "true" : "false");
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
  using namespace platform::web;
  vd_mark("vd-main");
  static int sink = eng::Log::AddSink([](eng::LogLevel level, std::string_view line) {
    vd_console(static_cast<int>(level), std::string(line).c_str());
  });
  (void)sink;
  gApp = new App();  // lives as long as the page
  App& a = *gApp;
  QueryOptions query = OptionsFromQuery();
  std::string err;
  UseWebSettings(Settings());
  a.shared.FromPage(query.shell);
  a.session = platform::GameSession::Open(query.shell, err, /*echoLog=*/false, WebPlatform(), /*consoleLog=*/false);
  if (!a.session && !query.shell.replayLink.empty()) {
    a.shared.Refused(err, query.shell);
    err.clear();
    a.session = platform::GameSession::Open(query.shell, err, /*echoLog=*/false, WebPlatform(), /*consoleLog=*/false);
  }
  if (a.session) {
    a.shared.Opened(*a.session);
    a.session->onWatch = WebSharedRun::WatchKept;
  }
  if (a.session && !a.shared.watching()) WebSharedRun::RaceLeftGhost(*a.session, query.shell);
  if (!a.session) {
    eng::Log::Error("The game cannot start: " + err);
    return 1;
  }
  for (const std::string& p : query.ignored) eng::Log::Warning("Page option ignored: " + p);

  // The page asks for the same context first (index.html), so it is made while the code downloads.
  EmscriptenWebGLContextAttributes attrs;
  emscripten_webgl_init_context_attributes(&attrs);
  attrs.majorVersion = 2;
  attrs.minorVersion = 0;
  attrs.alpha = EM_FALSE;
  attrs.antialias = EM_TRUE;
  attrs.depth = EM_TRUE;
  attrs.enableExtensionsByDefault = EM_FALSE;  // WebGL 2 has all the renderer uses; enabling them all is slow
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE gl = emscripten_webgl_create_context("#canvas", &attrs);
  if (gl <= 0 || emscripten_webgl_make_context_current(gl) != EMSCRIPTEN_RESULT_SUCCESS) {
    eng::Log::Error("This browser has no WebGL 2: the game cannot start");
    EM_ASM({ var s = document.getElementById("splash"); if (s) s.textContent = "Sorry: this browser cannot show the game (no WebGL 2)."; });
    return 1;
  }
  a.renderer.InitLazily(std::vector<uint8_t>(platform::web::kPageFont, platform::web::kPageFont + platform::web::kPageFontSize));
  a.session->onSilenced = [](bool silenced) {
    if (gApp->audio) gApp->audio->SetSilenced(silenced);
  };
  // The page sized the canvas already: setting the same size again would remake its buffers.
  emscripten_get_canvas_element_size("#canvas", &a.drawableW, &a.drawableH);
  Resize(a);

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
  vd_mark("vd-ready");
  emscripten_set_main_loop(Frame, 0, EM_FALSE);
  return 0;
}
