#pragma once

#include "engine/platform/IUrlOpener.h"

#include <vector>

namespace engine {

// Keeps the URLs it is asked to open instead of opening them.
class RecordingUrlOpener : public IUrlOpener {
public:
    bool Open(const std::string& url) override {
        urls_.push_back(url);
        return true;
    }
    const std::vector<std::string>& Urls() const { return urls_; }
    void Clear() { urls_.clear(); }

private:
    std::vector<std::string> urls_;
};

}  // namespace engine
