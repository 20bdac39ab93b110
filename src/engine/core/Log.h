#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace flushpoint {

/// Joins texts and numbers into one string.
template <class... Pieces>
std::string Concat(const Pieces&... pieces) {
    std::string text;
    const auto append = [&text](const auto& piece) {
        if constexpr (std::is_arithmetic_v<std::decay_t<decltype(piece)>>) {
            text += std::to_string(piece);
        } else {
            text += piece;
        }
    };
    (append(pieces), ...);
    return text;
}

namespace Log {

/// Progress words, shown only when verbose.
void Debug(std::string_view message);
/// Trouble with the machine that the game can live with.
void Warning(std::string_view message);
/// A fault of the code or the content. Any error fails a test that did not expect it.
void Error(std::string_view message);

void SetVerbose(bool verbose);
int ErrorCount();
/// A fault in how the program is put together, found as it starts, such as two classes registered under one name.
/// Nothing can be trusted after it, so it is printed and the program stops.
[[noreturn]] void FailAtStart(std::string_view message);
/// Hands errors to the sink instead of printing them; an empty sink prints them again.
void RedirectErrors(std::function<void(std::string_view)> sink);

}  // namespace Log

}  // namespace flushpoint
