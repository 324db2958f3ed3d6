/*
 * Draws the 3-D picture into an offscreen target, copies it to the window and puts the UI on top.
 * A frame runs BeginFrame, DrawShadowMap, DrawCamera for each view (or DrawWithoutCamera),
 * ResolveScene, DrawOverlay and EndFrame, and later steps rely on what earlier ones leave in
 * State. Shader programs come in variants chosen by a bit key and, apart from a few made in
 * Create, are compiled when an item first needs them. Targets, shadow map and samplers are remade
 * only when the quality or size they depend on changes. A GL context must be current throughout,
 * the destructor included.
 */
#include "platform/gl/gl_renderer.h"

#include <algorithm>
#include <map>
#include <string>

#include "platform/core/log.h"
#include "platform/gl/mesh_gl.h"
#include "platform/gl/scene_shaders.h"
#include "platform/gl/texture_gl.h"
#include "platform/gl/ui_pass.h"
#include "platform/render/camera.h"

namespace vc::gl {
namespace {

// Program variants, as bits of a key.
enum : int { kLit = 1, kSkinned = 2, kCutout = 4, kSpecular = 8, kTapShift = 4 };

// A linked variant with its uniform locations. A uniform that the variant lacks has location -1,
// which glUniform calls silently ignore, so the same setting code serves all variants.
struct Program {
  GLuint id = 0;
  // Starts at -1, which no pass uses: State::stamp starts at 0 and is raised before the first item
  // is drawn.
  int stamp = -1;  // the camera pass whose frame uniforms it holds
  GLint model, normalMatrix, viewProjection, textureST, bones, shadowMatrix, normalOffset, texture, color, emission,
      cutoff, smoothness, specular, sunTowards, sunColor, skyUp, skyDown, eye, hazeColor, haze, exposure, shadowMap,
      shadowTexel, receive;
};

void Locate(Program& p) {
  auto at = [&](const char* name) { return glGetUniformLocation(p.id, name); };
  p.model = at("uModel");
  p.normalMatrix = at("uNormalMatrix");
  p.viewProjection = at("uViewProjection");
  p.textureST = at("uTextureST");
  p.bones = at("uBones");
  p.shadowMatrix = at("uShadowMatrix");
  p.normalOffset = at("uNormalOffset");
  p.texture = at("uTexture");
  p.color = at("uColor");
  p.emission = at("uEmission");
  p.cutoff = at("uCutoff");
  p.smoothness = at("uSmoothness");
  p.specular = at("uSpecular");
  p.sunTowards = at("uSunTowards");
  p.sunColor = at("uSunColor");
  p.skyUp = at("uSkyUp");
  p.skyDown = at("uSkyDown");
  p.eye = at("uEye");
  p.hazeColor = at("uHazeColor");
  p.haze = at("uHaze");
  p.exposure = at("uExposure");
  p.shadowMap = at("uShadowMap");
  p.shadowTexel = at("uShadowTexel");
  p.receive = at("uReceiveShadows");
}

// Turns a key into the defines put before the shader source. Key 73 = 1 + 8 + 64 gives LIT,
// SPECULAR and SHADOW_TAPS 4, since 73 >> 4 is 4. The tap count is written even when it is 0.
std::string Defines(int key) {
  std::string d;
  if (key & kLit) d += "#define LIT\n";
  if (key & kSkinned) d += "#define SKINNED\n";
  if (key & kCutout) d += "#define CUTOUT\n";
  if (key & kSpecular) d += "#define SPECULAR\n";
  return d + "#define SHADOW_TAPS " + std::to_string(key >> kTapShift) + "\n";
}

// With samples at 0 the storage is single-sampled, so the same call serves both kinds of target.
GLuint Renderbuffer(int samples, GLenum format, int w, int h) {
  GLuint rb = 0;
  glGenRenderbuffers(1, &rb);
  glBindRenderbuffer(GL_RENDERBUFFER, rb);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, w, h);
  return rb;
}

void Uniform(GLint at, Vec3 v) { glUniform3f(at, v.x, v.y, v.z); }

// From GL_EXT_texture_filter_anisotropic, which ES 3.0 leaves optional.
constexpr GLenum kMaxAnisotropy = 0x84FE;

}  // namespace

