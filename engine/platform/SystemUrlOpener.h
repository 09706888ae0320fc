#pragma once

#include "engine/platform/IUrlOpener.h"

#include <sys/types.h>

#include <vector>

namespace engine {

// Starts "xdg-open" with the URL as its single argument, without a shell. Finished openers
// are reaped on the next call and when this object goes.
class SystemUrlOpener : public IUrlOpener {
public:
    ~SystemUrlOpener() override;
    bool Open(const std::string& url) override;

private:
    void ReapFinished();
    std::vector<pid_t> children_;
};

}  // namespace engine
