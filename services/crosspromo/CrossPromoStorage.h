#pragma once

#include "services/crosspromo/ICrossPromoConfig.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vantreo::CrossPromo::Data {

// Fetches the configuration document and keeps the last good copy on disk. A reply is used,
// and replaces the copy on disk, only when it is a 2xx whose body is a valid document;
// otherwise the copy on disk stands in.
class CrossPromoStorage {
public:
    using Features = nlohmann::ordered_json;
    using FeaturesCallback = std::function<void(std::optional<Features>)>;

    explicit CrossPromoStorage(std::shared_ptr<Interface::ICrossPromoConfig> crossPromoConfig);
    ~CrossPromoStorage();
    CrossPromoStorage(const CrossPromoStorage&) = delete;
    CrossPromoStorage& operator=(const CrossPromoStorage&) = delete;

    // "<persistent data folder>/cache/crosspromo.cfg"
    static std::string CACHE_PATH();

    // Answers the "features" object, or none when neither the network nor the copy on disk
    // gives a valid document. The answer comes from a later HTTP poll, or at once when no
    // address is set. Dropped when the storage is destroyed first.
    void FetchJson(FeaturesCallback done);

    // The features of a document text, or none with `error` set: not JSON, the wrong shape,
    // longer than the limit, or a cross-promotion feature with members of the wrong type.
    std::optional<Features> Validate(const std::string& text, std::string& error) const;

private:
    void OnNetworkText(std::optional<std::string> text, const FeaturesCallback& done);
    std::optional<Features> ReadCache() const;
    void WriteCache(const std::string& text) const;

    std::shared_ptr<Interface::ICrossPromoConfig> crossPromoConfig;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Vantreo::CrossPromo::Data
