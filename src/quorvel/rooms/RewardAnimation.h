#pragma once
#include <functional>
#include <memory>

#include "runtime/MovieClip.h"

namespace quorvel::rooms {

// The star burst that shows a room's target object: a clip with children `bg`,
// `star` and the object's picture. Runs 5.9 s, then hides the clip.
class RewardAnimation : public runtime::Object {
public:
    // pictureScale: 1 in rooms 1 to 4, 0.8 from room 5 on; pictureToY0: rooms 1 to 3
    // also move the picture to y 0 on its way out.
    static std::shared_ptr<RewardAnimation> play(runtime::MovieClip& clip, runtime::DisplayObject& picture,
                                                 double pictureScale, bool pictureToY0 = false);
    // Rooms 1 to 4 grow the picture to scale 1, the others to 0.8; rooms 1 to 3
    // also move it to y 0 on its way out.
    static std::shared_ptr<RewardAnimation> forRoom(int roomId, runtime::MovieClip& clip, runtime::DisplayObject& picture) {
        return play(clip, picture, roomId <= 4 ? 1 : 0.8, roomId <= 3);
    }
    bool running() const { return running_; }
    // Runs once the clip has been hidden at the end.
    std::function<void()> onHidden;

private:
    void rotateStar(runtime::Event* e);
    void hideAnimation();
    void removeAnimation();

    runtime::MovieClip* clip_ = nullptr;
    runtime::DisplayObject* bg_ = nullptr;
    runtime::DisplayObject* star_ = nullptr;
    runtime::DisplayObject* picture_ = nullptr;
    bool toY0_ = false;
    bool running_ = false;
};

}  // namespace quorvel::rooms
