#pragma once
#include <memory>

#include "quorvel/rooms/Closeup.h"
#include "quorvel/rooms/room12/FrameDrag.h"
#include "runtime/TextField.h"

namespace quorvel::rooms {
class RewardAnimation;
class Room12;
}  // namespace quorvel::rooms

namespace quorvel::rooms::room12 {

// The TV with its remote and two speakers, and the painting behind its glass.
// The TV view holds the code lock and then the tuning, whose tone cracks the glass.
class CloseupRoom12_1 : public Closeup<CloseupRoom12_1, Room12> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room12::CloseupRoom12_1";
    CloseupRoom12_1();

    // The sliders' tracks in the TV view's space.
    static constexpr runtime::Rect rect1{270, 188, 592, 0};
    static constexpr runtime::Rect rect2{270, 421, 592, 0};

    Clip remote{this, "remote"}, speaker1{this, "speaker1"}, speaker2{this, "speaker2"},
        speaker1_moved{this, "speaker1_moved"}, speaker2_moved{this, "speaker2_moved"},
        unlock_screen{this, "unlock_screen"}, puzzle_screen{this, "puzzle_screen"};
    Spot sp_btn1{this, "sp_btn1"}, sp_btn2{this, "sp_btn2"}, tv_btn{this, "tv_btn"};
    Clip glass_cracked{this, "glass_cracked"}, glass_broken{this, "glass_broken"},
        painting_free{this, "painting_free"}, fr_end{this, "fr_end"}, animation{this, "animation"},
        room12Target{this, "animation.room12Target"};
    // the TV view
    Clip tvPuzzle{this, "tvPuzzle"};
    Children<runtime::MovieClip, 4> wheels{this, "tvPuzzle.n{n}"};
    Children<runtime::TextField, 4> digits{this, "tvPuzzle.n{n}.t"};
    Clip ferquencyBg{this, "tvPuzzle.ferquencyBg"}, slider1{this, "tvPuzzle.slider1"},
        slider2{this, "tvPuzzle.slider2"}, wave1{this, "tvPuzzle.wave1"}, wave2{this, "tvPuzzle.wave2"};

    bool room12Complete = false;

    void collectRemote();
    void collectSpeaker1();
    void collectSpeaker2();
    void placeSpeaker(runtime::Event* e);
    void switchTvOn();
    void showTvPuzzle();
    void onWheel(runtime::Event* e);
    void onSlider(runtime::Event* e);
    void breakGlass();
    void takePainting();

    // Both scales strictly between 0.99 and 1.01.
    static bool wavesMatch(double scaleX, double scaleY);
    bool tuned() const { return tuned_; }
    const FrameDrag& sliderDrag() const { return drag_; }
    const std::shared_ptr<RewardAnimation>& reward() const { return reward_; }

private:
    bool codeShown() const;
    void codeFound();
    void startTuning();
    void tune();
    void crackGlass();

    bool codeFound_ = false, tuned_ = false;
    FrameDrag drag_{*this};
    std::shared_ptr<RewardAnimation> reward_;
};

}  // namespace quorvel::rooms::room12
