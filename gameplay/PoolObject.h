#pragma once

#include "engine/core/Component.h"

#include <string>

// Gives a poolable object its pool key. Copies of templates that share a name share one pool.
class PoolObject : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;

    // The pool key. It hides Component::Name (the object's name) on purpose: this is the name
    // the pool manager files the object under.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Authoring command; nothing to do at run time.
    void SaveName() {}

private:
    std::string name_;
};
