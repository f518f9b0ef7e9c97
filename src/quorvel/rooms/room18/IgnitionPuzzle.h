#pragma once
#include <array>
#include <string>
#include <vector>

#include "quorvel/rooms/Overlay.h"

namespace quorvel::rooms {
class Room18;
}

namespace quorvel::rooms::room18 {

class CloseupRoom18_4;

// The jeep's cockpit: the fuses go into three sockets, then four rounds of a
// light sequence are repeated on those sockets. The fourth round starts the jeep.
class IgnitionPuzzle : public Overlay<IgnitionPuzzle, Room18, CloseupRoom18_4> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room18::IgnitionPuzzle";
    explicit IgnitionPuzzle(CloseupRoom18_4* owner);

    static constexpr int ROUNDS = 4;
    static constexpr double LIT = 1, UNLIT = 0.01;
    static constexpr double FUSE_REST = 340, FUSE_PRESSED = 375;
    static constexpr double MARKER_PASSED = 115;
    // round r's lights, from 1
    static const std::array<std::vector<int>, ROUNDS> SEQUENCES;

    bool fusesInstalled = false;
    int currentRound = 1;
    int roundLimit = 4;
    std::vector<int> combo1 = SEQUENCES[0];
    int counter = 0;
    std::string target_fuse;

    Children<runtime::MovieClip, 3> sockets{this, "b{n}"};
    Children<runtime::MovieClip, 3> fuses{this, "f{n}"};
    Children<runtime::MovieClip, 3> lights{this, "l{n}"};
    Children<runtime::MovieClip, ROUNDS> markers{this, "a{n}"};
    Spot start_btn{this, "start_btn"};
    Clip on_switch{this, "on_switch"}, off_switch{this, "off_switch"};

    void onFuseSocket();
    void onStart();
    void onAnswer(runtime::Event* e);

    bool started() const { return started_; }

private:
    void beginShow();
    void showStep();
    void openAnswers();
    void closeAnswers();
    void endRound();
    void reset();

    bool started_ = false;
};

}  // namespace quorvel::rooms::room18