// The GL objects and the values that the passes of a frame share. It has no destructor of its own:
// GlRenderer's destructor deletes the GL objects. A name of 0 means not made yet.
struct GlRenderer::State {
  // Scene programs are keyed by the variant bits, depth programs by 0 or 1 for skinned.
  std::map<int, Program> programs, depthPrograms;
  GLuint sky = 0, blob = 0, emptyVao = 0, blobVao = 0, blobVbo = 0;
  GLint skyInverse = -1, skyEye = -1, skyZenith = -1, skyHorizon = -1, skyGround = -1, skySun = -1, skySunColor = -1,
        skyExposure = -1, blobViewProjection = -1;
  int maxSamples = 0;
  float maxAnisotropy = 1;
  // Sampler objects for the 3-D pass, by texture filter and wrap, with the quality's anisotropy.
  std::map<int, GLuint> samplers;
  float samplerAnisotropy = 0;

  // The 3-D picture: drawn into `draw` (multisampled) and resolved into `resolve`, or drawn into `resolve`.
  int width = 0, height = 0, samples = -1;
  GLuint drawFbo = 0, drawColor = 0, drawDepth = 0, resolveFbo = 0, resolveColor = 0, resolveDepth = 0;
  int shadowSize = 0;
  GLuint shadowFbo = 0, shadowTexture = 0;

  // This frame.
  const RenderSettings* settings = nullptr;
  // Like settings, this points at an argument of BeginFrame, so both arguments must outlive the
  // frame's drawing calls.
  const QualityLevel* quality = nullptr;
  bool shadowActive = false;
  Mat4 shadowMatrix{1.0f};
  float shadowTexel = 0, normalOffset = 0;
  // Counts camera passes over the renderer's whole life, not per frame; a program whose stamp
  // differs must have its frame uniforms set again.
  int stamp = 0;

  Program& Scene(int key);
  GLuint Sampler(const Texture* texture);
  Program& Depth(bool skinned);
  void FreeTargets();
  void MakeTargets(int w, int h, int samplesWanted);
  void MakeShadowMap(int size);
  GLuint sceneFbo() const { return samples > 0 ? drawFbo : resolveFbo; }
};

// Compiles the variant at its first use. The returned reference stays valid when more variants are
// added, because a std::map does not move its elements. After a failed build the id stays 0, which
// callers test.
Program& GlRenderer::State::Scene(int key) {
  Program& p = programs[key];
  if (!p.id) {
    std::string d = Defines(key);
    p.id = BuildProgram(d + kSceneVertex, d + kSceneFragment, "scene");
    Locate(p);
  }
  return p;
}

Program& GlRenderer::State::Depth(bool skinned) {
  Program& p = depthPrograms[skinned];
  if (!p.id) {
    std::string d = skinned ? "#define SKINNED\n" : "";
    p.id = BuildProgram(d + kDepthVertex, d + kDepthFragment, "depth");
    Locate(p);
  }
  return p;
}

GLuint GlRenderer::State::Sampler(const Texture* t) {
  float aniso = std::min(quality->anisotropy, maxAnisotropy);
  // Anisotropy is not part of the key, so a change of it makes all cached samplers stale and they
  // are dropped together.
  if (aniso != samplerAnisotropy) {
    for (auto& [key, id] : samplers) glDeleteSamplers(1, &id);
    samplers.clear();
    samplerAnisotropy = aniso;
  }
  TextureFilter filter = t ? t->filter() : TextureFilter::nearest;
  TextureWrap wrap = t ? t->wrap() : TextureWrap::clamp;
  // Each pair gets its own key as long as wrap is 0 or 1: filter value 2 with wrap value 1 gives
  // 5. A new entry starts at 0, and the reference lets glGenSamplers write the name straight into
  // the map.
  GLuint& id = samplers[static_cast<int>(filter) * 2 + static_cast<int>(wrap)];
  if (id) return id;
  glGenSamplers(1, &id);
  // The trilinear case reads mipmaps, so such a texture needs its full chain of levels; the other
  // two read only the base level.
  GLint min = filter == TextureFilter::nearest  ? GL_NEAREST
              : filter == TextureFilter::linear ? GL_LINEAR
                                                : GL_LINEAR_MIPMAP_LINEAR;
  glSamplerParameteri(id, GL_TEXTURE_MIN_FILTER, min);
  glSamplerParameteri(id, GL_TEXTURE_MAG_FILTER, filter == TextureFilter::nearest ? GL_NEAREST : GL_LINEAR);
  GLint w = wrap == TextureWrap::repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glSamplerParameteri(id, GL_TEXTURE_WRAP_S, w);
  glSamplerParameteri(id, GL_TEXTURE_WRAP_T, w);
  // Where the limit is 1 this is skipped, so the extension's enum never reaches a driver without
  // it.
  if (filter == TextureFilter::trilinear && aniso > 1) glSamplerParameterf(id, kMaxAnisotropy, aniso);
  return id;
}

