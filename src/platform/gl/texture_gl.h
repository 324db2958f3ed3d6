#pragma once
// GPU copies of Textures. Upload makes or refreshes the texture object when the Texture's version changed;
// the object lives until Release or until the GL context goes.

#include "platform/gl/gl.h"
#include "platform/render/image.h"

namespace vc::gl {

// The texture object for `texture`, uploaded if its pixels changed; 0 for an empty image.
GLuint Upload(Texture& texture);
void Release(Texture& texture);
// The most anisotropic filtering the GPU offers; 1 without the extension. Samplers apply it.
float AnisotropyLimit();
// A 1x1 white texture for untextured drawing.
GLuint WhiteTexture();

}  // namespace vc::gl
