#pragma once

#include <string>

namespace engine {

class FieldVisitor;

// A data asset (settings, tables): a named object whose fields load from
// content/Resources/<path>.asset through Resources::Load<T>.
class Asset {
public:
    Asset() = default;
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    virtual void Fields(FieldVisitor&) {}
    // Called once its fields are loaded.
    virtual void OnLoaded() {}

private:
    std::string name_;
};

}  // namespace engine
