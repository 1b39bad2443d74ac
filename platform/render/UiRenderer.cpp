/*
 * Puts a prepared UI batch on screen with OpenGL ES 3 in a single draw call. Init builds the
 * program, an empty atlas texture and the vertex layout; each frame Upload then copies newly
 * painted atlas rows into the texture, and Draw streams the vertices and issues the call. The GL
 * handles tie the steps together: zero means not created, and Upload and Draw return early without
 * theirs. A current GL context is needed throughout, and again when an initialised renderer is
 * destroyed.
 */
#include "platform/render/UiRenderer.h"

#include <algorithm>
#include <cstddef>

#include "platform/render/GlProgram.h"

namespace platform::render {
namespace {

// Maps px to clip space: on a 720 px wide viewport x = 180 gives 180 / 720 * 2 - 1 = -0.5. No y
// flip, since both origins are at the bottom.
const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aText;   // edge, softening; softening 0 = a picture
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vText;
void main() {
  vUv = aUv;
  vColor = aColor;
  vText = aText;
  gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// For text the smoothstep turns distance into coverage: with edge 0.74 and softening 0.1, alpha
// 0.64 gives 0, 0.74 gives half and 0.84 gives 1.
const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uAtlas;
in vec2 vUv;
in vec4 vColor;
in vec2 vText;
out vec4 fragColor;
void main() {
  vec4 t = texture(uAtlas, vUv);
  if (vText.y > 0.0) {
    float a = smoothstep(vText.x - vText.y, vText.x + vText.y, t.a);
    fragColor = vec4(vColor.rgb, vColor.a * a);
  } else {
    fragColor = t * vColor;
  }
}
)";

}  // namespace

UiRenderer::~UiRenderer() {
  if (program_) glDeleteProgram(program_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (texture_) glDeleteTextures(1, &texture_);
}

bool UiRenderer::Init() {
  program_ = BuildProgram(kVertexShader, kFragmentShader, "ui");
  if (!program_) return false;
  uScreen_ = glGetUniformLocation(program_, "uScreen");
  uAtlas_ = glGetUniformLocation(program_, "uAtlas");
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Filled by Upload as the atlas is painted.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, UiAtlas::kSize, UiAtlas::kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter wants mipmaps; with only level 0 supplied, the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const GLsizei stride = sizeof(UiVertex);
  // Each pointer call records the currently bound buffer in the bound vertex array, so both binds
  // come first.
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, u)));
  glEnableVertexAttribArray(2);
  // Normalised, so byte 255 arrives in the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(UiVertex, r)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, edge)));
  glBindVertexArray(0);
  return true;
}

void UiRenderer::Upload(UiAtlas& atlas) {
  int y0 = 0, y1 = 0;
  // The texture test goes first, so changed rows are not taken before there is a texture to
  // receive them.
  if (!texture_ || !atlas.TakeChangedRows(y0, y1)) return;
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y0, UiAtlas::kSize, y1 - y0, GL_RGBA, GL_UNSIGNED_BYTE,
                  atlas.pixels() + static_cast<size_t>(y0) * UiAtlas::kSize * 4);
}

void UiRenderer::Draw(const UiBatch& batch, const Viewport& vp, FrameStats& stats) {
  const auto& v = batch.vertices();
  if (!program_ || v.empty()) return;
  glViewport(vp.x, vp.y, vp.width, vp.height);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // Straight-alpha colours over the scene; the destination keeps full alpha for screenshots.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_);
  glUniform2f(uScreen_, static_cast<float>(vp.width), static_cast<float>(vp.height));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glUniform1i(uAtlas_, 0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Grows to twice the need, at least 4096 vertices: 3000 gives 6000. Reallocating drops the old
  // contents, but the whole batch is written next anyway.
  if (v.size() > capacity_) {
    capacity_ = std::max<size_t>(v.size() * 2, 4096);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(UiVertex)), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(v.size() * sizeof(UiVertex)), v.data());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(v.size()));
  ++stats.drawCalls;
  stats.uiTriangles = static_cast<int>(v.size() / 3);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

}  // namespace platform::render
