#pragma once
#include <memory>
#include <string>

#include "runtime/MovieClip.h"
#include "runtime/TextField.h"

namespace quorvel::rooms::room1 {

// Two code locks of two digit wheels each; together they hold the key.
class CloseupRoom1_5 : public runtime::MovieClip {
public:
    CloseupRoom1_5();
    std::shared_ptr<runtime::MovieClip> lock1, lock2, code1, code2, closed, key;
    std::shared_ptr<runtime::MovieClip> code1_start, code2_start, code1_end, code2_end;
    // The wheels: code1.group.n1, code1.group.n2, code2.group.n1, code2.group.n2.
    std::shared_ptr<runtime::TextField> code1n1, code1n2, code2n1, code2n2;
    bool unlocked = false;

    void onLock1Click(runtime::Event* e);
    void onLock2Click(runtime::Event* e);
    void onWheelClick(runtime::Event* e);
    void onKeyClick(runtime::Event* e);

    // The digit a wheel shows after one more press.
    static std::string nextDigit(const std::string& digit);

private:
    void testCode();
};

}  // namespace quorvel::rooms::room1
