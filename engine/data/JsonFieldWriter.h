#pragma once

#include "engine/data/FieldVisitor.h"

#include <nlohmann/json.hpp>

namespace engine {

// Writes fields to a JSON object in the format JsonFieldReader reads. References are written as
// paths from `root`; a reference outside it (or without a root) is written as null.
class JsonFieldWriter : public FieldVisitor {
public:
    explicit JsonFieldWriter(const GameObject* root = nullptr) : root_(root) {}

    void Visit(std::string_view name, const FieldSlot& slot) override;
    const nlohmann::json& Result() const { return result_; }

    template <class T>
    static nlohmann::json Write(T& source, const GameObject* root = nullptr) {
        JsonFieldWriter writer(root);
        source.Fields(writer);
        return writer.Result();
    }

private:
    nlohmann::json ToJson(const FieldSlot& slot) const;

    const GameObject* root_;
    bool element_ = false;
    nlohmann::json result_ = nlohmann::json::object();
};

}  // namespace engine
