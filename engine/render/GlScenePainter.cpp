/*
 * Turns the active scene contents into a flat list of draw items and renders that list for one
 * camera. Draw rebuilds the list through Collect, where meshes become references to cached GL
 * shapes, while sprites, trails and particles become world-space triangles made on the CPU. Style
 * fills in colour, texture and flags from the material. Draw then uploads the camera and light
 * uniforms and issues the items in two sorted passes, opaque and see-through.
 */
#include "engine/render/GlScenePainter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/GlTextureCache.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>
#include <set>

namespace engine {
namespace {

// Locations 0 to 3 must match the attribute pointers set up here and in GlMesh; a GlMesh has no
// array at 3 and supplies a constant colour. Triangles already in world space go through the same
// program with an identity uModel.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// With the default ambient of 0.45 and white light, a lit face square to the light gets 0.45 +
// 0.65 = 1.10 times its colour, and one edge-on gets 0.45. Alpha is not touched by lighting.
constexpr const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform float uAmbient;
out vec4 fragColor;
void main() {
    vec4 c = uColor * vColor * texture(uTexture, vUv);
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        // Two-sided: a face seen from behind is lit as its front.
        float diffuse = abs(dot(n, -uLightDirection));
        c.rgb *= (uAmbient + 0.65 * diffuse) * uLightColor;
    }
    fragColor = c;
}
)";

bool HasWord(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

std::vector<Scene*> Scenes() {
    std::vector<Scene*> scenes = SceneManager::LoadedScenes();
    Scene* kept = &SceneManager::DontDestroyOnLoadScene();
    if (std::find(scenes.begin(), scenes.end(), kept) == scenes.end()) scenes.push_back(kept);
    return scenes;
}

}  // namespace

