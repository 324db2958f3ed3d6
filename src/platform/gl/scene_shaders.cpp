/*
 * GLSL sources for the lit scene, the depth-only pass, the sky and the blobs. They carry no
 * version line, because it is put in front when they are compiled. The scene pair passes normal,
 * uv, colour, haze and, by variant, shadow and world position from vertex to fragment stage, so
 * both stages need the same defines. SHADOW_TAPS must be defined even when it is 0, since GLSL ES
 * rejects an undefined name in #if.
 */
#include "platform/gl/scene_shaders.h"

namespace vc::gl {

// With SKINNED the bone matrices lead straight to world space and uModel and uNormalMatrix play no
// part. The haze integral divides by rise, so a nearly level ray uses the plain distance instead;
// with rise = 1 the path is (1 - 1/e) = 0.63 of the distance. The normal goes on unnormalized, and
// the fragment stage normalizes it after interpolation.
const char* const kSceneVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uTextureST;
uniform vec3 uEye;
uniform vec2 uHaze;  // density at height 0, height falloff
#ifdef SKINNED
uniform mat4 uBones[48];
#endif
#if SHADOW_TAPS > 0
uniform mat4 uShadowMatrix;
uniform float uNormalOffset;
out vec4 vShadow;
#endif
#ifdef SPECULAR
out vec3 vWorld;
#endif
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out float vHaze;

// How much of the haze lies between the eye and `world`. Density falls with height as exp(-k h); this is
// its integral along the view ray. It changes slowly enough across a triangle to be worked out per vertex.
float HazeAmount(vec3 world) {
  vec3 d = world - uEye;
  float dist = length(d);
  float k = uHaze.y;
  float rise = k * d.y;
  float path = abs(rise) > 1e-4 ? (1.0 - exp(-rise)) / rise * dist : dist;
  return clamp(1.0 - exp(-uHaze.x * exp(-k * uEye.y) * path), 0.0, 1.0);
}

void main() {
#ifdef SKINNED
  mat4 skin = uBones[int(aBones.x)] * aWeights.x + uBones[int(aBones.y)] * aWeights.y +
              uBones[int(aBones.z)] * aWeights.z + uBones[int(aBones.w)] * aWeights.w;
  vec4 world = skin * vec4(aPos, 1.0);
  vNormal = mat3(skin) * aNormal;
#else
  vec4 world = uModel * vec4(aPos, 1.0);
  vNormal = uNormalMatrix * aNormal;
#endif
#ifdef SPECULAR
  vWorld = world.xyz;
#endif
  vUv = aUv * uTextureST.xy + uTextureST.zw;
  vColor = aColor;
  vHaze = HazeAmount(world.xyz);
#if SHADOW_TAPS > 0
  // Pushing the lookup out along the normal keeps flat ground free of shadow acne.
  vShadow = uShadowMatrix * vec4(world.xyz + normalize(vNormal) * uNormalOffset, 1.0);
#endif
  gl_Position = uViewProjection * world;
}
)";

const char* const kSceneFragment = R"(
#ifdef SPECULAR
in vec3 vWorld;
uniform vec3 uEye;
#endif
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in float vHaze;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uCutoff;
uniform float uSmoothness;
uniform float uSpecular;
uniform vec3 uSunTowards;
uniform vec3 uSunColor;
uniform vec3 uSkyUp;
uniform vec3 uSkyDown;
uniform vec3 uHazeColor;
uniform float uExposure;
#if SHADOW_TAPS > 0
in vec4 vShadow;
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform float uReceiveShadows;
#endif
out vec4 fragColor;

