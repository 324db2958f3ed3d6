/*
 * Keeps each mesh's vertices and indices in GL buffers behind one vertex array. BindMesh is the
 * way in: it creates a mesh's GlMesh when there is none for the current context, interleaves and
 * uploads the data when the version differs, and leaves the vertex array bound for drawing.
 * ForgetMeshes advances a counter that is compared with the number stored in each copy.
 */
#include "platform/gl/mesh_gl.h"

#include <cstddef>
#include <vector>

namespace vc::gl {
namespace {

// Counts contexts: a copy made in an earlier one is dropped, not deleted.
uint32_t g_context = 1;

// The constructor and a destructor that deletes both make GL calls, so a context must be current.
struct GlMesh : GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  // Taken at construction; once g_context has moved on, the names belong to a context that is gone
  // and may be reused by other objects.
  uint32_t context = g_context;
  GlMesh() {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
  }
  ~GlMesh() override {
    if (context != g_context) return;
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
  }
};

// The field order is free, since DescribeVertex takes its offsets from offsetof, but types and
// sizes must match the calls there.
struct Vertex {
  float position[3];
  float normal[3];
  float uv[2];
  uint8_t color[4];
  uint8_t bones[4];
  float weights[4];
};

// Clamps to 0..1 and rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255 + 0.5f); }

// An attribute array whose length differs from the positions is ignored as a whole, and defaults
// stand in: normal up, uv 0, white, full weight on bone 0.
std::vector<Vertex> Interleave(const Mesh& m) {
  std::vector<Vertex> out(m.positions.size());
  size_t n = out.size();
  bool normals = m.normals.size() == n, uvs = m.uvs.size() == n, colors = m.colors.size() == n;
  bool skin = m.boneIndices.size() == n && m.boneWeights.size() == n;
  for (size_t i = 0; i < n; ++i) {
    Vertex& v = out[i];
    Vec3 nrm = normals ? m.normals[i] : Vec3(0, 1, 0);
    Vec2 uv = uvs ? m.uvs[i] : Vec2(0);
    Vec4 c = colors ? m.colors[i] : Vec4(1);
    Vec4 w = skin ? m.boneWeights[i] : Vec4(1, 0, 0, 0);
    for (int k = 0; k < 4; ++k) {
      if (k < 3) v.position[k] = m.positions[i][k], v.normal[k] = nrm[k];
      if (k < 2) v.uv[k] = uv[k];
      v.color[k] = Byte(c[k]);
      v.bones[k] = skin ? m.boneIndices[i][k] : 0;
      v.weights[k] = w[k];
    }
  }
  return out;
}

// The attribute numbers match the layout locations in the scene shaders. Colours are normalized to
// 0..1; bone indices are not, so index 7 arrives as 7.0 and the shader turns it back into an int.
void DescribeVertex() {
  auto stride = static_cast<GLsizei>(sizeof(Vertex));
  auto at = [](size_t offset) { return reinterpret_cast<void*>(offset); };
  for (GLuint i = 0; i < 6; ++i) glEnableVertexAttribArray(i);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, position)));
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, normal)));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, uv)));
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex, color)));
  glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_FALSE, stride, at(offsetof(Vertex, bones)));
  glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, weights)));
}

}  // namespace

bool BindMesh(const Mesh& mesh) {
  if (mesh.positions.empty() || mesh.indices.empty()) return false;
  bool fresh = !mesh.gpu || static_cast<GlMesh&>(*mesh.gpu).context != g_context;
  // Replacing a copy from an earlier context runs its destructor, which makes no GL calls.
  if (fresh) mesh.gpu = std::make_unique<GlMesh>();
  auto& g = static_cast<GlMesh&>(*mesh.gpu);
  glBindVertexArray(g.vao);
  if (fresh || mesh.gpuVersion != mesh.version()) {
    std::vector<Vertex> vertices = Interleave(mesh);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    // The index buffer binding is stored in the vertex array, so g.vao has to be bound before
    // this.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    // Once is enough: later uploads refill the same buffer names, so the stored pointers stay
    // valid.
    if (fresh) DescribeVertex();
    mesh.gpuVersion = mesh.version();
  }
  return true;
}

void ForgetMeshes() { ++g_context; }

}  // namespace vc::gl
