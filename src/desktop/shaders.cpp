// The GLSL sources. Colours stay in the space the materials are authored in: no gamma conversion anywhere, so
// that a material's colour under full light is the colour on the screen.
#include "desktop/shaders.h"

namespace Desktop::Shaders {
namespace {

// The sky's gradient on the screen, and fog that melts a surface into the sky right behind it: far things fade
// into the horizon's colour low on the screen and into the sky's own colour high up, so no edge shows where the
// world ends.
#define EVORUN_SKY_AND_FOG                                                                                             \
    "uniform vec3 uSkyTop;\n"                                                                                          \
    "uniform vec3 uSkyHorizon;\n"                                                                                      \
    "uniform vec2 uSkyBand; // screen height where the gradient starts (0..1), viewport height in pixels\n"            \
    "uniform vec3 uCameraPos;\n"                                                                                       \
    "uniform vec3 uFog; // start, end, on\n"                                                                           \
    "vec3 SkyAt(float screenY) {\n"                                                                                    \
    "    return mix(uSkyHorizon, uSkyTop, smoothstep(uSkyBand.x, 1.0, screenY));\n"                                    \
    "}\n"                                                                                                              \
    "vec3 Fogged(vec3 color, vec3 world) {\n"                                                                          \
    "    float f = uFog.z * clamp((distance(world, uCameraPos) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);\n"  \
    "    return mix(color, SkyAt(gl_FragCoord.y / uSkyBand.y), f);\n"                                                  \
    "}\n"

} // namespace

// The normal goes through its own matrix because uModel would tilt it under uneven scaling. The
// offset is in world units: a surface square to the sun is looked up 0.04 off itself, one edge-on
// to it 0.04 + 0.12 = 0.16 off. It moves the shadow lookup alone; gl_Position and vWorld keep the
// true position. A zero normal has no direction to normalise, so meshes must supply real ones.
const char* const SurfaceVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec3 uLightDir;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadow;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    // Looked up a little off the surface, so that a surface never shadows itself (or a touching one) in stripes;
    // further off where the sun grazes it.
    vec3 n = normalize(vNormal);
    float offset = 0.04 + 0.12 * (1.0 - abs(dot(n, uLightDir)));
    vShadow = uLightViewProjection * vec4(world.xyz + n * offset, 1.0);
    gl_Position = uViewProjection * world;
}
)";

// The version line has to come before the macro's uniforms, and the body takes uCameraPos and
// Fogged from that macro. Slot 2 is mixed over slot 1, then come road shading, lighting and
// finally fog, which applies to unlit surfaces too. SlotMask stretches the degree by the softness
// so that both ends are exact: with s = 0.1 and no noise, degree 0 gives d = -0.1 and mask 0,
// degree 0.5 gives mask 0.5, degree 1 gives d = 1.1 and mask 1. Outside the shadow map a point
// counts as lit; inside, nine lookups are averaged.
const char* const SurfaceFragmentShader = "#version 330 core\n" EVORUN_SKY_AND_FOG R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadow;
out vec4 fragColor;

uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform vec3 uEmission;
uniform sampler2D uEmissionTex;
uniform int uUnlit;
uniform int uWater;
uniform int uRoad;
uniform vec3 uSkyColor;

// Skin slots: x used, y degree, z noise power, w smoothness; speeds: texture xy, emission zw; flags: emission, noise.
uniform vec4 uSlot1;
uniform vec4 uSlot1Speed;
uniform vec2 uSlot1Flags;
uniform sampler2D uSlot1Tex;
uniform sampler2D uSlot1Emission;
uniform sampler2D uSlot1Noise;
uniform vec4 uSlot2;
uniform vec4 uSlot2Speed;
uniform vec2 uSlot2Flags;
uniform sampler2D uSlot2Tex;
uniform sampler2D uSlot2Emission;
uniform sampler2D uSlot2Noise;
uniform float uTime;

uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform sampler2DShadow uShadowMap;
uniform int uShadows;

