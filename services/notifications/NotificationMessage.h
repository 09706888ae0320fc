/*
 * Pairs a reminder's two texts; the constructor takes them by value and moves them in.
 */
#pragma once

#include <string>
#include <utility>

// One reminder's title and text.
struct NotificationMessage {
    NotificationMessage() = default;
    NotificationMessage(std::string title, std::string subtitle) : title(std::move(title)), subtitle(std::move(subtitle)) {}

    std::string title;
    std::string subtitle;
};