GlScenePainter::GlScenePainter(GlTextureCache& textures) : textures_(textures) {
    if (!shader_.Build("scene", kVertex, kFragment)) return;
    // Positional: the order must follow the fields of Uniforms exactly, as all are ints and a swap
    // would still compile.
    uniforms_ = {shader_.Uniform("uViewProjection"), shader_.Uniform("uModel"), shader_.Uniform("uNormalMatrix"),
                 shader_.Uniform("uColor"),          shader_.Uniform("uLit"),   shader_.Uniform("uTexture"),
                 shader_.Uniform("uLightDirection"), shader_.Uniform("uLightColor"), shader_.Uniform("uAmbient")};
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

GlScenePainter::~GlScenePainter() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

// Builds a shape on first request and returns the cached one afterwards. Sizes are compared
// exactly, so 1.0 and 1.001 give two meshes, which live as long as the painter. The pointer stays
// good when the map grows, since the map holds a unique_ptr.
const GlMesh* GlScenePainter::Shape(int kind, const glm::vec3& size) {
    auto key = std::make_tuple(kind, size.x, size.y, size.z);
    auto& slot = shapes_[key];
    if (!slot) slot = std::make_unique<GlMesh>(MeshBuilder::Build(static_cast<MeshKind>(kind), size));
    return slot.get();
}

// Without a material the item keeps the tint, a white texture and the Item defaults (lit, opaque).
// Sprites, trails and particles therefore set lit and transparent after this call, not before.
// Shader names are matched by case-sensitive substring.
void GlScenePainter::Style(Item& item, const Material* material, const glm::vec4& tint) {
    item.color = tint;
    item.texture = &textures_.White();
    if (!material) return;
    item.color *= material->Color();
    const std::string& shader = material->Shader();
    item.lit = !(HasWord(shader, "Unlit") || HasWord(shader, "Silhouette") || HasWord(shader, "Particle") ||
                 HasWord(shader, "Sprite"));
    item.transparent = HasWord(shader, "Transparent") || HasWord(shader, "Fade") || item.color.a < 0.999f;
    if (!material->MainTexture().empty()) {
        if (const GlTexture* texture = textures_.Get(material->MainTexture()))
            item.texture = texture;
    }
}

// Adds the mesh's own shape and then its sub-meshes, giving them materials in order. Shapes beyond
// the last material reuse it: with two materials, three shapes take 0, 1, 1. A None kind returns
// before the slot is advanced, so it uses up no material.
void GlScenePainter::AddMesh(const Mesh& mesh, const glm::mat4& model, const Renderer& renderer, const glm::vec3& eye) {
    size_t slot = 0;
    const size_t slots = renderer.MaterialCount();
    auto add = [&](MeshKind kind, const glm::vec3& size, const glm::mat4& matrix) {
        if (kind == MeshKind::None) return;
        Item item;
        item.mesh = Shape(static_cast<int>(kind), size);
        item.model = matrix;
        item.cull = kind != MeshKind::Cylinder;
        // A negative determinant means the matrix flips handedness, as a scale of (-1, 1, 1) does,
        // and DrawItem must then reverse the front-face winding.
        item.mirrored = glm::determinant(glm::mat3(matrix)) < 0.f;
        Style(item, slots ? renderer.DrawnMaterial(std::min(slot, slots - 1)) : nullptr, glm::vec4(1.f));
        item.distance = glm::length(glm::vec3(matrix[3]) - eye);
        items_.push_back(std::move(item));
        ++slot;
    };
    add(mesh.kind, mesh.size, model);
    for (const auto& part : mesh.subMeshes) add(part.kind, part.size, model * part.Matrix());
}

// Builds a unit quad centred on the object. Corners are transformed here and item.model stays
// identity, so the shader does not apply the matrix a second time.
void GlScenePainter::AddSprite(const SpriteRenderer& sprite, const glm::vec3& eye) {
    const glm::mat4 model = sprite.GetGameObject().GetTransform().LocalToWorldMatrix();
    Item item;
    Style(item, sprite.MaterialCount() ? sprite.DrawnMaterial(0) : nullptr, sprite.Color());
    item.lit = false;
    item.transparent = true;
    if (const GlTexture* texture = textures_.Get(sprite.Sprite())) item.texture = texture;
    const float u0 = sprite.FlipX() ? 1.f : 0.f, u1 = 1.f - u0;
    const float v0 = sprite.FlipY() ? 0.f : 1.f, v1 = 1.f - v0;  // v = 0 is the picture's top
    auto at = [&](float x, float y, float u, float v) {
        return Vertex{glm::vec3(model * glm::vec4(x, y, 0.f, 1.f)), {0.f, 0.f, -1.f}, {u, v}, glm::vec4(1.f)};
    };
    const Vertex a = at(-0.5f, -0.5f, u0, v0), b = at(0.5f, -0.5f, u1, v0), c = at(0.5f, 0.5f, u1, v1),
                 d = at(-0.5f, 0.5f, u0, v1);
    item.vertices = {a, b, c, a, c, d};
    item.distance = glm::length(glm::vec3(model[3]) - eye);
    items_.push_back(std::move(item));
}

// Builds one ribbon piece per pair of neighbouring points, with width and colour blended by age.
// With a life of 2 s, a point 0.5 s old has age 0.25; widths 1 to 0 then give 0.75, so each edge
// lies 0.375 from the centre line.
void GlScenePainter::AddTrail(const TrailRenderer& trail, const glm::vec3& eye) {
    const auto& points = trail.Points();
    if (points.size() < 2) return;
    Item item;
    Style(item, trail.MaterialCount() ? trail.DrawnMaterial(0) : nullptr, glm::vec4(1.f));
    item.lit = false;
    item.transparent = true;
    const double now = Time::TimeSinceLevelStart();
    const float life = std::max(trail.Time(), 1e-3f);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const glm::vec3 p0 = points[i].position, p1 = points[i + 1].position;
        glm::vec3 along = p1 - p0;
        if (glm::length(along) < 1e-6f) continue;
        // Perpendicular to both the segment and the view line, which turns the ribbon toward the
        // eye. The cross product vanishes when the segment points straight at the eye, and that
        // piece is skipped because it has no usable direction.
        glm::vec3 side = glm::cross(glm::normalize(along), glm::normalize(eye - p0));
        if (glm::length(side) < 1e-6f) continue;
        side = glm::normalize(side);
        // 0 at the newest point, 1 at the end of its life.
        auto age = [&](const TrailPoint& p) { return std::clamp(float(now - p.time) / life, 0.f, 1.f); };
        const float a0 = age(points[i]), a1 = age(points[i + 1]);
        const float w0 = glm::mix(trail.StartWidth(), trail.EndWidth(), a0) * 0.5f;
        const float w1 = glm::mix(trail.StartWidth(), trail.EndWidth(), a1) * 0.5f;
        const glm::vec4 c0 = glm::mix(trail.StartColor(), trail.EndColor(), a0);
        const glm::vec4 c1 = glm::mix(trail.StartColor(), trail.EndColor(), a1);
        const Vertex a{p0 - side * w0, {0, 1, 0}, {0, 0}, c0}, b{p0 + side * w0, {0, 1, 0}, {1, 0}, c0};
        const Vertex c{p1 + side * w1, {0, 1, 0}, {1, 1}, c1}, d{p1 - side * w1, {0, 1, 0}, {0, 1}, c1};
        for (const Vertex& v : {a, b, c, a, c, d}) item.vertices.push_back(v);
    }
    if (item.vertices.empty()) return;
    item.distance = glm::length(points.back().position - eye);
    items_.push_back(std::move(item));
}

