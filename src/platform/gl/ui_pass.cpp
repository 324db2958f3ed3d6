/*
 * Draws the UI's batches with one small program and one set of buffers that is refilled for each
 * batch. pass() builds these on first use, and DrawUi sets the blending state, then clips, binds a
 * texture, uploads and draws batch by batch. List order is the only depth order, so later batches
 * cover earlier ones.
 */
#include "platform/gl/ui_pass.h"

#include "platform/gl/texture_gl.h"

namespace vc::gl {
namespace {

// Maps window pixels to clip space and turns y over: on a 1280 x 720 screen (0,0) becomes (-1,1)
// and (1280,720) becomes (1,-1).
const char* kVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  vec2 ndc = vec2(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0);
  gl_Position = vec4(ndc, 0.0, 1.0);
})";

// Multiplies the colour by its alpha, which the GL_ONE source factor in DrawUi relies on.
const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
  vec4 c = texture(uTex, vUv) * vColor;
  fragColor = vec4(c.rgb * c.a, c.a);
})";

struct Pass {
  GLuint program = 0, vao = 0, vbo = 0, ibo = 0;
  GLint screen = -1, tex = -1;
};

// Needs a current context. The attribute pointers and the index buffer binding are recorded in
// p.vao, so DrawUi only has to bind that.
Pass& pass() {
  static Pass p;
  if (!p.program) {
    p.program = BuildProgram(kVertex, kFragment, "ui");
    p.screen = glGetUniformLocation(p.program, "uScreen");
    p.tex = glGetUniformLocation(p.program, "uTex");
    glGenVertexArrays(1, &p.vao);
    glGenBuffers(1, &p.vbo);
    glGenBuffers(1, &p.ibo);
    glBindVertexArray(p.vao);
    glBindBuffer(GL_ARRAY_BUFFER, p.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, p.ibo);
    auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
  }
  return p;
}

}  // namespace

void DrawUi(const UiDrawList& list, int width, int height) {
  if (list.batches.empty() || width <= 0 || height <= 0) return;
  Pass& p = pass();
  if (!p.program) return;
  glUseProgram(p.program);
  glUniform2f(p.screen, static_cast<float>(width), static_cast<float>(height));
  glUniform1i(p.tex, 0);
  glActiveTexture(GL_TEXTURE0);
  // Depth testing and culling are not switched back on afterwards; a later pass that needs them
  // must enable them.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // An opaque target keeps its alpha: half-covering UI gives 0.5 + 1 * (1 - 0.5) = 1.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(p.vao);
  for (const UiBatch& b : list.batches) {
    // A texture without pixels (an empty label) has nothing to show; bound, it would draw black.
    if (b.indices.empty() || (b.texture && b.texture->image().empty())) continue;
    // A clip width of 0 or less means unclipped. With height 720, a clip at y 100 that is 50 high
    // gets its scissor bottom at 720 - 100 - 50 = 570.
    if (b.clip.width > 0) {
      glEnable(GL_SCISSOR_TEST);
      // Scissor boxes count from the bottom left.
      glScissor(static_cast<GLint>(b.clip.x), static_cast<GLint>(height - b.clip.y - b.clip.height),
                static_cast<GLsizei>(b.clip.width), static_cast<GLsizei>(b.clip.height));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    // Upload may rebind the active unit, which is why unit 0 was selected before the loop.
    glBindTexture(GL_TEXTURE_2D, b.texture ? Upload(*b.texture) : WhiteTexture());
    // The array buffer binding is not part of the vertex array, so it is set again before the data
    // is replaced.
    glBindBuffer(GL_ARRAY_BUFFER, p.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.vertices.size() * sizeof(UiVertex)), b.vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, p.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.indices.size() * sizeof(uint32_t)),
                 b.indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indices.size()), GL_UNSIGNED_INT, nullptr);
  }
  glBindVertexArray(0);
  // A scissor left on would also cut later clears and draws.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  CheckError("ui pass");
}

}  // namespace vc::gl
