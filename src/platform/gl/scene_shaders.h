#pragma once
// Shader sources of the 3-D pass. Variants are made by defines put in front of the sources:
//   LIT      lit by the sun and the sky (otherwise the colour alone)
//   SKINNED  bent by up to 48 bone matrices
//   CUTOUT   alpha below the cutoff is thrown away
//   SHADOW_TAPS n  filtered lookups into the sun's shadow map (0: no shadow map)

namespace vc::gl {

extern const char* const kSceneVertex;
extern const char* const kSceneFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kBlobVertex;
extern const char* const kBlobFragment;

}  // namespace vc::gl
