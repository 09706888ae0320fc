// Gzip bodies and their Base64 form, as stored values and replies carry them.
#include "FuzzInput.h"
#include "framework/utils/ZipExtensions.h"

#include <sstream>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Orvik::Core::Utils::ZipExtensions;
    // The input is first taken as raw gzip bytes.
    const std::vector<uint8_t> bytes(data, data + size);
    (void)ZipExtensions::Decompress(bytes);
    const std::string text = fuzz::Text(data, size);
    // Text without the gzip prefix skips the Base64 route.
    if (ZipExtensions::IsCompressedToBase64(text)) (void)ZipExtensions::DecompressFromBase64(text);
    // The third route feeds the same bytes through the stream function directly, without the
    // vector wrapper.
    std::istringstream in(text);
    std::ostringstream out;
    (void)ZipExtensions::DecompressTo(in, out);
    return 0;
}