// GL ignores the name 0 when deleting, so this also works before any target exists or when there
// is no multisampled one.
void GlRenderer::State::FreeTargets() {
  GLuint fbos[] = {drawFbo, resolveFbo};
  GLuint rbs[] = {drawColor, drawDepth, resolveColor, resolveDepth};
  glDeleteFramebuffers(2, fbos);
  glDeleteRenderbuffers(4, rbs);
  drawFbo = resolveFbo = drawColor = drawDepth = resolveColor = resolveDepth = 0;
}

void GlRenderer::State::MakeTargets(int w, int h, int samplesWanted) {
  // The clamped count is what gets compared and stored. With 8 wanted and a limit of 4, s is 4 on
  // each call, so the targets are not rebuilt every frame. The initial samples of -1 makes the
  // first call go through.
  int s = std::min(samplesWanted, maxSamples);
  if (w == width && h == height && s == samples) return;
  FreeTargets();
  width = w, height = h, samples = s;
  auto attach = [](GLuint& fbo, GLuint color, GLuint depth) {
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) Log::Error("framebuffer incomplete");
  };
  // The single-sampled target exists in either case. Without multisampling the scene is drawn
  // straight into it; with it, ResolveScene blits into it, which requires the same size and colour
  // format as the multisampled one.
  resolveColor = Renderbuffer(0, GL_RGBA8, w, h);
  resolveDepth = Renderbuffer(0, GL_DEPTH_COMPONENT24, w, h);
  attach(resolveFbo, resolveColor, resolveDepth);
  if (s > 0) {
    drawColor = Renderbuffer(s, GL_RGBA8, w, h);
    drawDepth = Renderbuffer(s, GL_DEPTH_COMPONENT24, w, h);
    attach(drawFbo, drawColor, drawDepth);
  }
  Log::Info("3-D picture {}x{}, {} samples", w, h, s);
}

void GlRenderer::State::MakeShadowMap(int size) {
  // A size of 0 or less only frees the map, which the destructor uses; DrawShadowMap then finds no
  // framebuffer and leaves shadows off.
  if (size == shadowSize) return;
  if (shadowTexture) glDeleteTextures(1, &shadowTexture);
  if (shadowFbo) glDeleteFramebuffers(1, &shadowFbo);
  shadowTexture = shadowFbo = 0;
  shadowSize = size;
  if (size <= 0) return;
  glGenTextures(1, &shadowTexture);
  glBindTexture(GL_TEXTURE_2D, shadowTexture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size, size);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // With comparison on, a lookup returns how far the reference depth passes the test instead of
  // the stored depth. ES 3.0 also needs it for linear filtering of a depth texture: without it the
  // texture counts as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &shadowFbo);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
  // The framebuffer has no colour attachment, so colour writing and reading are turned off.
  GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) Log::Error("shadow map incomplete");
}