// How much of a slot shows here: 0 everywhere at degree 0, 1 everywhere at degree 1, with a noisy edge between.
float SlotMask(vec4 slot, vec2 flags, sampler2D noise) {
    if (slot.x < 0.5)
        return 0.0;
    float n = flags.y > 0.5 ? texture(noise, vUv).r : 0.5;
    float edge = mix(0.5, n, clamp(slot.z, 0.0, 1.0));
    float s = clamp(slot.w, 0.001, 0.5);
    float d = clamp(slot.y, 0.0, 1.0) * (1.0 + 2.0 * s) - s;
    return smoothstep(edge - s, edge + s, d);
}

float Shadow(vec3 n) {
    if (uShadows == 0)
        return 1.0;
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0)
        return 1.0;
    float bias = 0.0015 + 0.002 * (1.0 - max(dot(n, uLightDir), 0.0));
    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
    float lit = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            lit += texture(uShadowMap, vec3(p.xy + vec2(x, y) * texel, p.z - bias));
    return lit / 9.0;
}

void main() {
    vec4 albedo = uColor * texture(uMainTex, vUv);
    vec3 emission = uEmission * texture(uEmissionTex, vUv).rgb;
    float m1 = SlotMask(uSlot1, uSlot1Flags, uSlot1Noise);
    if (m1 > 0.0) {
        albedo.rgb = mix(albedo.rgb, texture(uSlot1Tex, vUv + uSlot1Speed.xy * uTime).rgb * uColor.rgb, m1);
        if (uSlot1Flags.x > 0.5)
            emission += texture(uSlot1Emission, vUv + uSlot1Speed.zw * uTime).rgb * m1;
    }
    float m2 = SlotMask(uSlot2, uSlot2Flags, uSlot2Noise);
    if (m2 > 0.0) {
        albedo.rgb = mix(albedo.rgb, texture(uSlot2Tex, vUv + uSlot2Speed.xy * uTime).rgb * uColor.rgb, m2);
        if (uSlot2Flags.x > 0.5)
            emission += texture(uSlot2Emission, vUv + uSlot2Speed.zw * uTime).rgb * m2;
    }
    if (uRoad != 0 && vNormal.y > 0.5) {
        // The road's top darkens softly towards its sides, where the borders shade it.
        float side = min(vUv.x, 1.0 - vUv.x);
        albedo.rgb *= mix(0.82, 1.0, smoothstep(0.0, 0.12, side));
    }

    vec3 color;
    if (uUnlit != 0) {
        color = albedo.rgb + emission;
    } else {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing)
            n = -n;
        vec3 toCamera = normalize(uCameraPos - vWorld);
        if (uWater != 0) {
            // Two crossing swells ripple the surface; it mirrors more of the sky the flatter it is seen.
            vec2 p = vWorld.xz;
            vec2 slope = vec2(cos(p.x * 0.9 + p.y * 0.3 + uTime * 1.4) * 0.9 + cos(p.x * 2.3 - uTime * 2.1) * 0.4,
                              cos(p.y * 0.8 - p.x * 0.2 + uTime * 1.1) * 0.9 + cos(p.y * 2.7 + uTime * 1.7) * 0.4);
            n = normalize(n + vec3(slope.x, 0.0, slope.y) * 0.06);
            float fresnel = pow(1.0 - max(dot(n, toCamera), 0.0), 4.0);
            albedo.rgb = mix(albedo.rgb, uSkyColor, fresnel * 0.7);
            albedo.a = mix(albedo.a, 1.0, fresnel);
        }
        float shadow = mix(0.35, 1.0, Shadow(n));
        float diffuse = max(dot(n, uLightDir), 0.0);
        vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
        float specular = uWater != 0 ? pow(max(dot(n, normalize(uLightDir + toCamera)), 0.0), 120.0) * 0.8
                                     : pow(max(dot(n, normalize(uLightDir + toCamera)), 0.0), 40.0) * 0.18;
        float rim = pow(1.0 - max(dot(n, toCamera), 0.0), 3.0) * 0.12;
        color = albedo.rgb * (ambient + uLightColor * diffuse * shadow) + uLightColor * specular * shadow +
                uAmbientSky * rim + emission;
    }
    fragColor = vec4(Fogged(color, vWorld), albedo.a);
}
)";

