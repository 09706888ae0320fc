#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "gameplay/map/NumberInfo.h"

#include <string>
#include <vector>

namespace engine {
class MeshFilter;
}

// A level number in 3D digits, centred on its object along x.
class MapNumber : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;

    // Shows `number` with the material at resource path `material`; digits shown before are
    // removed. A negative number, or a digit without a mesh of its own, is refused with a logged
    // error: nothing is shown for it.
    void SetNumber(int number, const std::string& material);

    const std::vector<engine::Ref<engine::MeshFilter>>& ExistedMeshs() const { return existedMeshs; }

    std::vector<NumberInfo> allNumbers;
    engine::Ref<engine::Transform> meshParentTransform;
    float numberScale = 1.f;
    float distanceBetweenNumbers = 0.2f;

private:
    const NumberInfo* Find(char digit) const;
    void Clear();

    std::vector<engine::Ref<engine::MeshFilter>> existedMeshs;
};
