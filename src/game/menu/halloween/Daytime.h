#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace flushpoint {

/// A date and time on the player's wall clock.
using LocalTime = std::chrono::local_time<std::chrono::duration<double>>;

/// Reads a daytime server's line, such as "60247 23-10-30 12:00:00 00 0 0 50.0 UTC". Gives nothing if the line is short
/// or the server calls itself unhealthy, and throws `std::invalid_argument` if a healthy line holds no possible date.
std::optional<LocalTime> ParseDaytime(std::string_view answer);

}  // namespace flushpoint
