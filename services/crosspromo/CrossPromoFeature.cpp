/*
 * Reads one feature value into typed structs and reports a member of the wrong type by its full
 * path. FromJson walks the tree from the top, making a Reader for the root, for a banner and for
 * its weights and contents, and they all write to the caller's one error string. That string
 * doubles as the failure flag, so it must be empty before the first Reader runs. The result is all
 * or nothing: a recorded error discards the whole feature.
 */
#include "services/crosspromo/CrossPromoFeature.h"

#include "engine/data/JsonText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string_view>

namespace Vantreo::CrossPromo::RemoteConfig::Model {
namespace {

using json = nlohmann::ordered_json;

// The sizes are compared first because std::equal takes its length from a alone and would read
// past a shorter b. The casts keep bytes above 127 from reaching tolower as negative values, which
// is undefined.
bool NamesEqual(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The member of that name, compared without regard to case; null when absent or JSON null.
const json* Member(const json& object, std::string_view name) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        // The first match settles it, even when it is null: {"repeat": null, "Repeat": 3} reads as
        // absent and the 3 is not looked at.
        if (NamesEqual(it.key(), name)) return it->is_null() ? nullptr : &*it;
    }
    return nullptr;
}

// Reads members of one object, remembering the first one of the wrong type.
class Reader {
public:
    // Keeps references to the object and the error string, so both must outlive the Reader.
    Reader(const json& object, std::string path, std::string& error) : object_(object), path_(std::move(path)), error_(error) {}

    // An absent or null member leaves out untouched, so the default set in the struct stands; Int
    // and Real do the same.
    void Text(std::string_view name, std::string& out) {
        const json* v = Member(object_, name);
        if (!v) return;
        if (!v->is_string()) return Fail(name, "a text");
        out = v->get<std::string>();
    }
    void Int(std::string_view name, int& out) {
        const json* v = Member(object_, name);
        if (!v) return;
        if (v->is_number_integer()) {
            // is_number_integer is true for unsigned values too, and these need their own check:
            // 18446744073709551615 read as int64_t would come out as -1 and pass the range test
            // below.
            if (v->is_number_unsigned()) {
                const auto u = v->get<uint64_t>();
                if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return Fail(name, "an int");
                out = static_cast<int>(u);
                return;
            }
            const auto i = v->get<int64_t>();
            if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return Fail(name, "an int");
            out = static_cast<int>(i);
            return;
        }
        // A whole number written as a float is accepted: 5.0 gives 5, while 5.5 is refused. The
        // range is checked before the cast, as casting a double outside the int range is
        // undefined.
        if (v->is_number_float()) {
            const double d = v->get<double>();
            if (std::isfinite(d) && d == std::floor(d) && d >= std::numeric_limits<int>::min() &&
                d <= std::numeric_limits<int>::max()) {
                out = static_cast<int>(d);
                return;
            }
        }
        Fail(name, "an int");
    }
    void Real(std::string_view name, double& out) {
        const json* v = Member(object_, name);
        if (!v) return;
        // Integers pass as well, so 3 reads as 3.0. Negative values are not refused here; the
        // model leaves such banners out of its draw.
        if (!v->is_number() || !std::isfinite(v->get<double>())) return Fail(name, "a finite number");
        out = v->get<double>();
    }
    // The member as an array of objects; null (absent, or wrong type recorded) otherwise.
    const json* Objects(std::string_view name) {
        const json* v = Member(object_, name);
        if (!v) return nullptr;
        if (!v->is_array()) {
            Fail(name, "an array");
            return nullptr;
        }
        // Items are checked before the array is handed out, so callers can make a Reader on each
        // one without testing it again. An empty array is returned as it is, not as null.
        for (const json& item : *v) {
            if (!item.is_object()) {
                Fail(name, "an array of objects");
                return nullptr;
            }
        }
        return v;
    }
    // On the Reader for feature.banners[2], Path("weight", 0) gives feature.banners[2].weight[0].
    std::string Path(std::string_view name, size_t index) const {
        return path_ + "." + std::string(name) + "[" + std::to_string(index) + "]";
    }
    bool Failed() const { return !error_.empty(); }

private:
    void Fail(std::string_view name, std::string_view expected) {
        // Later failures are dropped, so the message names the first one met in reading order.
        if (error_.empty()) error_ = path_ + "." + std::string(name) + " is not " + std::string(expected);
    }

    const json& object_;
    std::string path_;
    std::string& error_;
};

}  // namespace

std::optional<CrossPromoFeature> CrossPromoFeature::FromJson(const nlohmann::json& value, std::string& error) {
    // Through the text, the one way between the two kinds of value; the reader keeps the depth limit.
    auto ordered = engine::JsonText::ParseOrdered(value.dump(), "cross-promotion feature");
    if (!ordered) {
        error = "the feature is not readable JSON";
        return std::nullopt;
    }
    return FromJson(*ordered, error);
}

std::optional<CrossPromoFeature> CrossPromoFeature::FromJson(const nlohmann::ordered_json& value, std::string& error) {
    // A message left over from an earlier call would count as a failure: Fail would keep it, the
    // banner loop would not start and the result would be none.
    error.clear();
    if (!value.is_object()) {
        error = "the feature is not an object";
        return std::nullopt;
    }
    CrossPromoFeature feature;
    Reader root(value, "feature", error);
    root.Int("minLevelNumber", feature.minLevelNumber);
    root.Int("impressionLimit", feature.impressionLimit);
    root.Int("clickLimit", feature.clickLimit);
    root.Int("repeat", feature.repeat);
    if (const json* banners = root.Objects("banners")) {
        // Failed looks at the shared string, so an error found by a nested Reader ends this loop
        // too.
        for (size_t i = 0; i < banners->size() && !root.Failed(); ++i) {
            const json& item = (*banners)[i];
            Entry entry;
            Reader r(item, root.Path("banners", i), error);
            r.Text("package", entry.package);
            r.Text("appleAppId", entry.appleAppId);
            r.Text("af_adset", entry.campaignId);
            r.Text("af_ad", entry.ad);
            r.Text("appStoreUrl", entry.appStoreUrl);
            r.Text("playStoreUrl", entry.playStoreUrl);
            // A missing weight or content list is no error here; the entry keeps an empty list and
            // ApplySegmentation decides about it.
            if (const json* weights = r.Objects("weight")) {
                for (size_t w = 0; w < weights->size(); ++w) {
                    Weight weight;
                    Reader wr((*weights)[w], r.Path("weight", w), error);
                    wr.Text("segment", weight.segment);
                    wr.Real("value", weight.value);
                    entry.weight.push_back(std::move(weight));
                }
            }
            if (const json* contents = r.Objects("content")) {
                for (size_t c = 0; c < contents->size(); ++c) {
                    Content content;
                    Reader cr((*contents)[c], r.Path("content", c), error);
                    cr.Text("segment", content.segment);
                    cr.Text("header", content.header);
                    cr.Text("footer", content.footer);
                    cr.Text("playButton", content.playButton);
                    cr.Text("bannerUrl", content.bannerUrl);
                    entry.content.push_back(std::move(content));
                }
            }
            feature.banners.push_back(std::move(entry));
        }
    }
    if (!error.empty()) return std::nullopt;
    return feature;
}

}  // namespace Vantreo::CrossPromo::RemoteConfig::Model