// uLightViewProjection has to be the same matrix the surface shader gets, or the stored depths
// would not line up with its lookups. Position sits at location 0 in both shaders, so a mesh's
// vertex layout fits either one.
const char* const ShadowVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() {
    gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// Nothing needs computing here: a fragment's depth is written without any shader output, and no
// colour is declared, so the pass leaves just depth behind.
const char* const ShadowFragmentShader = R"(#version 330 core
void main() {}
)";

// One triangle without vertex data: gl_VertexID 0, 1 and 2 give corners (0,0), (2,0) and (0,2),
// which become (-1,-1), (3,-1) and (-1,3) and so cover the whole screen. z equals w, which puts
// the sky at depth 1, the far plane; against a buffer cleared to 1 it passes a less-or-equal test
// but not a plain less. The core profile still wants a vertex array bound for the draw.
const char* const SkyVertexShader = R"(#version 330 core
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

// Uses the same SkyAt and pixel row as Fogged, which is why a fully fogged surface matches the sky
// behind it. With the band starting at 0.5, a pixel three quarters up gets smoothstep(0.5, 1.0,
// 0.75) = 0.5, halfway between horizon and top. The fog uniforms are declared but not read here,
// so the linker may drop them.
const char* const SkyFragmentShader = "#version 330 core\n" EVORUN_SKY_AND_FOG R"(
out vec4 fragColor;
void main() {
    fragColor = vec4(SkyAt(gl_FragCoord.y / uSkyBand.y), 1.0);
}
)";

// Positions arrive in world space with the quad's corners already spread out, so no model matrix
// is applied. Locations 0, 1 and 2 follow the field order of SceneRenderer::ParticleVertex: place,
// corner, colour.
const char* const ParticleVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    vWorld = aPosition;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Makes a soft disc without a texture: full alpha up to 0.55 of the radius, half at 0.775, none
// from 1 outwards. Nearly invisible fragments are discarded, so they touch neither the colour nor
// the depth buffer. Fog tints the colour and leaves alpha alone.
const char* const ParticleFragmentShader = "#version 330 core\n" EVORUN_SKY_AND_FOG R"(
in vec2 vCorner;
in vec4 vColor;
in vec3 vWorld;
out vec4 fragColor;
void main() {
    float r = length(vCorner);
    float a = vColor.a * (1.0 - smoothstep(0.55, 1.0, r));
    if (a <= 0.003)
        discard;
    fragColor = vec4(Fogged(vColor.rgb, vWorld), a);
}
)";

// Inputs follow SceneRenderer::LineVertex: three floats of world position, then four of colour.
// The colour belongs to the vertex, so a line whose ends differ blends from one to the other.
const char* const LineVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Passes the colour through without the sky and fog macro, so a distant line stays as strong as a
// near one.
const char* const LineFragmentShader = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

// Maps pixels to clip space with y upwards: on a 1080 by 1920 screen (0,0) becomes (-1,-1),
// (540,960) the centre (0,0) and (1080,1920) the corner (1,1). z is constant, so overlap is
// settled by drawing order. uScreen must not be zero in either direction.
const char* const UiVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The discard matters for the stencil: a dropped fragment never reaches the stencil operation, so
// transparent parts of a mask's picture leave the count as it was. vColor is left out of that
// test, which lets a mask with zero alpha still clip. In ordinary drawing uShapeOnly has to be
// off, or soft edges below half coverage would be cut away.
const char* const UiFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
// Set while a mask writes its shape: the texture's coverage alone decides, whatever the graphic's colour.
uniform bool uShapeOnly;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
    if (uShapeOnly && texture(uTexture, vUv).a < 0.5)
        discard;
}
)";

} // namespace Desktop::Shaders
