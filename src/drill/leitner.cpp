/*
 * Box steps and due days are plain arithmetic on the day number passed in, while the clock is read
 * apart in LocalDay.
 */
#include "drill/leitner.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace flexin {

ItemProgress NextProgress(const std::optional<ItemProgress>& before, Outcome outcome, std::int64_t today) {
    const int box = before ? before->box : 1;
    int next = box;
    // The cap keeps an item in box 5 there.
    if (outcome == Outcome::Promote) next = std::min(box + 1, static_cast<int>(kBoxRestDays.size()));
    if (outcome == Outcome::Demote) next = 1;
    // Boxes count from 1, the array from 0: box 2 promoted on day 100 gives box 3, due on 100 + 7
    // = 107.
    return {next, today + kBoxRestDays[static_cast<std::size_t>(next - 1)]};
}

std::int64_t LocalDay() {
    const std::time_t now = std::time(nullptr);
    const std::tm local = *std::localtime(&now);
    const std::chrono::year_month_day date{std::chrono::year(local.tm_year + 1900),
                                           std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                           std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    return std::chrono::sys_days(date).time_since_epoch().count();
}

}  // namespace flexin
