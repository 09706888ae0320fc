#pragma once

// Passed to the gift box: opened for a rewarded video or free.
struct PrizePopupInfo {
    bool isPrizeByAds = false;
};