// Returns null when the basic shaders do not build or GL reports an error during set-up, so a
// renderer that exists has its sky, blob and first scene programs.
std::unique_ptr<GlRenderer> GlRenderer::Create(int width, int height) {
  auto s = std::make_unique<State>();
  glGetIntegerv(GL_MAX_SAMPLES, &s->maxSamples);
  s->maxAnisotropy = AnisotropyLimit();
  s->sky = BuildProgram(kSkyVertex, kSkyFragment, "sky");
  s->blob = BuildProgram(kBlobVertex, kBlobFragment, "blob");
  // Building a lit, specular variant with 4 taps (key 73) and the skinned depth program now makes
  // an unfit GPU show up at start rather than in the middle of a frame.
  if (!s->sky || !s->blob || !s->Scene(kLit | kSpecular | (4 << kTapShift)).id || !s->Depth(true).id) {
    Log::Error("the 3-D shaders do not build on this GPU");
    return nullptr;
  }
  auto at = [&](const char* name) { return glGetUniformLocation(s->sky, name); };
  s->skyInverse = at("uInverseViewProjection");
  s->skyEye = at("uEye");
  s->skyZenith = at("uZenith");
  s->skyHorizon = at("uHorizon");
  s->skyGround = at("uGround");
  s->skySun = at("uSunTowards");
  s->skySunColor = at("uSunColor");
  s->skyExposure = at("uExposure");
  s->blobViewProjection = glGetUniformLocation(s->blob, "uViewProjection");
  // DrawSky draws with this one, which has no attribute arrays enabled.
  glGenVertexArrays(1, &s->emptyVao);
  glGenVertexArrays(1, &s->blobVao);
  glGenBuffers(1, &s->blobVbo);
  glBindVertexArray(s->blobVao);
  glBindBuffer(GL_ARRAY_BUFFER, s->blobVbo);
  glEnableVertexAttribArray(0);
  // A blob vertex is 6 floats, 24 bytes: the position at byte 0, then the corner's two coordinates
  // and the strength at byte 12. The vertex array remembers the buffer bound here, so DrawBlobs
  // can refill that buffer without repeating the layout.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  glBindVertexArray(0);
  Log::Info("OpenGL {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  if (!CheckError("renderer set-up")) return nullptr;
  std::string name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  bool software = name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos ||
                  name.find("SwiftShader") != std::string::npos;
  // On a software renderer anisotropic sampling, at two samples as at four, more than doubles the highest
  // level's frame at 1280 x 720, for a slightly crisper far outfield: trilinear alone there.
  if (software) s->maxAnisotropy = 1;
  return std::unique_ptr<GlRenderer>(new GlRenderer(width, height, std::move(s), software));
}

GlRenderer::GlRenderer(int width, int height, std::unique_ptr<State> state, bool software)
    : Renderer(width, height), s_(std::move(state)), software_(software) {}

GlRenderer::~GlRenderer() {
  s_->FreeTargets();
  // Size 0 deletes the map's texture and framebuffer and makes nothing new.
  s_->MakeShadowMap(0);
  for (auto* set : {&s_->programs, &s_->depthPrograms})
    for (auto& [key, p] : *set) glDeleteProgram(p.id);
  glDeleteProgram(s_->sky);
  glDeleteProgram(s_->blob);
  glDeleteVertexArrays(1, &s_->emptyVao);
  glDeleteVertexArrays(1, &s_->blobVao);
  glDeleteBuffers(1, &s_->blobVbo);
  for (auto& [key, id] : s_->samplers) glDeleteSamplers(1, &id);
  ForgetMeshes();
}

}  // namespace vc::gl

namespace vc::gl {
namespace {

// Maps clip space (-1..1) to shadow-map texture space (0..1).
const Mat4 kToTexture(0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1);

// Picks the variant for an item. A lit, skinned item with 4 taps gives 2 + 1 + 64 = 67. Unlit
// items leave the taps out, so they keep the same program whether shadows are on or off.
int KeyOf(const DrawItem& item, int taps, const QualityLevel& quality) {
  const Material& m = *item.material;
  int key = item.bones ? kSkinned : 0;
  if (m.kind == MaterialKind::lit) key |= kLit | (taps << kTapShift);
  // Weak highlights are dropped by quality: with mattBelow at 0.3 a specular of 0.2 uses the
  // cheaper variant and 0.3 keeps the highlight. A specular of 0 never gets the bit, even with
  // mattBelow at 0.
  if (m.kind == MaterialKind::lit && m.specular > 0 && m.specular >= quality.mattBelow) key |= kSpecular;
  if (!m.blended() && m.alphaCutoff > 0) key |= kCutout;
  return key;
}

// Sets what stays the same for a whole camera pass. The program must already be in use, as
// glUniform calls write to the current one.
void SetFrameUniforms(const Program& p, const CameraView& view, const RenderSettings& rs) {
  glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, &view.viewProjection[0][0]);
  Uniform(p.eye, view.eye);
  Uniform(p.sunTowards, rs.sunTowards());
  Uniform(p.sunColor, rs.sunColor * rs.sunIntensity);
  // Light from above takes the colour halfway between horizon and zenith.
  Uniform(p.skyUp, glm::mix(rs.skyHorizon, rs.skyZenith, 0.5f) * rs.skyIntensity);
  Uniform(p.skyDown, rs.skyGround * rs.skyIntensity);
  Uniform(p.hazeColor, rs.hazeColor);
  glUniform2f(p.haze, rs.hazeDensity, rs.hazeHeightFalloff);
  glUniform1f(p.exposure, rs.exposure);
  // The two samplers have different types and must not share a texture unit, or drawing fails; so
  // both are set even when no shadow map is in use.
  glUniform1i(p.texture, 0);
  glUniform1i(p.shadowMap, 1);
}

void SetMaterial(const Program& p, const Material& m, GLuint sampler) {
  glUniform4f(p.color, m.color.x, m.color.y, m.color.z, m.color.w);
  Uniform(p.emission, m.emission);
  glUniform4f(p.textureST, m.textureScale.x, m.textureScale.y, m.textureOffset.x, m.textureOffset.y);
  glUniform1f(p.cutoff, m.alphaCutoff);
  glUniform1f(p.smoothness, m.smoothness);
  glUniform1f(p.specular, m.specular);
  // Needed each time, because DrawItemNow may have left unit 1 active, and the colour texture
  // would then replace the shadow map there.
  glActiveTexture(GL_TEXTURE0);
  // White leaves the material's colour unchanged when multiplied in.
  glBindTexture(GL_TEXTURE_2D, m.mainTexture ? Upload(*m.mainTexture) : WhiteTexture());
  glBindSampler(0, sampler);
  if (m.doubleSided) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
  }
}

