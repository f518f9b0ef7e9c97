#pragma once
#include <array>
#include <memory>

#include "quorvel/rooms/Overlay.h"

namespace quorvel::rooms {
class RewardAnimation;
class Room5;
}  // namespace quorvel::rooms

namespace quorvel::rooms::room5 {

class CloseupRoom5_5;

// The chest's lock: four wheels of digits, each showing one; 7, 5, 4, 2 opens
// the chest on the rare book.
class LockPuzzle : public Overlay<LockPuzzle, Room5, CloseupRoom5_5> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room5::LockPuzzle";
    explicit LockPuzzle(CloseupRoom5_5* owner);

    static constexpr int WHEELS = 4;
    static constexpr int DIGITS = 10;
    static constexpr std::array<int, WHEELS> CODE{7, 5, 4, 2};

    Children<runtime::MovieClip, WHEELS> wheels{this, "n{n}", 0};
    Clip chest_open{this, "chest_open"}, book{this, "chest_open.book"}, animation{this, "chest_open.animation"},
        room5Target{this, "chest_open.animation.room5Target"};

    // the digit of each wheel
    std::array<int, WHEELS> arrayStates{};

    void onWheelDown(runtime::Event* e);
    void onBookClick();
    // The digit whose child wheel w shows, -1 for none.
    int shownDigit(int w) const;
    bool solved() const;

    const std::shared_ptr<RewardAnimation>& reward() const { return reward_; }

private:
    void turn(int w);
    void openChest();

    std::array<std::array<std::shared_ptr<runtime::DisplayObject>, DIGITS>, WHEELS> digits_;
    std::shared_ptr<RewardAnimation> reward_;
};

}  // namespace quorvel::rooms::room5
