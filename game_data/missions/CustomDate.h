#pragma once

#include "engine/data/FieldVisitor.h"

#include <chrono>
#include <optional>

// A calendar date set in the editor.
struct CustomDate {
    int year = 2000;
    int month = 1;
    int day = 1;

    // None when the three numbers name no real date.
    std::optional<std::chrono::sys_days> ToDays() const {
        const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                               std::chrono::day(unsigned(day))};
        if (month < 1 || month > 12 || day < 1 || day > 31 || !date.ok()) return std::nullopt;
        return std::chrono::sys_days(date);
    }

    void Fields(engine::FieldVisitor& v) {
        v.Field("year", year);
        v.Field("month", month);
        v.Field("day", day);
    }
};
