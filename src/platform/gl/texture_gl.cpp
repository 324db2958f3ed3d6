/*
 * Compiles shader programs and keeps GL texture objects in step with Texture images. Upload stores
 * the object's name and the uploaded version in the Texture itself, so an unchanged texture costs
 * only a comparison, and Release clears both. The anisotropy limit and the white texture are made
 * on first use and then kept in statics. Everything here that calls GL needs a current context.
 */
#include "platform/gl/texture_gl.h"

#include <algorithm>

#include "platform/core/log.h"

namespace vc::gl {

// GL can hold several error flags. The first is logged and the rest are drained, so that a later
// check does not blame its own place for them.
bool CheckError(const char* where) {
  GLenum e = glGetError();
  if (e == GL_NO_ERROR) return true;
  Log::Error("GL error 0x{:x} at {}", static_cast<unsigned>(e), where);
  while (glGetError() != GL_NO_ERROR) {
  }
  return false;
}

namespace {

// From GL_EXT_texture_filter_anisotropic, which ES 3.0 leaves optional.
constexpr GLenum kMaxAnisotropyLimit = 0x84FF;

// The version directive must come before everything else, so it is added here; sources, with their
// defines in front, must not bring one. Returns 0 after logging a failure.
GLuint Compile(GLenum kind, const std::string& source, const char* name) {
  GLuint s = glCreateShader(kind);
  std::string full = "#version 300 es\nprecision highp float;\nprecision highp int;\n" + source;
  const char* text = full.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    Log::Error("shader {} ({}) failed: {}", name, kind == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}
}  // namespace

// Both stages are compiled before either is tested, so one run logs the errors of both. Returns 0
// on failure; otherwise the caller owns the program.
GLuint BuildProgram(const std::string& vertexSource, const std::string& fragmentSource, const char* name) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, name);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, name);
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // Attached shaders are only marked for deletion and go away with the program, so this is right
  // whether or not the link succeeded.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    Log::Error("program {} failed to link: {}", name, log);
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

// The texture is left bound only when an upload took place; the early return binds nothing, so
// callers must bind the result themselves.
GLuint Upload(Texture& texture) {
  const Image& img = texture.image();
  if (img.empty()) return 0;
  if (texture.gpuHandle && texture.gpuVersion == texture.version()) return texture.gpuHandle;
  // An existing name is kept on refresh, so handles taken earlier show the new pixels.
  if (!texture.gpuHandle) glGenTextures(1, &texture.gpuHandle);
  glBindTexture(GL_TEXTURE_2D, texture.gpuHandle);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
  bool mips = texture.filter() == TextureFilter::trilinear;
  if (mips) {
    // glTexImage2D replaced level 0 alone, so the smaller levels have to be rebuilt on each
    // upload.
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  GLint minFilter = texture.filter() == TextureFilter::nearest ? GL_NEAREST
                    : mips                                     ? GL_LINEAR_MIPMAP_LINEAR
                                                               : GL_LINEAR;
  // GL's default minifying filter expects mipmaps; without this, a texture with only level 0 would
  // be incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                  texture.filter() == TextureFilter::nearest ? GL_NEAREST : GL_LINEAR);
  GLint wrap = texture.wrap() == TextureWrap::repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  texture.gpuVersion = texture.version();
  CheckError("texture upload");
  return texture.gpuHandle;
}

void Release(Texture& texture) {
  if (texture.gpuHandle) glDeleteTextures(1, &texture.gpuHandle);
  // With the handle at 0 the next Upload creates a new object.
  texture.gpuHandle = 0;
  texture.gpuVersion = 0;
}

float AnisotropyLimit() {
  static const float limit = [] {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
      auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
      // The limit is asked for only after the name is found, because without the extension the
      // query raises a GL error.
      if (name && std::string(name) == "GL_EXT_texture_filter_anisotropic") {
        float most = 1;
        glGetFloatv(kMaxAnisotropyLimit, &most);
        return most;
      }
    }
    return 1.0f;
  }();
  return limit;
}

// Multiplying by white leaves the vertex colour as it is, so one shader serves textured and plain
// drawing.
GLuint WhiteTexture() {
  static GLuint white = 0;
  if (!white) {
    const unsigned char px[4] = {255, 255, 255, 255};
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  return white;
}

}  // namespace vc::gl
