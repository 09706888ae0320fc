#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// A body from outside as a log line may show it: its length and at most its first `maxBytes`
// bytes, quoted, with quotes, backslashes and every byte outside printable ASCII escaped, so
// that no reply can forge a log line or fill the log: `412 bytes "{\"cc\":\"DE\"..."`.
std::string BodyExcerpt(std::string_view body, size_t maxBytes = 24);

}  // namespace engine
