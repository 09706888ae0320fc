#pragma once

#include <memory>

namespace Profile {

// Where a record is kept. Both calls finish before they return; a failure throws
// (std::exception), which the caller catches.
template <class T>
class IPersistentStorage {
public:
    virtual ~IPersistentStorage() = default;
    virtual void Write(const std::shared_ptr<T>& value) = 0;
    virtual std::shared_ptr<T> Read() = 0;
};

}  // namespace Profile
