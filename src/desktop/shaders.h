// The GLSL sources of the scene renderer's programs.
#pragma once

namespace Desktop::Shaders {

/// Lit (or unlit) meshes with the main texture, emission, the two skin slots, the sun's shadow and fog.
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
/// Depth only, from the sun.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
/// The sky behind everything: the art style's sky colour at the top melting into the fog at the horizon.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
/// Camera-facing particle quads.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;

} // namespace Desktop::Shaders
