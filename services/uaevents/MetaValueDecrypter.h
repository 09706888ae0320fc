#pragma once

#include <string>

namespace CustomPlugins::AdsAndAnalytics::OrvikAds::Monetization {

// Decrypts the monetization value: standard Base64 of a 16-byte initialisation vector followed
// by AES-128-CBC cipher text with PKCS#7 padding, keyed by the UTF-8 bytes of the service
// password (16 bytes). Anything malformed (bad Base64, a wrong length, a wrong key size, bad
// padding) leaves Succeeded() false and Result empty.
class MetaValueDecrypter {
public:
    static constexpr int IV_BYTES_COUNT = 16;

    MetaValueDecrypter(const std::string& meta, const std::string& key);

    bool Succeeded() const { return succeeded_; }
    const std::string& Result() const { return result_; }
    // Why it failed, for the log ("" on success).
    const std::string& Error() const { return error_; }

    // Strict standard Base64 (padding required); false for any other text.
    static bool DecodeBase64(const std::string& text, std::string& out);

private:
    bool succeeded_ = false;
    std::string result_;
    std::string error_;
};

}  // namespace CustomPlugins::AdsAndAnalytics::OrvikAds::Monetization
