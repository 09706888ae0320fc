#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// HTTP header fields in arrival order; names compare without regard to case.
class HttpHeaders {
public:
    using Entry = std::pair<std::string, std::string>;

    void Add(std::string name, std::string value);
    // Replaces every field of that name with one.
    void Set(std::string name, std::string value);
    void Remove(std::string_view name);
    void Clear() { entries_.clear(); }

    // The first field of that name.
    std::optional<std::string> Get(std::string_view name) const;
    std::string Value(std::string_view name, std::string_view fallback = {}) const;
    std::vector<std::string> GetAll(std::string_view name) const;
    bool Has(std::string_view name) const { return Get(name).has_value(); }

    const std::vector<Entry>& Entries() const { return entries_; }
    size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    static bool NamesEqual(std::string_view a, std::string_view b);

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
