/*
 * Packs bytes as gzip and as Base64 text, and unpacks them again. The stream functions share one
 * zlib loop, Pump, which works in fixed-size chunks; the vector functions wrap it in string
 * streams, and the text functions chain the vector functions with the Base64 step. Packing runs
 * gzip first and Base64 second, and unpacking reverses that order. No state is kept between calls.
 */
#include "framework/utils/ZipExtensions.h"

#include "engine/core/Log.h"

#include <zlib.h>

#include <array>
#include <iterator>
#include <sstream>

namespace Orvik::Core::Utils {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// For zlib, 15 is the largest window and the added 16 selects the gzip wrapper. Both directions
// use this value, so plain zlib data is refused by inflate.
constexpr int kGzipWindow = 15 + 16;

// Maps a Base64 character to its 6-bit value, or to -1 outside the alphabet. '=' also gives -1, so
// the caller has to deal with padding first.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Streams `input` through deflate or inflate into `output`.
bool Pump(std::istream& input, std::ostream& output, bool compress) {
    // Zero initialisation leaves the allocator fields null, which makes zlib use its default
    // allocator.
    z_stream stream{};
    const int init = compress ? deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8,
                                             Z_DEFAULT_STRATEGY)
                              : inflateInit2(&stream, kGzipWindow);
    if (init != Z_OK) {
        engine::Log::Error("ZipExtensions: zlib could not start ({})", init);
        return false;
    }
    std::array<char, 16384> in{};
    std::array<unsigned char, 16384> out{};
    int status = Z_OK;
    bool ok = true;
    bool finished = false;
    while (!finished && ok) {
        input.read(in.data(), in.size());
        const std::streamsize got = input.gcount();
        // A short read marks the end of the input. When the input is exactly 16384 bytes, the
        // first read is full and a second one returns 0 bytes and becomes the last.
        const bool last = got < static_cast<std::streamsize>(in.size());
        stream.next_in = reinterpret_cast<Bytef*>(in.data());
        stream.avail_in = static_cast<uInt>(got);
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            // Z_FINISH goes with the last chunk alone; without it deflate would never write the
            // end of the stream and the gzip trailer.
            status = compress ? deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH) : inflate(&stream, Z_NO_FLUSH);
            if (status == Z_STREAM_ERROR || status == Z_DATA_ERROR || status == Z_MEM_ERROR || status == Z_NEED_DICT) {
                ok = false;
                break;
            }
            // Output is passed on as it is produced, so a call that later returns false may
            // already have written part of the result. Compress and Decompress drop that part.
            output.write(reinterpret_cast<const char*>(out.data()),
                         static_cast<std::streamsize>(out.size() - stream.avail_out));
            if (status == Z_STREAM_END) {
                finished = true;
                break;
            }
            // When the previous pass filled the output buffer exactly, inflate is called once more
            // with no input left. Z_BUF_ERROR then means that it needs the next chunk, not that
            // the data is bad.
            if (!compress && status == Z_BUF_ERROR && stream.avail_in == 0) break;
        } while (stream.avail_out == 0 || stream.avail_in > 0);
        // Input has run out without Z_STREAM_END. Empty input to decompression ends here too, and
        // so counts as a failure.
        if (last && !finished) {
            if (!compress) ok = false;  // the gzip stream ended early
            finished = true;
        }
    }
    if (compress) deflateEnd(&stream);
    else inflateEnd(&stream);
    if (!ok) engine::Log::Error("ZipExtensions: the data is not a valid gzip stream");
    return ok;
}

}  // namespace

std::string ZipExtensions::ToBase64(const std::vector<uint8_t>& data) {
    std::string text;
    // Rounds up to whole groups of four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    text.reserve((data.size() + 2) / 3 * 4);
    for (size_t i = 0; i < data.size(); i += 3) {
        const uint32_t a = data[i];
        const uint32_t b = i + 1 < data.size() ? data[i + 1] : 0;
        const uint32_t c = i + 2 < data.size() ? data[i + 2] : 0;
        // Three bytes form 24 bits that are cut into four 6-bit indexes. The bytes 77 and 97 give
        // 0x4D6100, indexes 19, 22 and 4, and so "TWE=".
        const uint32_t triple = (a << 16) | (b << 8) | c;
        text += kAlphabet[(triple >> 18) & 63];
        text += kAlphabet[(triple >> 12) & 63];
        text += i + 1 < data.size() ? kAlphabet[(triple >> 6) & 63] : '=';
        text += i + 2 < data.size() ? kAlphabet[triple & 63] : '=';
    }
    return text;
}

std::optional<std::vector<uint8_t>> ZipExtensions::FromBase64(std::string_view text) {
    // Unpadded text is refused. Empty text passes and gives an empty vector, not nullopt.
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> data;
    data.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        int v[4];
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Padding is accepted in the last two places of the final group; elsewhere '=' falls
            // through to Base64Value and is rejected.
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                v[k] = 0;
                ++padding;
                continue;
            }
            // Nothing but '=' may follow a '=', so "TW=E" is refused.
            if (padding > 0) return std::nullopt;
            v[k] = Base64Value(c);
            if (v[k] < 0) return std::nullopt;
        }
        const uint32_t triple = (uint32_t(v[0]) << 18) | (uint32_t(v[1]) << 12) | (uint32_t(v[2]) << 6) | uint32_t(v[3]);
        // Each '=' drops one byte from the end of the group: "TWE=" has padding 1 and yields 77
        // and 97.
        data.push_back(static_cast<uint8_t>(triple >> 16));
        if (padding < 2) data.push_back(static_cast<uint8_t>(triple >> 8));
        if (padding < 1) data.push_back(static_cast<uint8_t>(triple));
    }
    return data;
}

std::vector<uint8_t> ZipExtensions::Compress(const std::vector<uint8_t>& data) {
    std::string in(data.begin(), data.end());
    std::istringstream input(in);
    std::ostringstream output;
    if (!CompressTo(input, output)) return {};
    const std::string out = output.str();
    return std::vector<uint8_t>(out.begin(), out.end());
}

std::vector<uint8_t> ZipExtensions::Decompress(const std::vector<uint8_t>& data) {
    std::string in(data.begin(), data.end());
    std::istringstream input(in);
    std::ostringstream output;
    if (!DecompressTo(input, output)) return {};
    const std::string out = output.str();
    return std::vector<uint8_t>(out.begin(), out.end());
}

bool ZipExtensions::CompressTo(std::istream& input, std::ostream& output) { return Pump(input, output, true); }

bool ZipExtensions::DecompressTo(std::istream& input, std::ostream& output) { return Pump(input, output, false); }

std::string ZipExtensions::CompressToBase64(const std::string& text) {
    return ToBase64(Compress(std::vector<uint8_t>(text.begin(), text.end())));
}

std::string ZipExtensions::DecompressFromBase64(const std::string& text) {
    auto bytes = FromBase64(text);
    if (!bytes) {
        engine::Log::Error("ZipExtensions.DecompressFromBase64: the text is not Base64");
        return {};
    }
    const auto out = Decompress(*bytes);
    return std::string(out.begin(), out.end());
}

// Four characters encode exactly three bytes, so this prefix does not depend on what follows it.
// The rest of the text is not checked and may still fail to decode.
bool ZipExtensions::IsCompressedToBase64(std::string_view text) { return text.starts_with("H4sI"); }

}  // namespace Orvik::Core::Utils
