#pragma once

#include "services/crosspromo/ISegmentable.h"

#include <string>
#include <type_traits>
#include <vector>

namespace Vantreo::RemoteConfig::Segmentation {

class SegmentationExtensions {
public:
    static constexpr const char* kDefaultSegment = "default";

    // The first item of `currentSegment`, else the first "default" one; null when there is
    // neither (the caller decides what an entry without a usable segment means).
    template <class T>
    static const T* GetSegment(const std::vector<T>& items, const std::string& currentSegment) {
        static_assert(std::is_base_of_v<ISegmentable, T>);
        for (const T& item : items) {
            if (item.SegmentId() == currentSegment) return &item;
        }
        for (const T& item : items) {
            if (item.SegmentId() == kDefaultSegment) return &item;
        }
        return nullptr;
    }
};

}  // namespace Vantreo::RemoteConfig::Segmentation