// All particles of a system go into one item, in their stored order; just the system as a whole is
// sorted, by its transform's position. The camera's right and up vectors span each quad, so a size
// of 2 reaches 1 unit each way from the centre.
void GlScenePainter::AddParticles(const ParticleSystem& system, const glm::vec3& eye, const glm::vec3& right,
                                  const glm::vec3& up) {
    if (system.Particles().empty()) return;
    Item item;
    Style(item, system.GetMaterial().Empty() ? nullptr : system.GetMaterial().Get(), glm::vec4(1.f));
    item.lit = false;
    item.transparent = true;
    for (const Particle& p : system.Particles()) {
        const glm::vec3 centre = p.Position();
        const glm::vec3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        const glm::vec3 n = glm::normalize(eye - centre);
        const Vertex a{centre - r - u, n, {0, 1}, p.color}, b{centre + r - u, n, {1, 1}, p.color};
        const Vertex c{centre + r + u, n, {1, 0}, p.color}, d{centre - r + u, n, {0, 0}, p.color};
        for (const Vertex& v : {a, b, c, a, c, d}) item.vertices.push_back(v);
    }
    item.distance = glm::length(system.GetGameObject().GetTransform().Position() - eye);
    items_.push_back(std::move(item));
}

void GlScenePainter::Collect(const glm::vec3& eye, const glm::vec3& right, const glm::vec3& up) {
    items_.clear();
    // Reset each time so no pointer to a light from an earlier call survives; the first active
    // light found then wins.
    light_ = nullptr;
    for (Scene* scene : Scenes()) {
        for (const auto& object : scene->Objects()) {
            if (!object || !object->ActiveInHierarchy() || object->IsDestroyRequested()) continue;
            for (const auto& component : object->Components()) {
                if (!component->IsActiveAndEnabled()) continue;
                Component* c = component.get();
                // Branch order matters: the general Renderer test comes last, so a component that
                // also matches an earlier type is handled once, by that earlier branch.
                if (auto* light = dynamic_cast<const Light*>(c)) {
                    if (!light_) light_ = light;
                } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(c)) {
                    AddSprite(*sprite, eye);
                } else if (auto* trail = dynamic_cast<TrailRenderer*>(c)) {
                    AddTrail(*trail, eye);
                } else if (auto* particles = dynamic_cast<ParticleSystem*>(c)) {
                    AddParticles(*particles, eye, right, up);
                } else if (auto* renderer = dynamic_cast<Renderer*>(c)) {
                    if (const Mesh* mesh = renderer->GetMesh(); mesh && mesh->HasShape())
                        AddMesh(*mesh, object->GetTransform().LocalToWorldMatrix(), *renderer, eye);
                }
            }
        }
    }
}

