/*
 * Turns whichever optional is set into JSON; a flag becomes a text, not a JSON boolean.
 */
#include "game_data/analytics/CustomParameter.h"

nlohmann::json CustomParameter::Value() const {
    if (doubleValue) return *doubleValue;
    if (stringValue) return *stringValue;
    if (boolValue) return *boolValue ? "True" : "False";
    return nullptr;
}
