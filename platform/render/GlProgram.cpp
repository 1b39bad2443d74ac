/*
 * Compiles a vertex and a fragment shader and links them into a program, logging the driver's
 * message under the name `what` on failure. 0, which GL never uses for a real object, means
 * failure at both stages, and whatever was made before the failure is deleted.
 */
#include "platform/render/GlProgram.h"

#include <vector>

#include "engine/core/Log.h"

namespace platform::render {
namespace {

GLuint Compile(GLenum type, const char* source, const char* what) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // At least one zeroed byte, so that log.data() is a valid empty string when the driver has no
    // message.
    std::vector<char> log(static_cast<size_t>(len > 1 ? len : 1));
    glGetShaderInfoLog(s, len, nullptr, log.data());
    eng::Log::Error(std::string("Shader '") + what + "' did not compile: " + log.data());
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GLuint BuildProgram(const char* vs, const char* fs, const char* what) {
  // Both are compiled before either is checked, so one attempt logs the errors of both.
  const GLuint v = Compile(GL_VERTEX_SHADER, vs, what), f = Compile(GL_FRAGMENT_SHADER, fs, what);
  if (!v || !f) {
    if (v) glDeleteShader(v);
    if (f) glDeleteShader(f);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  // Attached shaders are only marked here; GL frees them when the program is deleted.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
    std::vector<char> log(static_cast<size_t>(len > 1 ? len : 1));
    glGetProgramInfoLog(p, len, nullptr, log.data());
    eng::Log::Error(std::string("Shader '") + what + "' did not link: " + log.data());
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

}  // namespace platform::render
