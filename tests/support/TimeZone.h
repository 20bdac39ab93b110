#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace flushpoint {

/// Puts the process in a time zone while it lives. Zones written out, such as "UTC0" or "EAST-3" (three hours ahead of
/// universal time), need no time-zone files.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* current = std::getenv("TZ")) _previous = current;
        Set(zone);
    }
    ~TimeZone() {
        if (_previous) {
            setenv("TZ", _previous->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

    static void Set(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    std::optional<std::string> _previous;
};

}  // namespace flushpoint
