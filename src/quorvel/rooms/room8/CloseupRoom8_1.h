#pragma once
#include <array>
#include <memory>
#include <string>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class RewardAnimation;
class Room8;
}  // namespace quorvel::rooms

namespace quorvel::rooms::room8 {

class PacedLoop;

// The notes board and the piano. Up close, the board is a memory game of
// twelve cards hiding the second key part; the piano has a locked cover, paper
// over its works and four running clips to stop, each inside one of its
// windows, before the prize can be taken.
class CloseupRoom8_1 : public Closeup<CloseupRoom8_1, Room8> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room8::CloseupRoom8_1";
    CloseupRoom8_1();
    ~CloseupRoom8_1() override;

    static constexpr int CARDS = 12;
    static constexpr int BACK = 7;  // a card's back; its face is frames 1 to 6
    // the face of card k at index k - 1: pairs 1-7, 2-4, 3-8, 5-10, 6-9, 11-12
    static constexpr std::array<int, CARDS> puzzleFrames{6, 4, 2, 4, 1, 3, 6, 2, 3, 1, 5, 5};

    static constexpr int STOPS = 4;
    struct Window {
        int first, last;  // frames, both included
    };
    // the two windows of stop k at index k - 1
    static constexpr std::array<std::array<Window, 2>, STOPS> STOP_WINDOWS{{
        {{{1, 4}, {50, 56}}},
        {{{3, 8}, {56, 62}}},
        {{{12, 16}, {65, 69}}},
        {{{5, 8}, {59, 62}}},
    }};
    // the running clips move on a frame every so many ticks (ten frames a second)
    static constexpr int TICKS_PER_FRAME = 6;

    // overview
    Spot btn_activate_puzzle{this, "btn_activate_puzzle"}, piano_btn{this, "piano_btn"};
    Clip item{this, "item"}, mic_open{this, "mic_open"};
    // the notes board up close
    Clip notes_puzzle{this, "notes_puzzle"};
    Children<runtime::MovieClip, CARDS> cards{this, "notes_puzzle.p{n}"};
    Clip key_part2{this, "notes_puzzle.key_part2"}, secret_comp{this, "notes_puzzle.secret_comp"};
    // the piano up close; its own piano_btn serves the cover, then the paper
    Clip piano_puzzle{this, "piano_puzzle"};
    Spot view_piano_btn{this, "piano_puzzle.piano_btn"}, obj_btn{this, "piano_puzzle.obj_btn"};
    Clip door_closed{this, "piano_puzzle.door_closed"}, notes_uncut{this, "piano_puzzle.notes_uncut"},
        object_room8{this, "piano_puzzle.object_room8"}, animation{this, "piano_puzzle.animation"},
        room8Target{this, "piano_puzzle.animation.room8Target"};
    Children<runtime::DisplayObject, STOPS> stopBtns{this, "piano_puzzle.stopBtn{n}"};
    Children<runtime::MovieClip, STOPS> clips{this, "piano_puzzle.b{n}"};

    bool roomComplete = false;
    int firstOpen = -1, secondOpen = -1;
    bool pianoUnlocked = false, paperCut = false;

    // the number after the "p" of a card's name, all its digits; 0 for another name
    static int cardNumber(const std::string& name);
    // a frame of stop k's clip inside one of its windows
    static bool inWindow(int k, int frame);

    void showNotes();
    void onCardClick(runtime::Event* e);
    bool boardSolved() const;
    void takeKeyPart();

    void showPiano();
    void onPianoClick();
    void onStopClick(runtime::Event* e);
    void onObjectClick();
    // the back step: the cover closes over the piano again
    void closePiano();

    bool stopSolved(int k) const { return stopSolved_[k - 1]; }
    bool allStopsSolved() const;
    const std::shared_ptr<RewardAnimation>& reward() const { return reward_; }

private:
    void turnCard(int k);
    void revealKeyPart();
    void cutPaper();
    // the stops not yet solved, and the object button once they all are
    void showStops();
    void stopMissed(int i);
    void stopsSolved();

    std::array<std::unique_ptr<PacedLoop>, STOPS> loops_;
    std::array<bool, STOPS> stopSolved_{};
    std::array<bool, STOPS> rearming_{};  // a missed stop waiting to answer again
    std::shared_ptr<RewardAnimation> reward_;
};

}  // namespace quorvel::rooms::room8
