/*
 * Decodes and decrypts one value entirely in the constructor. DecodeBase64 yields the raw bytes,
 * the lengths are checked, and OpenSSL then decrypts what follows the leading vector. Each failed
 * step records its reason and returns, so the result is assigned only after the last one succeeds.
 */
#include "services/uaevents/MetaValueDecrypter.h"

#include <openssl/evp.h>

#include <memory>
#include <vector>

namespace CustomPlugins::AdsAndAnalytics::OrvikAds::Monetization {

bool MetaValueDecrypter::DecodeBase64(const std::string& text, std::string& out) {
    out.clear();
    if (text.empty() || text.size() % 4 != 0) return false;
    for (char c : text) {
        const bool valid = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                           c == '/' || c == '=';
        if (!valid) return false;
    }
    size_t padding = 0;
    if (text.back() == '=') ++padding;
    if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
    // '=' only at the very end.
    if (text.find('=') != std::string::npos && text.find('=') < text.size() - padding) return false;
    std::vector<unsigned char> bytes(text.size() / 4 * 3);
    // EVP_DecodeBlock counts padding as zero bytes in its output, so they are taken off below:
    // "QQ==" decodes to 3 bytes, minus 2 leaves "A".
    const int n = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (n < 0 || static_cast<size_t>(n) < padding) return false;
    out.assign(reinterpret_cast<const char*>(bytes.data()), static_cast<size_t>(n) - padding);
    return true;
}

MetaValueDecrypter::MetaValueDecrypter(const std::string& meta, const std::string& key) {
    std::string data;
    if (!DecodeBase64(meta, data)) {
        error_ = "the value is not Base64";
        return;
    }
    if (key.size() != 16) {
        error_ = "the password is not 16 bytes";
        return;
    }
    // At least one whole cipher block must follow the vector, so the shortest accepted data is 32
    // bytes.
    if (data.size() <= static_cast<size_t>(IV_BYTES_COUNT) || (data.size() - IV_BYTES_COUNT) % 16 != 0) {
        error_ = "the value has the wrong length";
        return;
    }
    // The deleter frees the context on each return path below.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) {
        error_ = "no cipher context";
        return;
    }
    const auto* iv = reinterpret_cast<const unsigned char*>(data.data());
    const auto* cipher = iv + IV_BYTES_COUNT;
    const int cipherLength = static_cast<int>(data.size()) - IV_BYTES_COUNT;
    // OpenSSL asks for up to one block of room beyond the input length, hence the extra 16 bytes.
    std::vector<unsigned char> plain(static_cast<size_t>(cipherLength) + 16);
    int length = 0;
    int finalLength = 0;
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                           iv) != 1 ||
        EVP_DecryptUpdate(ctx.get(), plain.data(), &length, cipher, cipherLength) != 1) {
        error_ = "the value does not decrypt";
        return;
    }
    // The final call checks and strips the padding; its bytes go behind those already written, so
    // the two lengths add up to the plain text.
    if (EVP_DecryptFinal_ex(ctx.get(), plain.data() + length, &finalLength) != 1) {
        error_ = "the value's padding is wrong";
        return;
    }
    result_.assign(reinterpret_cast<const char*>(plain.data()), static_cast<size_t>(length + finalLength));
    succeeded_ = true;
}

}  // namespace CustomPlugins::AdsAndAnalytics::OrvikAds::Monetization
