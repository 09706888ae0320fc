#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Instantiate.h"

#include <type_traits>
#include <vector>

namespace Orvik::Meta::Core::Pool {

// A pool of copies of a prototype component: Rent hands out a free copy (activated) or a new
// one, Return deactivates a copy and keeps it for the next Rent, Clear destroys the free ones.
template <class T>
class ComponentPool {
public:
    void Fields(engine::FieldVisitor& v) { v.Field("m_proto", m_proto); }

    T* Rent() {
        while (!m_free.empty()) {
            engine::Ref<T> item = m_free.back();
            m_free.pop_back();
            if (T* live = item.Get()) {
                live->GetGameObject().SetActive(true);
                return live;
            }
        }
        T* made = CreateInstance();
        if (made) made->GetGameObject().SetActive(true);
        return made;
    }
    void Return(T& item) {
        item.GetGameObject().SetActive(false);
        m_free.emplace_back(&item);
    }
    void Clear() {
        for (auto& item : m_free) {
            if (T* live = item.Get()) engine::Lifecycle::Destroy(live->GetGameObject());
        }
        m_free.clear();
    }
    size_t FreeCount() const { return m_free.size(); }

    // A new copy of the prototype under the prototype's parent; null without a prototype.
    virtual T* CreateInstance() {
        T* proto = m_proto.Get();
        if (!proto) return nullptr;
        engine::GameObject* copy = engine::Instantiate(proto->GetGameObject(), proto->GetTransform().Parent());
        if (!copy) return nullptr;
        if constexpr (std::is_same_v<T, engine::Transform>) return &copy->GetTransform();
        else return copy->GetComponent<T>();
    }

    virtual ~ComponentPool() = default;

    engine::Ref<T> m_proto;

private:
    std::vector<engine::Ref<T>> m_free;
};

}  // namespace Orvik::Meta::Core::Pool
