#pragma once
#include <memory>

#include "quorvel/rooms/Closeup.h"
#include "quorvel/rooms/DialTurn.h"

namespace quorvel::rooms {
class RewardAnimation;
class Room14;
}  // namespace quorvel::rooms

namespace quorvel::rooms::room14 {

// The bench: the plant's container, the microscope with its ring, a sample on
// the desk and the tablet.
class CloseupRoom14_1 : public Closeup<CloseupRoom14_1, Room14> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room14::CloseupRoom14_1";
    // The container's stages, strictly in this order.
    enum class Step { Closed, Open, Plant, Capped, Taken };

    CloseupRoom14_1();

    Spot container_btn{this, "container_btn"}, microscope_btn{this, "microscope_btn"};
    Clip container_empty{this, "container_empty"}, container_open{this, "container_open"},
        container_plant{this, "container_plant"}, container_full{this, "container_full"}, sample1{this, "sample1"},
        sample2{this, "sample2"}, sample_desk{this, "sample_desk"}, tablet{this, "tablet"};
    // the microscope view
    Clip microscope_puzzle{this, "microscope_puzzle"}, ring2{this, "microscope_puzzle.ring2"},
        hint{this, "microscope_puzzle.hint"};
    Clip animation{this, "animation"}, room14Target{this, "animation.room14Target"};

    bool room14Complete = false;
    bool microscopeComplete = false;
    double rotScale = 0.2;

    // The ring lies in its window: above 150 and below 155 degrees.
    static bool ringInWindow(double rotation) { return rotation > 150 && rotation < 155; }

    Step containerStep() const { return step_; }
    int samplesPlaced() const { return samples_; }
    bool turning() const { return turn_.active(); }
    const std::shared_ptr<RewardAnimation>& reward() const { return reward_; }

    void openContainer();
    void placePlant();
    void placeCap();
    void onObjectClick();
    void placeSamples();
    void showMicroscopePuzzle();
    void collectSample();
    void collectTablet();

private:
    void onContainer();
    // One of the container's item uses: the item goes in, the next stage shows.
    void fillContainer(Step at, const char* type, runtime::DisplayObject& was, runtime::DisplayObject& now);
    void onMicroscope();
    void startRotate();
    void onMouseMove();
    void stopRotate();
    void checkComplete();
    void puzzleComplete();
    void animate();

    Step step_ = Step::Closed;
    int samples_ = 0;
    DialTurn turn_{this};
    std::shared_ptr<RewardAnimation> reward_;
};

}  // namespace quorvel::rooms::room14
