#pragma once
// OpenGL ES 3.0 natively (Mesa) and WebGL 2 under Emscripten: the same header serves both.
#include <GLES3/gl3.h>
