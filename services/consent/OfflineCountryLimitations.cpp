/*
 * Reads two lists through the field visitor and searches them from the front, so the first of
 * several matching entries wins. A miss gives the first word for an age but 0 for a region.
 */
#include "services/consent/OfflineCountryLimitations.h"

#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"

namespace GDPR {

void OfflineCountryLimitations::CountryAge::Fields(engine::FieldVisitor& v) {
    v.Field("CountryCode", CountryCode);
    v.Field("MinAge", MinAge);
}

void OfflineCountryLimitations::AgeWord::Fields(engine::FieldVisitor& v) {
    v.Field("Age", Age);
    v.Field("Word", Word);
}

void OfflineCountryLimitations::Fields(engine::FieldVisitor& v) {
    v.Field("CountyLimitations", CountyLimitations);
    v.Field("AgeWords", AgeWords);
}

std::string OfflineCountryLimitations::GetWordFromAge(int age) const {
    if (AgeWords.empty()) {
        engine::Log::Error("OfflineCountryLimitations: no age words; the policy text names no age");
        return "";
    }
    for (const auto& entry : AgeWords) {
        // With the entries 13 "a" and 16 "", age 16 matches but has no word, so "a" comes back.
        if (entry.Age == age) return entry.Word.empty() ? AgeWords.front().Word : entry.Word;
    }
    return AgeWords.front().Word;
}

int OfflineCountryLimitations::GetMinAgeByRegion(const std::string& region) const {
    for (const auto& entry : CountyLimitations) {
        if (entry.CountryCode == region) return entry.MinAge;
    }
    // The comparison above is exact, case included: "de" does not find an entry "DE" and gets 0.
    return 0;
}

}  // namespace GDPR
