#pragma once
#include <string>

#include "platform/render/Gl.h"

namespace platform::render {

// A linked shader program; 0 when it failed (the reason is logged).
GLuint BuildProgram(const char* vertexSource, const char* fragmentSource, const char* what);

}  // namespace platform::render
