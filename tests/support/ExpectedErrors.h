#pragma once

#include <string>
#include <vector>

namespace flushpoint {

/// Makes every logged error a failure of the test that is running.
void FailTestsOnErrors();

/// While it lives, logged errors are collected instead. The test fails if none came.
class ExpectedErrors {
public:
    /// Only errors that contain the text are expected.
    explicit ExpectedErrors(std::string text = "");
    ~ExpectedErrors();
    ExpectedErrors(const ExpectedErrors&) = delete;
    ExpectedErrors& operator=(const ExpectedErrors&) = delete;

    const std::vector<std::string>& Messages() const { return _messages; }

private:
    friend void FailTestsOnErrors();

    static inline ExpectedErrors* _innermost = nullptr;
    ExpectedErrors* _outer;
    std::string _text;
    std::vector<std::string> _messages;
};

}  // namespace flushpoint
