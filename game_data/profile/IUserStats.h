/*
 * Gives read and write access to a 64-bit total score.
 */
#pragma once

#include <cstdint>

namespace Profile {

class IUserStats {
public:
    virtual ~IUserStats() = default;
    virtual int64_t TotalScore() const = 0;
    virtual void SetTotalScore(int64_t score) = 0;
};

}  // namespace Profile
