#pragma once

#include "engine/render/GlMesh.h"
#include "engine/render/GlShader.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace engine {

class Camera;
class GlTexture;
class GlTextureCache;
class Light;
class Material;
class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;
struct Mesh;

// Draws the 3D scene through one camera: every shown renderer's meshes with their materials
// (colour, texture, lit by one directional light or unlit, opaque or see-through), sprites,
// trails as ribbons and particles as quads facing the camera. See-through things draw after the
// opaque ones, farthest first.
class GlScenePainter {
public:
    explicit GlScenePainter(GlTextureCache& textures);
    ~GlScenePainter();
    GlScenePainter(const GlScenePainter&) = delete;
    GlScenePainter& operator=(const GlScenePainter&) = delete;

    bool Valid() const { return shader_.Valid(); }
    void Draw(const Camera& camera, float aspect);

    // The light: shining along `direction` (world space).
    // The light when the scene has none: shining along `direction` (world space), and the share
    // of the colour that every surface gets.
    static constexpr glm::vec3 kLightDirection{0.35f, -0.8f, 0.45f};
    static constexpr float kAmbient = 0.45f;

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
        glm::vec2 uv;
        glm::vec4 color;
    };
    struct Item {
        const GlMesh* mesh = nullptr;    // a cached shape, or
        std::vector<Vertex> vertices;    // triangles in world space
        glm::mat4 model{1.f};
        glm::vec4 color{1.f};
        const GlTexture* texture = nullptr;
        bool lit = true;
        bool transparent = false;
        // Closed shapes hide their back faces; a mirroring matrix turns their winding over.
        bool cull = false;
        bool mirrored = false;
        float distance = 0.f;
    };

    void Collect(const glm::vec3& eye, const glm::vec3& right, const glm::vec3& up);
    void AddMesh(const Mesh& mesh, const glm::mat4& model, const class Renderer& renderer, const glm::vec3& eye);
    void AddSprite(const SpriteRenderer& sprite, const glm::vec3& eye);
    void AddTrail(const TrailRenderer& trail, const glm::vec3& eye);
    void AddParticles(const ParticleSystem& system, const glm::vec3& eye, const glm::vec3& right, const glm::vec3& up);
    void Style(Item& item, const Material* material, const glm::vec4& tint);
    const GlMesh* Shape(int kind, const glm::vec3& size);
    void DrawItem(const Item& item);

    struct Uniforms {
        int viewProjection = -1, model = -1, normalMatrix = -1, color = -1, lit = -1, texture = -1, light = -1,
            lightColor = -1, ambient = -1;
    };

    GlTextureCache& textures_;
    const Light* light_ = nullptr;  // the scene's light found by the last Collect, if any
    GlShader shader_;
    Uniforms uniforms_;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    std::map<std::tuple<int, float, float, float>, std::unique_ptr<GlMesh>> shapes_;
    std::vector<Item> items_;
};

}  // namespace engine
