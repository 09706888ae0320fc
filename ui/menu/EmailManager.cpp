/*
 * Builds a mailto address from three texts and hands it to the system. Every part is
 * percent-escaped byte by byte, so UTF-8 text travels as its single bytes; the recipient differs
 * only in keeping its "@".
 */
#include "ui/menu/EmailManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

#include <cctype>

namespace {

bool IsKept(unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*'; }

// High half first, then low: a newline, 0x0A, becomes "%0A".
void AppendEscaped(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out.push_back('%');
    out.push_back(kHex[c >> 4]);
    out.push_back(kHex[c & 0x0f]);
}

}  // namespace

std::string EmailManager::Escape(std::string_view text) {
    std::string out;
    // Three characters per byte is the worst case, so the string never has to grow in the loop.
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        // std::isalnum is undefined for negative values other than EOF, which a signed char above
        // 0x7F would give.
        const auto c = static_cast<unsigned char>(ch);
        if (IsKept(c)) out.push_back(ch);
        else if (c == ' ') out += "%20";
        else AppendEscaped(out, c);
    }
    return out;
}

std::string EmailManager::EscapeAddress(std::string_view address) {
    std::string out;
    for (const char ch : address) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsKept(c) || c == '@') out.push_back(ch);
        else if (c == ' ') out += "%20";
        else AppendEscaped(out, c);
    }
    return out;
}

std::string EmailManager::MailtoUrl(std::string_view to, std::string_view subject, std::string_view body) {
    return "mailto:" + EscapeAddress(to) + "?subject=" + Escape(subject) + "&body=" + Escape(body);
}

bool EmailManager::SendEmail(const std::string& to, const std::string& subject, const std::string& body) {
    if (to.empty()) {
        engine::Log::Error("The support e-mail has no address to go to");
        return false;
    }
    return engine::Application::OpenURL(MailtoUrl(to, subject, body));
}