// Adds the source weighted by its alpha, either on top of the picture or in place of the covered
// share. Source 0.8 at alpha 0.5 over 0.4 gives 0.8 when additive and 0.6 otherwise. The alpha
// factors keep the target's own alpha, so blending cannot make the picture transparent.
void SetBlending(MaterialKind kind) {
  if (kind == MaterialKind::additive) {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  }
}

void SetTransform(const Program& p, const DrawItem& item) {
  // Skinned items are placed by their bone matrices alone; their model matrix is not sent.
  if (item.bones) {
    glUniformMatrix4fv(p.bones, static_cast<GLsizei>(item.bones->size()), GL_FALSE, &(*item.bones)[0][0][0]);
  } else {
    glUniformMatrix4fv(p.model, 1, GL_FALSE, &item.model[0][0]);
    // The inverse transpose keeps normals perpendicular to the surface under uneven scale: a scale
    // of 2 along x multiplies the normal's x by 0.5.
    glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, &normal[0][0]);
  }
  // Our fronts run clockwise; a mirrored item's run the other way round.
  glFrontFace(item.mirrored ? GL_CCW : GL_CW);
}

void DrawElements(const DrawItem& item) {
  // BindMesh must have succeeded for this mesh first. The last argument is a byte offset into the
  // bound index buffer: firstIndex 300 becomes 1200.
  SubMesh sm = item.mesh->submesh(item.submesh);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sm.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(static_cast<size_t>(sm.firstIndex) * sizeof(uint32_t)));
}

}  // namespace

void GlRenderer::BeginFrame(const RenderSettings& settings, const QualityLevel& quality) {
  s_->settings = &settings;
  s_->quality = &quality;
  // Both calls may leave another framebuffer bound, so the scene's is bound only after them.
  s_->MakeTargets(targetWidth(), targetHeight(), quality.msaaSamples);
  s_->MakeShadowMap(quality.shadowMapSize);
  // Shadows count as off until DrawShadowMap has filled the map for this frame, so an old map is
  // never sampled.
  s_->shadowActive = false;
  glBindFramebuffer(GL_FRAMEBUFFER, s_->sceneFbo());
  glViewport(0, 0, s_->width, s_->height);
  // glClear obeys the scissor box and the depth mask, so leftovers from the last frame are undone
  // before clearing.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Must run after BeginFrame, which resets shadowActive, and before the camera passes that read the
// map. It leaves its own framebuffer and viewport set; DrawCamera sets both again.
void GlRenderer::DrawShadowMap(const ShadowView& shadow) {
  if (!shadow.active || !s_->shadowFbo) return;
  glBindFramebuffer(GL_FRAMEBUFFER, s_->shadowFbo);
  glViewport(0, 0, s_->shadowSize, s_->shadowSize);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Both faces go into the map, so thin things cast; the offset keeps lit faces out of their own shadow.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.0f);
  for (const DrawItem& item : shadow.casters) {
    if (!BindMesh(*item.mesh)) continue;
    const Program& p = s_->Depth(item.bones != nullptr);
    glUseProgram(p.id);
    // Sent for each item, since depth programs do not use the stamp.
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, &shadow.viewProjection[0][0]);
    SetTransform(p, item);
    DrawElements(item);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  s_->shadowActive = true;
  // The right-hand matrix applies first: a point goes to the light's clip space, then to texture
  // space, where -1 becomes 0 and 1 stays 1.
  s_->shadowMatrix = kToTexture * shadow.viewProjection;
  s_->shadowTexel = 1.0f / static_cast<float>(s_->shadowSize);
  // One and a half shadow texels: a texelSize of 0.02 gives an offset of 0.03.
  s_->normalOffset = shadow.texelSize * 1.5f;
  CheckError("shadow map");
}

