#pragma once

#include <string>

namespace Vantreo::RemoteConfig::Segmentation {

// An item of a configuration list that applies to one audience segment ("default" for all).
class ISegmentable {
public:
    virtual ~ISegmentable() = default;
    virtual const std::string& SegmentId() const = 0;
};

}  // namespace Vantreo::RemoteConfig::Segmentation
