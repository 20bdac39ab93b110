/*
 * Offers each logged error to the living scopes, from the innermost outwards; the first whose text
 * it contains keeps it, and an error nobody takes fails the test.
 */
#include "support/ExpectedErrors.h"

#include <utility>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace flushpoint {

void FailTestsOnErrors() {
    Log::RedirectErrors([](std::string_view message) {
        ExpectedErrors* scope = ExpectedErrors::_innermost;
        while (scope && message.find(scope->_text) == message.npos) scope = scope->_outer;
        if (scope) return scope->_messages.push_back(std::string(message));
        ADD_FAILURE() << "logged error: " << message;
    });
}

ExpectedErrors::ExpectedErrors(std::string text) : _outer(std::exchange(_innermost, this)), _text(std::move(text)) {}

ExpectedErrors::~ExpectedErrors() {
    // Scopes must end in reverse order of their making.
    _innermost = _outer;
    if (_messages.empty()) ADD_FAILURE() << "no error was logged that contains \"" << _text << '"';
}

}  // namespace flushpoint
