#include "desktop/render/shaders.h"

#include "desktop/fonts/distance_field.h"

namespace pelvaro {
namespace {

constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 projection;
out vec3 normal;
out vec3 toEye;
out vec2 uv;
out vec4 color;
flat out float edge;
invariant gl_Position;

void main() {
    bool perspective = projection[3][3] == 0.0;
    toEye = perspective ? -normalize(aPosition) : vec3(0, 0, -1);
    normal = aNormal;
    edge = aNormal.x;
    uv = aUv;
    color = aColor;
    gl_Position = projection * vec4(aPosition, 1);
}
)";

constexpr const char* kCommon = R"(
precision highp float;
in vec3 normal;
in vec3 toEye;
in vec2 uv;
in vec4 color;
flat in float edge;
uniform sampler2D picture;
uniform sampler2D detail;
out vec4 result;

// The light goes with the camera: above, to the left and behind it.
const vec3 kToLight = vec3(-0.42, 0.60, -0.68);
// Of the two nearest mipmaps, prefer the sharper.
const float kSharper = -0.45;
)";

constexpr const char* kPlain = "void main() { result = color; }";

constexpr const char* kPicture = "void main() { result = color * texture(picture, uv, kSharper); }";

constexpr const char* kText = R"(
void main() {
    vec2 texels = uv * vec2(textureSize(picture, 0));
    float texelsPerPixel = sqrt(0.5 * (dot(dFdx(texels), dFdx(texels)) + dot(dFdy(texels), dFdy(texels))));
    float pixelsInside = (texture(picture, uv).r - edge) * 2.0 * kFieldReach / texelsPerPixel;
    result = color * clamp(pixelsInside + 0.5, 0.0, 1.0);
}
)";

// Warm light that wraps around into a cool shade, with a hint of gloss and of a rim.
constexpr const char* kLighting = R"(
vec4 lit(vec4 surface) {
    vec3 n = normalize(normal);
    float light = smoothstep(-0.45, 1.0, dot(n, kToLight));
    float rim = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
    float gloss = max(dot(n, normalize(kToLight + toEye)), 0.0);
    gloss *= gloss; gloss *= gloss; gloss *= gloss; gloss *= gloss; gloss *= gloss;
    vec3 shine = 0.11 * gloss * vec3(1.0, 0.97, 0.9) + 0.16 * rim * rim * rim * vec3(0.75, 0.88, 1.0);
    return vec4(surface.rgb * mix(vec3(0.56, 0.58, 0.72), vec3(1.00, 0.98, 0.93), light) + shine * surface.a,
                surface.a);
}
)";

constexpr const char* kLit = "void main() { result = lit(color); }";

constexpr const char* kLitPicture = "void main() { result = lit(color * texture(picture, uv, kSharper)); }";

// `picture` has the colours of the land, carried on under the sea. `detail` has distances, a half being none:
// red from the coast, rising inland; green from the nearest border, rising to one side. Green also jumps
// midway between two borders, so blue tells where a border is near.
constexpr const char* kGlobe = R"(
const vec3 kDeep = vec3(0.170, 0.585, 0.850);
const vec3 kShallow = vec3(0.330, 0.770, 0.930);
const vec3 kSurf = vec3(0.690, 0.925, 0.965);
const vec3 kBeach = vec3(0.985, 0.930, 0.720);
const vec3 kHaze = vec3(0.560, 0.820, 1.000);

void main() {
    vec3 distances = textureLod(detail, uv, 0.0).rgb - vec3(0.5, 0.5, 0.0);
    vec3 land = textureLod(picture, uv, 0.0).rgb;
    float coast = distances.r;
    vec2 perPixel = max(fwidth(distances.rg), vec2(0.002));

    float shelf = clamp(1.0 + 2.0 * coast, 0.0, 1.0);
    vec3 sea = mix(kDeep, kShallow, shelf * shelf);
    sea = mix(sea, kSurf, 0.55 * clamp((coast + 0.04) / perPixel.x + 0.5, 0.0, 1.0));

    float border = distances.b * clamp((0.035 - abs(distances.g)) / perPixel.y + 0.6, 0.0, 1.0);
    land *= 1.0 - border * vec3(0.24, 0.21, 0.16);
    land = mix(land, max(land, kBeach), 0.6 * clamp((0.026 - coast) / perPixel.x + 0.5, 0.0, 1.0));
    vec3 ground = mix(sea, land, clamp(coast / perPixel.x + 0.5, 0.0, 1.0));

    vec3 n = normalize(normal);
    float light = clamp(0.70 * dot(n, kToLight) + 0.58, 0.0, 1.0);
    float rim = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
    ground *= mix(vec3(0.66, 0.68, 0.74), vec3(1.02, 1.01, 1.00), light);
    result = color * vec4(mix(ground, kHaze, 0.7 * rim * rim * rim * rim), 1);
}
)";

// It is strongest a little inside its outline, where the limb of a globe within it lies, and ends softly.
constexpr const char* kAtmosphere = R"(
void main() {
    float facing = dot(normalize(normal), toEye);
    float rise = clamp((facing - 0.06) / 0.27, 0.0, 1.0);
    result = color * rise * rise * rise * (1.0 - smoothstep(0.31, kClearsAt, facing));
}
)";

std::string bodyOf(Paint paint) {
    switch (paint) {
        case Paint::Plain: return kPlain;
        case Paint::Picture: return kPicture;
        case Paint::Text: return kText;
        case Paint::Lit: return std::string(kLighting) + kLit;
        case Paint::LitPicture: return std::string(kLighting) + kLitPicture;
        case Paint::Globe: return kGlobe;
        case Paint::Atmosphere: return kAtmosphere;
    }
    return kPlain;
}

// In thousandths, since a fraction would be written with the locale's decimal sign.
std::string constant(const std::string& name, float value) {
    return "const float " + name + " = " + std::to_string(std::lround(value * 1000)) + ".0 / 1000.0;\n";
}

}  // namespace

std::string vertexShader() { return kVertex; }

std::string fragmentShader(Paint paint) {
    return std::string("#version 300 es") + kCommon + constant("kFieldReach", kFieldReach) +
           constant("kClearsAt", kAtmosphereClearsAt) + bodyOf(paint);
}

}  // namespace pelvaro
