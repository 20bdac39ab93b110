/*
 * Turns one line of text from a daytime server into the player's local time. The line is cut at
 * its spaces, the health field decides whether the rest is read at all, and then the date and the
 * time are read as three numbers each. The result is built as universal time and shifted by the
 * device's zone last.
 */
#include "game/menu/halloween/Daytime.h"

#include <array>
#include <charconv>
#include <ctime>
#include <stdexcept>
#include <vector>

namespace flushpoint {

namespace {

// Positions count from 0 between single spaces. Field 0 is never read, so its content does not
// matter.
constexpr std::size_t kDateField = 1;
constexpr std::size_t kTimeField = 2;
constexpr std::size_t kHealthField = 5;

/// Empty pieces count.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    // The pieces are views into the text and must not outlive it. Two separators in a row give an
    // empty piece, which shifts the later positions by one.
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

// Pieces after the third are ignored. Zero passes for every number, so a month or day of 0 is left
// for the date check in ParseDaytime.
std::array<int, 3> ReadNumbers(std::string_view field, char separator, std::array<int, 3> highest) {
    const std::vector<std::string_view> pieces = Split(field, separator);
    std::array<int, 3> numbers{};
    if (pieces.size() < numbers.size()) throw std::invalid_argument("a number is missing");
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const char* end = pieces[i].data() + pieces[i].size();
        const auto [stop, error] = std::from_chars(pieces[i].data(), end, numbers[i]);
        // Comparing stop with the end refuses trailing characters, as in "12x". An empty piece
        // fails through the error code.
        if (error != std::errc() || stop != end || numbers[i] < 0 || numbers[i] > highest[i]) {
            throw std::invalid_argument("a number is unreadable or out of range");
        }
    }
    return numbers;
}

LocalTime ToLocal(std::chrono::sys_seconds universal) {
    const std::time_t seconds = universal.time_since_epoch().count();
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is the zone's at that very moment, summer time included: 12:00 universal becomes
    // 14:00 where the offset is 7200 seconds.
    return LocalTime(std::chrono::seconds(seconds + local.tm_gmtoff));
}

}  // namespace

std::optional<LocalTime> ParseDaytime(std::string_view answer) {
    using namespace std::chrono;
    const std::vector<std::string_view> fields = Split(answer, ' ');
    // The size is tested first, since the health field may not exist. An unhealthy line returns
    // here, so its date can be nonsense without causing a throw.
    if (fields.size() <= kHealthField || fields[kHealthField] != "0") return std::nullopt;

    const auto [yearOfCentury, monthOfYear, dayOfMonth] = ReadNumbers(fields[kDateField], '-', {99, 12, 31});
    const auto [hour, minute, second] = ReadNumbers(fields[kTimeField], ':', {23, 59, 59});
    // Two digits give the years 2000 to 2099, so 23 is 2023. The limits above let 23-02-30
    // through; ok() refuses it.
    const year_month_day date = year(2000 + yearOfCentury) / monthOfYear / dayOfMonth;
    if (!date.ok()) throw std::invalid_argument("there is no such date");
    return ToLocal(sys_days(date) + hours(hour) + minutes(minute) + seconds(second));
}

}  // namespace flushpoint
