#pragma once

#include "engine/data/Asset.h"

#include <string>
#include <vector>

namespace GDPR {

// Minimum ages by country and the words that name an age in the policy text
// (content/Resources/Gdpr/OfflineCountryLimitations.asset).
class OfflineCountryLimitations : public engine::Asset {
public:
    struct CountryAge {
        std::string CountryCode;
        int MinAge = 0;
        void Fields(engine::FieldVisitor& v);
    };
    struct AgeWord {
        int Age = 0;
        std::string Word;
        void Fields(engine::FieldVisitor& v);
    };

    void Fields(engine::FieldVisitor& v) override;

    // The word of the first entry for `age`; when none matches or its word is empty, the first
    // entry's word; "" (logged) when the list is empty.
    std::string GetWordFromAge(int age) const;
    int GetMinAgeByRegion(const std::string& region) const;

    std::vector<CountryAge> CountyLimitations;
    std::vector<AgeWord> AgeWords;
};

}  // namespace GDPR
