#pragma once

#include <string>

namespace Vantreo::CrossPromo::Data {

// The standard name of an HTTP status ("NotFound" for 404); its number when it has none.
class HttpStatusName {
public:
    static std::string Of(int status);
};

}  // namespace Vantreo::CrossPromo::Data
