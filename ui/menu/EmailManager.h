#pragma once

#include <string>
#include <string_view>

// Opens the system's mail composer through a mailto address.
class EmailManager {
public:
    // Opens "mailto:" + address + "?subject=" + subject + "&body=" + body, each part escaped;
    // answers whether the system took the address.
    static bool SendEmail(const std::string& to, const std::string& subject, const std::string& body);

    // The mailto address SendEmail opens.
    static std::string MailtoUrl(std::string_view to, std::string_view subject, std::string_view body);
    // Form-style escaping of UTF-8 text (letters, digits and "-_.*" kept, every other byte as a
    // percent escape) with spaces as "%20", so a literal "+" stays "%2B".
    static std::string Escape(std::string_view text);
    // The address with "@" kept and everything Escape would escape escaped, so an address can
    // never add its own "?" or "&" parts to the mail.
    static std::string EscapeAddress(std::string_view address);
};
