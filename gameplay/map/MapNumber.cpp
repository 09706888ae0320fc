/*
 * Spells a number out of digit objects in two passes: the first checks that each digit has a
 * usable prototype, the second makes the digits from left to right and then shifts the whole row
 * to centre it. The digits made are remembered in existedMeshs, which the next SetNumber uses to
 * remove them before it builds anything.
 */
#include "gameplay/map/MapNumber.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Instantiate.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

void MapNumber::Fields(engine::FieldVisitor& v) {
    v.Field("allNumbers", allNumbers);
    v.Field("meshParentTransform", meshParentTransform);
    v.Field("numberScale", numberScale);
    v.Field("distanceBetweenNumbers", distanceBetweenNumbers);
}

// Only entries whose name is exactly one character can match, and the first match wins. The
// pointer leads into allNumbers and is null when the digit is not in the table.
const NumberInfo* MapNumber::Find(char digit) const {
    for (const auto& info : allNumbers) {
        if (info.number.size() == 1 && info.number[0] == digit) return &info;
    }
    return nullptr;
}

void MapNumber::Clear() {
    for (auto& mesh : existedMeshs) {
        // Destroys the digit's whole object, not just its mesh filter; a digit already gone is
        // skipped.
        if (mesh) engine::Lifecycle::Destroy(mesh->GetGameObject());
    }
    existedMeshs.clear();
}

void MapNumber::SetNumber(int number, const std::string& material) {
    // Runs before the checks, so a refused number leaves the display blank instead of showing the
    // old level.
    Clear();
    if (number < 0) {
        engine::Log::Error("{}: level number {} is negative; no digits shown", Name(), number);
        return;
    }
    const std::string text = std::to_string(number);
    // Every digit needs its mesh: a number the table cannot spell shows nothing rather than a
    // number with a digit missing, which would read as another level.
    for (char digit : text) {
        const NumberInfo* info = Find(digit);
        const engine::GameObject* prototype = info ? info->meshFilterPrefab.Get() : nullptr;
        if (!prototype || !prototype->GetComponent<engine::MeshFilter>()) {
            engine::Log::Error("{}: no digit mesh for '{}' of level number {}; no digits shown", Name(), digit, number);
            return;
        }
    }

    engine::Transform* parent = meshParentTransform ? meshParentTransform.Get() : &GetTransform();
    float sum = 0.f;
    for (size_t i = 0; i < text.size(); ++i) {
        // Find cannot return null here, since the pass above has returned for any digit without an
        // entry.
        const NumberInfo* info = Find(text[i]);
        const engine::GameObject* prototype = info->meshFilterPrefab.Get();
        engine::GameObject* digit = engine::Instantiate(info->meshFilterPrefab.Path(), parent);
        auto* filter = digit ? digit->GetComponent<engine::MeshFilter>() : nullptr;
        if (!filter) {
            engine::Log::Error("{}: digit mesh '{}' cannot be made", Name(), info->meshFilterPrefab.Path());
            continue;
        }
        // The gap goes between digits only, never before the first.
        if (text.size() > 1 && i > 0) sum += distanceBetweenNumbers;
        const float width = 2.f * prototype->GetComponent<engine::MeshFilter>()->GetMesh().GetBounds().extents.x * numberScale;
        // The width is added once before the digit is placed and once after. For two digits of
        // width 1 and a gap of 0.2, the positions are 1 and 3.2 and sum ends at 4.2.
        sum += width;
        digit->GetTransform().SetLocalPosition({sum, 0.f, 0.f});
        digit->GetTransform().SetLocalScale(glm::vec3(numberScale));
        if (auto* renderer = digit->GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterial(material);
        sum += width;
        existedMeshs.emplace_back(filter);
    }
    for (auto& mesh : existedMeshs) {
        // The row was laid out from 0 to sum, so moving each digit back by half of it centres the
        // row: in the example above, 1 and 3.2 become -1.1 and 1.1.
        if (mesh) mesh->GetTransform().Translate({-sum * 0.5f, 0.f, 0.f});
    }
}