void GlRenderer::DrawCamera(const CameraView& view) {
  State& s = *s_;
  // Makes every program's stamp out of date, so each one gets this view's uniforms at its first
  // item.
  ++s.stamp;
  glBindFramebuffer(GL_FRAMEBUFFER, s.sceneFbo());
  auto vx = static_cast<GLint>(view.viewport.x), vy = static_cast<GLint>(view.viewport.y);
  auto vw = static_cast<GLsizei>(view.viewport.width), vh = static_cast<GLsizei>(view.viewport.height);
  glViewport(vx, vy, vw, vh);
  // The viewport does not limit glClear but the scissor box does, so a camera covering part of the
  // picture leaves the rest alone.
  glScissor(vx, vy, vw, vh);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  if (view.clear == CameraClear::solidColor) {
    glClearColor(view.background.x, view.background.y, view.background.z, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    // Only depth is cleared: the sky will fill the uncovered pixels, and with other clear modes
    // the colours of earlier cameras stay beneath.
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  for (const DrawItem& item : view.opaque) DrawItemNow(view, item);
  // After the opaque items, so that only the pixels they leave uncovered shade the sky.
  if (view.clear == CameraClear::skybox) DrawSky(view);
  DrawBlobs(view);
  // Comes after DrawBlobs, which switches blending off and depth writing on before it returns.
  glEnable(GL_BLEND);
  // Blended items are tested against the opaque depth but do not write their own, so one does not
  // cut out another behind it. They are drawn in the order of the list.
  glDepthMask(GL_FALSE);
  for (const DrawItem& item : view.blended) {
    SetBlending(item.material->kind);
    DrawItemNow(view, item);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  CheckError("camera pass");
}

void GlRenderer::DrawItemNow(const CameraView& view, const DrawItem& item) {
  State& s = *s_;
  if (!BindMesh(*item.mesh)) return;
  // With 0 taps lit items use a variant that samples no shadow map, so the shadow uniforms below
  // can be left unset.
  int taps = s.shadowActive ? s.quality->shadowTaps : 0;
  Program& p = s.Scene(KeyOf(item, taps, *s.quality));
  if (!p.id) return;
  glUseProgram(p.id);
  // Uniform values stay with their program, so the frame's values are sent once per program and
  // pass; only the item's own values follow every time.
  if (p.stamp != s.stamp) {
    SetFrameUniforms(p, view, *s.settings);
    if (taps > 0) {
      glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, &s.shadowMatrix[0][0]);
      glUniform1f(p.shadowTexel, s.shadowTexel);
      glUniform1f(p.normalOffset, s.normalOffset);
      // No sampler object is bound to unit 1 here, so the comparison and filtering set in
      // MakeShadowMap apply.
      glActiveTexture(GL_TEXTURE1);
      glBindTexture(GL_TEXTURE_2D, s.shadowTexture);
    }
    p.stamp = s.stamp;
  }
  glUniform1f(p.receive, item.receiveShadows ? 1.0f : 0.0f);
  SetMaterial(p, *item.material, s.Sampler(item.material->mainTexture.get()));
  SetTransform(p, item);
  DrawElements(item);
}

void GlRenderer::DrawSky(const CameraView& view) {
  State& s = *s_;
  const RenderSettings& rs = *s.settings;
  // The sky lies on the far plane: it passes the depth test only where nothing has been drawn.
  glEnable(GL_DEPTH_TEST);
  // LEQUAL matters: cleared depth is 1, the same as the far plane, and GL_LESS would reject the
  // sky everywhere.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glUseProgram(s.sky);
  // Turns clip-space positions back into world space, from which, with the eye, a view direction
  // follows.
  Mat4 inverse = glm::inverse(view.viewProjection);
  glUniformMatrix4fv(s.skyInverse, 1, GL_FALSE, &inverse[0][0]);
  Uniform(s.skyEye, view.eye);
  Uniform(s.skyZenith, rs.skyZenith);
  Uniform(s.skyHorizon, rs.skyHorizon);
  Uniform(s.skyGround, rs.skyGround);
  Uniform(s.skySun, rs.sunTowards());
  Uniform(s.skySunColor, rs.sunColor * rs.sunIntensity);
  glUniform1f(s.skyExposure, rs.exposure);
  glBindVertexArray(s.emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
}

// Builds two ground-parallel triangles per blob and draws them all in one call. A blob centred at
// (2, 0, 3) with radius 0.5 puts corner (-1, 1) at (1.5, 0.01, 3.5).
void GlRenderer::DrawBlobs(const CameraView& view) {
  if (view.blobs.empty()) return;
  std::vector<float> v;
  for (const BlobShadow& b : view.blobs) {
    const float corners[6][2] = {{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}};
    for (const auto& c : corners)
      v.insert(v.end(), {b.center.x + c[0] * b.radius, b.center.y + 0.01f, b.center.z + c[1] * b.radius, c[0], c[1],
                         b.strength});
  }
  glUseProgram(s_->blob);
  glUniformMatrix4fv(s_->blobViewProjection, 1, GL_FALSE, &view.viewProjection[0][0]);
  glBindVertexArray(s_->blobVao);
  glBindBuffer(GL_ARRAY_BUFFER, s_->blobVbo);
  // Replaces the whole storage, so the number of blobs may change from call to call.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STREAM_DRAW);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Together with the 0.01 lift this pulls the blobs towards the viewer, so they do not flicker
  // against the ground they lie on.
  glPolygonOffset(-1, -1);
  // Six floats make a vertex: two blobs are 72 floats, so 12 vertices.
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(v.size() / 6));
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// Fills the whole picture with the horizon colour, so ResolveScene has something defined to copy.
// It relies on BeginFrame having switched the scissor test off.
void GlRenderer::DrawWithoutCamera() {
  Vec3 c = s_->settings->skyHorizon;
  glBindFramebuffer(GL_FRAMEBUFFER, s_->sceneFbo());
  glClearColor(c.x, c.y, c.z, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::ResolveScene() {
  State& s = *s_;
  // The scissor box would cut the blits too.
  glDisable(GL_SCISSOR_TEST);
  // Resolving is a step of its own because ES 3.0 cannot scale a multisampled blit; the second
  // blit then does any scaling from the single-sampled copy.
  if (s.samples > 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.drawFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, s.resolveFbo);
    glBlitFramebuffer(0, 0, s.width, s.height, 0, 0, s.width, s.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, s.resolveFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // A 960 x 540 picture in a 1280 x 720 window is smoothed with linear filtering; at equal sizes
  // nearest copies the pixels exactly.
  bool scaled = s.width != width() || s.height != height();
  glBlitFramebuffer(0, 0, s.width, s.height, 0, 0, width(), height(), GL_COLOR_BUFFER_BIT,
                    scaled ? GL_LINEAR : GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  CheckError("resolve");
}

void GlRenderer::DrawOverlay(const UiDrawList& list) {
  // A bound sampler object overrides a texture's own filter and wrap, so the last 3-D item's
  // sampler must be taken off unit 0 before the UI draws.
  glBindSampler(0, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width(), height());
  DrawUi(list, width(), height());
}

// Unbinding keeps a later index-buffer binding from being recorded in the last vertex array used.
void GlRenderer::EndFrame() { glBindVertexArray(0); }

// Reads the window's framebuffer, so it must come after ResolveScene and DrawOverlay and before
// the buffers are swapped, which leaves the contents undefined.
Image GlRenderer::ReadPixels() {
  Image img(width(), height());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  std::vector<uint8_t> rows(img.rgba.size());
  glReadPixels(0, 0, img.width, img.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // GL counts rows from the bottom; pictures from the top.
  size_t stride = static_cast<size_t>(img.width) * 4;
  // In a picture 720 rows high, row 0 is filled from GL's row 719.
  for (int y = 0; y < img.height; ++y)
    std::copy_n(&rows[static_cast<size_t>(img.height - 1 - y) * stride], stride, img.at(0, y));
  // Forces every pixel opaque, whatever alpha the window's framebuffer returned.
  for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
  CheckError("read pixels");
  return img;
}

}  // namespace vc::gl
