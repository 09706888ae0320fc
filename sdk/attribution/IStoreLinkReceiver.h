#pragma once

#include <string>

namespace sdk {

// What receives the store link the attribution SDK built for a cross-promotion click.
class IStoreLinkReceiver {
public:
    virtual ~IStoreLinkReceiver() = default;
    virtual void onOpenStoreLinkGenerated(const std::string& link) = 0;
};

}  // namespace sdk
