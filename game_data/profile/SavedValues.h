#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Profile::Impl {

// Reads of saved player values that tell "absent" from "present but unusable". A value of
// another kind than expected is logged and answered as absent, so the caller falls back the
// way it does for a missing key; the stored value itself is left alone.
class SavedValues {
public:
    static std::optional<int> ReadInt(std::string_view key);
    static std::optional<std::string> ReadString(std::string_view key);
    // A text that holds control characters cannot be a list of ids or an id.
    static bool IsPlainText(std::string_view text);
};

}  // namespace Profile::Impl
