/*
 * Builds an OpenGL ES 3 context that needs no window and gives it a framebuffer with colour and
 * depth storage of the requested size. Create works from display to configuration, context,
 * current surface and framebuffer, storing each handle in the object as soon as it exists. A
 * failure at any step can therefore just return null: the destructor releases what was made so
 * far. On success the context is left current and its framebuffer bound.
 */
#include "platform/render/EglOffscreen.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "platform/render/Gl.h"

namespace platform::render {

EglOffscreen::~EglOffscreen() {
  auto dpy = static_cast<EGLDisplay>(display_);
  if (!dpy) return;
  // The glDelete calls act on the current context, so they come before it is released, and this
  // context has to be current when the object is destroyed.
  if (context_) {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    // A context that is still current would only be marked for deletion, so it is released first.
    eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(dpy, static_cast<EGLContext>(context_));
  }
  if (surface_) eglDestroySurface(dpy, static_cast<EGLSurface>(surface_));
  eglTerminate(dpy);
}

std::unique_ptr<EglOffscreen> EglOffscreen::Create(int width, int height, std::string& error) {
  std::unique_ptr<EglOffscreen> out(new EglOffscreen());
  out->width_ = width, out->height_ = height;
  // Surfaceless first (no display server at all); the default display with a pbuffer otherwise.
  EGLDisplay dpy = EGL_NO_DISPLAY;
  // An extension function has to be looked up at run time; if the lookup gives null, `dpy` stays
  // EGL_NO_DISPLAY and the default display is tried.
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (getPlatformDisplay) dpy = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLint major = 0, minor = 0;
  if (dpy == EGL_NO_DISPLAY || !eglInitialize(dpy, &major, &minor)) {
    dpy = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (dpy == EGL_NO_DISPLAY || !eglInitialize(dpy, &major, &minor)) {
      error = "no EGL display for off-screen rendering";
      return nullptr;
    }
  }
  // Stored only once eglInitialize has succeeded, so the destructor never terminates a display
  // that was not initialised.
  out->display_ = dpy;
  eglBindAPI(EGL_OPENGL_ES_API);
  const EGLint configAttribs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                                  EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // eglChooseConfig succeeds even when nothing matches, so the count is checked as well.
  if (!eglChooseConfig(dpy, configAttribs, &config, 1, &count) || count == 0) {
    // Dropping the colour sizes costs no quality, because drawing goes to the RGBA8 renderbuffer
    // below and not to the EGL surface.
    const EGLint anyConfig[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_NONE};
    if (!eglChooseConfig(dpy, anyConfig, &config, 1, &count) || count == 0) {
      error = "no EGL configuration for OpenGL ES 3";
      return nullptr;
    }
  }
  const EGLint contextAttribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  EGLContext ctx = eglCreateContext(dpy, config, EGL_NO_CONTEXT, contextAttribs);
  if (ctx == EGL_NO_CONTEXT) {
    error = "cannot create an OpenGL ES 3 context";
    return nullptr;
  }
  out->context_ = ctx;
  // Surfaceless contexts need no surface; others get a small pbuffer to be current on.
  if (!eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, ctx)) {
    // The size does not limit the picture: this surface only lets the context become current.
    const EGLint pbuffer[] = {EGL_WIDTH, 16, EGL_HEIGHT, 16, EGL_NONE};
    EGLSurface s = eglCreatePbufferSurface(dpy, config, pbuffer);
    out->surface_ = s;
    if (s == EGL_NO_SURFACE || !eglMakeCurrent(dpy, s, s, ctx)) {
      error = "cannot make the off-screen context current";
      return nullptr;
    }
  }
  glGenFramebuffers(1, &out->fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, out->fbo_);
  glGenRenderbuffers(1, &out->color_);
  glBindRenderbuffer(GL_RENDERBUFFER, out->color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, out->color_);
  glGenRenderbuffers(1, &out->depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, out->depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, out->depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    error = "the off-screen framebuffer is incomplete";
    return nullptr;
  }
  return out;
}

// Changes the framebuffer binding only; the context must already be current, and the viewport is
// left as it was.
void EglOffscreen::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, fbo_); }

}  // namespace platform::render
