#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Translated texts by term. The table is content/Localization/terms.json:
//   {"languages": ["English", ...], "terms": {"Key": {"English": "text", ...}}}
// loaded on first use unless Load was called. A missing term is logged once and answered
// with the term itself; a term without the current language answers the first language's text.
class Localization {
public:
    // Replaces the table. A file that cannot be read or parsed is logged and leaves the
    // table empty; answers whether it loaded.
    static bool Load(const std::string& path);
    static bool LoadFromString(std::string_view json, std::string_view sourceName = "<string>");

    static std::string Get(std::string_view term);
    static bool HasTerm(std::string_view term);

    static const std::vector<std::string>& Languages();
    static std::string CurrentLanguage();
    // An unknown language is refused with an error; answers whether it changed.
    static bool SetCurrentLanguage(std::string_view language);

    static inline Event<> OnLanguageChanged;

    // Forgets the table; the next use loads the default file again.
    static void Reset();
};

}  // namespace engine
