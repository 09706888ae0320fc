#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {
class Material;
}

namespace ZestoRun::UI {

// Feeds a shine effect's parameters to the material of the UI graphic on its object, every
// frame while `updateEachFrame` is set; otherwise the material keeps its own values.
class UIShineMaterialProperties : public engine::Component {
public:
    static constexpr const char* kShineKeyword = "SHINE";
    static constexpr const char* kScreenSpaceKeyword = "SS_CALC";
    static constexpr const char* kShineColorId = "_ShineColor";
    static constexpr const char* kShineAngleId = "_ShineAngle";
    static constexpr const char* kShineWidthId = "_ShineWidth";
    static constexpr const char* kShineOffsetId = "_ShineOffset";

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    // The graphic's material; null when the object has no graphic.
    engine::Material* GetMaterial() const;
    static void SetKeyword(engine::Material* material, const std::string& keyword, bool enable);
    // Writes the fields onto the material once.
    void Apply();

    bool enableShine = true;
    bool shineInScreenSpace = false;
    glm::vec4 shineColor{1.f, 1.f, 1.f, 1.f};
    float shineAngle = 30.f;
    float shineWidth = 1.f;
    glm::vec2 shineOffset{0.f, 0.f};
    bool updateEachFrame = false;

private:
    engine::Ref<engine::ui::Graphic> graphic_;
};

}  // namespace ZestoRun::UI
