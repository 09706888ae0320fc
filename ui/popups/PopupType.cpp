/*
 * Gives each popup type a name for messages; the switch has no default, so a compiler can warn
 * when a new enumerator lacks its case.
 */
#include "ui/popups/PopupType.h"

std::string_view PopupTypeName(PopupType type) {
    switch (type) {
        case PopupType::GameKey: return "GameKey";
        case PopupType::Prize: return "Prize";
        case PopupType::BuyHuman: return "BuyHuman";
        case PopupType::GDPR: return "GDPR";
        case PopupType::RateUs: return "RateUs";
        case PopupType::ChallengeWelcome: return "ChallengeWelcome";
        case PopupType::Daily: return "Daily";
        case PopupType::Mission: return "Mission";
    }
    return "PopupType(?)";
}
