#pragma once
#include <memory>

#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class RewardAnimation;
class Room7;
}  // namespace quorvel::rooms

namespace quorvel::rooms::room7 {

// The backup generator's smoking pipes, where a pipe and two brackets make the
// power fail, and the power unit whose cover then opens on the energy source.
class CloseupRoom7_4 : public Closeup<CloseupRoom7_4, Room7> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room7::CloseupRoom7_4";
    CloseupRoom7_4();

    // `pipe_on` here and in the scene is the pipe fitted to the smoking ones
    Clip stone{this, "stone"}, cover_on{this, "cover_on"}, blue_power{this, "blue_power"},
        red_power{this, "red_power"}, smoke{this, "smoke"}, pipe_on{this, "pipe_on"}, bracket1{this, "bracket1"},
        bracket2{this, "bracket2"};
    Spot btn_pipes{this, "btn_pipes"}, btn_power{this, "btn_power"};
    // above both inner views: the hand-over happens in the power view
    Clip animation{this, "animation"}, room7Target{this, "animation.room7Target"};

    Clip pipes_closeup{this, "pipes_closeup"};
    Clip pipes_pipe_on{this, "pipes_closeup.pipe_on"}, pipes_bracket1{this, "pipes_closeup.bracket1"},
        pipes_bracket2{this, "pipes_closeup.bracket2"}, pipes_smoke{this, "pipes_closeup.smoke"};
    Spot btn_onsmoke{this, "pipes_closeup.btn_onsmoke"};

    Clip power_closeup{this, "power_closeup"};
    Clip object_totake{this, "power_closeup.object_totake"}, cover{this, "power_closeup.cover"},
        power_blue_power{this, "power_closeup.blue_power"}, power_red_power{this, "power_closeup.red_power"};

    void onPipesBtnClick();
    void onPowerBtnClick();
    void onSmokeClick();
    void onCoverClick();
    void onObjectClick();

    const std::shared_ptr<RewardAnimation>& reward() const { return reward_; }

private:
    void fitPipe();
    void fitBracket();
    void powerOff();

    std::shared_ptr<RewardAnimation> reward_;
};

}  // namespace quorvel::rooms::room7
