#pragma once
#include <string>

#include "runtime/TextField.h"

namespace quorvel::rooms {

// A code-lock wheel showing one digit; each tap shows the next, 9 going to 0.
class DigitWheel {
public:
    // Anything but a single digit counts as 0.
    static std::string next(const std::string& digit) {
        int d = digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9' ? digit[0] - '0' : 0;
        return std::to_string((d + 1) % 10);
    }
    static void turn(runtime::TextField& wheel) { wheel.setText(next(wheel.text())); }
};

}  // namespace quorvel::rooms
