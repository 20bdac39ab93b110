/*
 * Sends messages to one logger on stderr, except that errors are also counted and go to a sink
 * when one is set.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace flushpoint {

namespace Log {
namespace {

int errorCount = 0;
std::function<void(std::string_view)> errorSink;

spdlog::logger& Logger() {
    // Built on first use and then shared. The _st logger takes no lock, so calls must come from
    // one thread.
    static const auto logger = [] {
        auto made = spdlog::stderr_color_st("flushpoint");
        made->set_pattern("%^%l%$: %v");
        return made;
    }();
    return *logger;
}

}  // namespace

void Debug(std::string_view message) { Logger().debug(message); }

void Warning(std::string_view message) { Logger().warn(message); }

void Error(std::string_view message) {
    // Counted before the choice below, so redirected errors count too.
    ++errorCount;
    if (errorSink) {
        errorSink(message);
    } else {
        Logger().error(message);
    }
}

// The info level still lets warnings and errors through.
void SetVerbose(bool verbose) { Logger().set_level(verbose ? spdlog::level::debug : spdlog::level::info); }

int ErrorCount() { return errorCount; }

// Plain stdio, since this may run while static objects are still being built.
void FailAtStart(std::string_view message) {
    // The view need not end in a zero byte, so its length is passed along.
    std::fprintf(stderr, "error: %.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
    std::abort();
}

void RedirectErrors(std::function<void(std::string_view)> sink) { errorSink = std::move(sink); }

}  // namespace Log

}  // namespace flushpoint
