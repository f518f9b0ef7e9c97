/*
 * Declares the closeup with its clips and digit wheels bound by name; a dotted name reaches a
 * wheel nested inside its code panel.
 */
#pragma once
#include <memory>

#include "runtime/TextField.h"
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room1;
}  // namespace quorvel::rooms

namespace quorvel::rooms::room1 {

// Two code locks of two digit wheels each; together they hold the key.
class CloseupRoom1_5 : public Closeup<CloseupRoom1_5, Room1> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room1::CloseupRoom1_5";
    CloseupRoom1_5();

    Clip lock1{this, "lock1"}, lock2{this, "lock2"}, code1{this, "code1"}, code2{this, "code2"}, closed{this, "closed"},
        key{this, "key"};
    Clip code1_start{this, "code1_start"}, code2_start{this, "code2_start"}, code1_end{this, "code1_end"},
        code2_end{this, "code2_end"};
    // the wheels
    Child<runtime::TextField> code1n1{this, "code1.group.n1"}, code1n2{this, "code1.group.n2"},
        code2n1{this, "code2.group.n1"}, code2n2{this, "code2.group.n2"};
    // Set by testCode when the code matches and not cleared by this class; while true, wheel
    // presses are ignored.
    bool unlocked = false;

    void onLock1Click();
    void onLock2Click();
    // Needs the event to know which wheel to turn; a null event or a target that is no TextField
    // does nothing.
    void onWheelClick(runtime::Event* e);
    void onKeyClick();

private:
    void testCode();
};

}  // namespace quorvel::rooms::room1