void GlScenePainter::DrawItem(const Item& item) {
    glUniformMatrix4fv(uniforms_.model, 1, GL_FALSE, glm::value_ptr(item.model));
    // The inverse transpose keeps normals perpendicular under uneven scale: scaling x by 2 scales
    // a normal's x by 0.5, and the shader renormalises.
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix3fv(uniforms_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
    glUniform4fv(uniforms_.color, 1, glm::value_ptr(item.color));
    glUniform1i(uniforms_.lit, item.lit ? 1 : 0);
    if (item.cull) {
        glEnable(GL_CULL_FACE);
        // The view mirrors z, so outward faces arrive clockwise.
        glFrontFace(item.mirrored ? GL_CCW : GL_CW);
    } else {
        glDisable(GL_CULL_FACE);
    }
    item.texture->Bind(0);
    if (item.mesh) {
        item.mesh->Draw();
        return;
    }
    glBindVertexArray(vao_);
    // The array buffer binding is not part of the vertex array, so it must be set for the upload.
    // The attribute pointers name vbo_ itself and stay valid when its storage is replaced.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(item.vertices.size() * sizeof(Vertex)), item.vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(item.vertices.size()));
}

void GlScenePainter::Draw(const Camera& camera, float aspect) {
    if (!Valid()) return;
    const Transform& t = camera.GetGameObject().GetTransform();
    Collect(t.Position(), t.Right(), t.Up());
    if (items_.empty()) return;
    const glm::mat4 viewProjection = camera.ProjectionMatrix(aspect) * camera.ViewMatrix();

    shader_.Use();
    glUniform1i(uniforms_.texture, 0);
    glm::vec3 direction = kLightDirection, radiance{1.f};
    float ambient = kAmbient;
    if (light_) {
        direction = light_->Direction();
        radiance = light_->Radiance();
        ambient = light_->ambient;
    }
    // Normalising a zero vector would give NaN and spoil the lit colours.
    if (glm::length(direction) < 1e-6f) direction = kLightDirection;
    glUniform3fv(uniforms_.light, 1, glm::value_ptr(glm::normalize(direction)));
    glUniform3fv(uniforms_.lightColor, 1, glm::value_ptr(radiance));
    glUniform1f(uniforms_.ambient, ambient);
    glUniformMatrix4fv(uniforms_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);

    // Opaque things nearest first, so hidden surfaces fail the depth test before they are shaded.
    std::vector<const Item*> opaque;
    for (const Item& item : items_)
        if (!item.transparent) opaque.push_back(&item);
    std::stable_sort(opaque.begin(), opaque.end(), [](const Item* a, const Item* b) { return a->distance < b->distance; });
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const Item* item : opaque) DrawItem(*item);

    std::vector<const Item*> seeThrough;
    for (const Item& item : items_)
        if (item.transparent) seeThrough.push_back(&item);
    std::stable_sort(seeThrough.begin(), seeThrough.end(), [](const Item* a, const Item* b) { return a->distance > b->distance; });
    glEnable(GL_BLEND);
    // Alpha uses a source factor of ONE so coverage adds up in render textures: alpha 0.5 over 0
    // stores 0.5, where SRC_ALPHA would store 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested, so opaque things hide these, but not written, so one see-through item
    // cannot block another.
    glDepthMask(GL_FALSE);
    for (const Item* item : seeThrough) DrawItem(*item);
    // glClear leaves depth alone while the mask is off, and GlRenderer::Render clears depth for
    // the next stacked camera without setting the mask itself.
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

}  // namespace engine
