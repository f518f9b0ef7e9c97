#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "quorvel/rooms/Overlay.h"

namespace quorvel::rooms {
class RewardAnimation;
class Room2;
}  // namespace quorvel::rooms

namespace quorvel::rooms::room2 {

class CloseupRoom2_1;

// The gem box's colour lock: four buttons, each stepping through five colours;
// the lid opens when they show the colours of the butterfly's wings.
class GemPuzzle : public Overlay<GemPuzzle, Room2, CloseupRoom2_1> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room2::GemPuzzle";
    explicit GemPuzzle(CloseupRoom2_1* owner);

    static constexpr int BUTTONS = 4;
    static constexpr std::array<uint32_t, 5> palette = {0xFFFF66, 0xDE45AB, 0x5353FF, 0x5BC100, 0xB92A33};
    static constexpr std::array<int, BUTTONS> solution = {2, 3, 1, 4};

    Children<runtime::MovieClip, BUTTONS> buttons{this, "c{n}"};
    Clip cover{this, "cover"}, gem{this, "gem"}, gem_closeup{this, "gem_closeup"}, animation{this, "animation"},
        room2Target{this, "animation.room2Target"};

    // the palette index each button c1 .. c4 shows
    std::array<int, BUTTONS> colors{};

    void ResetPuzzle();
    void onColorClick(runtime::Event* e);
    bool solved() const { return colors == solution; }
    void onGemClick();

    const std::shared_ptr<RewardAnimation>& reward() const { return reward_; }

private:
    void tint(int k) { buttons[k - 1]->setTint(palette[colors[k - 1]]); }
    void openLid();

    bool gemTaken_ = false;
    std::shared_ptr<RewardAnimation> reward_;
};

}  // namespace quorvel::rooms::room2
