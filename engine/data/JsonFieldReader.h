#pragma once

#include "engine/data/FieldVisitor.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace engine {

// Loads fields from a JSON object. Unknown keys are ignored, missing ones keep their values; a
// value of the wrong type logs an error naming the file and the field and keeps the default.
// Object references ("#Path[:Type]") resolve against `root` (a template's root object).
class JsonFieldReader : public FieldVisitor {
public:
    // `file` and `owner` (e.g. the component type and object name) appear in error messages.
    JsonFieldReader(const nlohmann::json& fields, std::string file, std::string owner, const GameObject* root = nullptr);

    void Visit(std::string_view name, const FieldSlot& slot) override;
    size_t ErrorCount() const { return *errors_; }
    // For a value that reads well but names something unusable (a missing asset): logs it
    // like a wrong value, naming the file and the field, and counts it as an error.
    void Report(std::string_view field, std::string_view problem);
    // The root only groups the objects (a scene file's roots): "#" alone names nothing.
    void SetRootIsContainer(bool container) { rootIsContainer_ = container; }

    // Reads into anything with a Fields(FieldVisitor&) method; returns the number of errors.
    template <class T>
    static size_t Read(T& target, const nlohmann::json& fields, std::string file, std::string owner,
                       const GameObject* root = nullptr) {
        JsonFieldReader reader(fields, std::move(file), std::move(owner), root);
        target.Fields(reader);
        return reader.ErrorCount();
    }

private:
    JsonFieldReader(const JsonFieldReader& parent, const nlohmann::json& value, std::string path, bool element);
    void Read(const nlohmann::json& value, const std::string& path, const FieldSlot& slot);
    void Fail(const std::string& path, std::string_view problem);
    void WrongType(const std::string& path, std::string_view expected, const nlohmann::json& found);
    void ReadReference(const nlohmann::json& value, const std::string& path, const ObjectRefSlot& slot);

    const nlohmann::json& fields_;
    std::shared_ptr<const std::string> file_;
    std::shared_ptr<const std::string> owner_;
    const GameObject* root_;
    std::string prefix_;
    bool rootIsContainer_ = false;
    bool element_ = false;  // reading one list element: the next field is `fields_` itself
    std::shared_ptr<size_t> errors_;
};

}  // namespace engine
