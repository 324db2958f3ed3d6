#pragma once
// GPU copies of Meshes: one vertex array per mesh, uploaded again when the mesh's version changes and
// freed with the mesh while the context lives.

#include "platform/gl/gl.h"
#include "platform/render/mesh.h"

namespace vc::gl {

// Binds the mesh's vertex array, uploading it first if it changed; false for a mesh without vertices.
bool BindMesh(const Mesh& mesh);
// The context is going: GPU copies still held by meshes are dropped without GL calls.
void ForgetMeshes();

}  // namespace vc::gl