#if SHADOW_TAPS > 0
float SunVisible() {
  vec3 p = vShadow.xyz / vShadow.w;
  if (uReceiveShadows < 0.5 || p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
#if SHADOW_TAPS == 1
  float lit = texture(uShadowMap, p);
#else
  float d = uShadowTexel * 0.75;
  float lit = 0.25 * (texture(uShadowMap, p + vec3(-d, -d, 0.0)) + texture(uShadowMap, p + vec3(d, -d, 0.0)) +
                      texture(uShadowMap, p + vec3(-d, d, 0.0)) + texture(uShadowMap, p + vec3(d, d, 0.0)));
#endif
  // Fade out towards the map's edge so that its end is not seen as a line.
  vec2 edge = min(p.xy, 1.0 - p.xy);
  return mix(1.0, lit, clamp(min(edge.x, edge.y) * 20.0, 0.0, 1.0));
}
#endif

void main() {
  vec4 albedo = texture(uTexture, vec2(vUv.x, 1.0 - vUv.y)) * uColor * vColor;
#ifdef CUTOUT
  if (albedo.a < uCutoff) discard;
#endif
#ifdef LIT
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  float sun = max(dot(n, uSunTowards), 0.0);
#if SHADOW_TAPS > 0
  if (sun > 0.0) sun *= SunVisible();
#endif
  vec3 sky = mix(uSkyDown, uSkyUp, 0.5 + 0.5 * n.y);
  vec3 c = albedo.rgb * (uSunColor * sun + sky) + uEmission;
#ifdef SPECULAR
  vec3 h = normalize(uSunTowards + normalize(uEye - vWorld));
  c += uSunColor * (pow(max(dot(n, h), 0.0), exp2(1.0 + uSmoothness * 10.0)) * uSpecular * sun);
#endif
#else
  vec3 c = albedo.rgb + uEmission;
#endif
  fragColor = vec4(mix(c * uExposure, uHazeColor, vHaze), albedo.a);
}
)";

// Uses the scene shader's locations 0, 4 and 5, so the same mesh vertex array serves both. The
// skinning sum must stay equal to the one in kSceneVertex, or shadows would part from the bent
// mesh.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;
uniform mat4 uModel;
uniform mat4 uViewProjection;
#ifdef SKINNED
uniform mat4 uBones[48];
#endif
void main() {
#ifdef SKINNED
  mat4 skin = uBones[int(aBones.x)] * aWeights.x + uBones[int(aBones.y)] * aWeights.y +
              uBones[int(aBones.z)] * aWeights.z + uBones[int(aBones.w)] * aWeights.w;
  gl_Position = uViewProjection * (skin * vec4(aPos, 1.0));
#else
  gl_Position = uViewProjection * (uModel * vec4(aPos, 1.0));
#endif
}
)";

// Depth is written without any shader output, but an ES program needs a fragment stage to link.
// Nothing is discarded here, so cut-out surfaces write depth over their whole triangles.
const char* const kDepthFragment = R"(
void main() {}
)";

// Needs no vertex buffer: vertex ids 0, 1 and 2 give the corners (-1,-1), (3,-1) and (-1,3). Depth
// comes out as exactly 1.0, so against a depth buffer cleared to 1 the sky passes only a test that
// accepts equal values.
const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
out vec4 vFar;
void main() {
  // One triangle that covers the screen. Its far-plane points, kept homogeneous, interpolate exactly.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vFar = uInverseViewProjection * vec4(p, 1.0, 1.0);
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Cheap on software renderers: no pow, only products and square roots.
const char* const kSkyFragment = R"(
in vec4 vFar;
uniform vec3 uEye;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunTowards;
uniform vec3 uSunColor;
uniform float uExposure;
out vec4 fragColor;
void main() {
  vec3 dir = normalize(vFar.xyz / vFar.w - uEye);
  float y = dir.y;
  vec3 c = y >= 0.0 ? mix(uHorizon, uZenith, sqrt(y)) : mix(uHorizon, uGround, sqrt(sqrt(-y)));
  float s = max(dot(dir, uSunTowards), 0.0);
  float s4 = s * s * s * s;
  c += uSunColor * (smoothstep(0.9994, 0.9998, s) * 2.0 + s4 * s4 * s4 * 0.18);
  fragColor = vec4(c * uExposure, 1.0);
}
)";

// Positions are already in world space. Location 1 holds the disc data here, not a normal, so the
// vertex arrays of meshes do not fit this shader.
const char* const kBlobVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aBlob;  // offset across the disc (x, y in -1..1), strength
uniform mat4 uViewProjection;
out vec3 vBlob;
void main() {
  vBlob = aBlob;
  gl_Position = uViewProjection * vec4(aPos, 1.0);
}
)";

// Black whose alpha does the darkening, so it needs blending. At strength 1 alpha is 0.55 up to
// radius 0.35, about 0.275 at 0.675, and 0 from radius 1, which leaves the corners of a quad
// clear.
const char* const kBlobFragment = R"(
in vec3 vBlob;
out vec4 fragColor;
void main() {
  float r = length(vBlob.xy);
  fragColor = vec4(0.0, 0.0, 0.0, vBlob.z * 0.55 * (1.0 - smoothstep(0.35, 1.0, r)));
}
)";

}  // namespace vc::gl
