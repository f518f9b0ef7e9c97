/*
 * Plays the reward as two batches of tweens on the clip's children and the picture. play() resets
 * their look, starts the entrance and adds a frame listener that spins the star. The end of the
 * picture's tween leads to hideAnimation(), whose own picture tween leads to removeAnimation().
 * That last step hides the clip, stops the spin and runs onHidden.
 */
#include "quorvel/rooms/RewardAnimation.h"

#include "runtime/Tween.h"

namespace quorvel::rooms {

using runtime::Tween;

std::shared_ptr<RewardAnimation> RewardAnimation::play(runtime::MovieClip& clip, runtime::DisplayObject& picture,
                                                       double pictureScale, bool pictureToY0) {
    auto a = std::shared_ptr<RewardAnimation>(new RewardAnimation());
    a->clip_ = &clip;
    a->bg_ = clip.child("bg").get();
    a->star_ = clip.child("star").get();
    a->picture_ = &picture;
    a->toY0_ = pictureToY0;
    a->running_ = true;

    clip.setVisible(true);
    a->star_->setAlpha(0);
    a->bg_->setScale(0.01);
    picture.setScale(0.01);
    picture.setAlpha(0);
    // the animation lives as long as its clip: everything is owned by the clip
    const runtime::Object* owner = &clip;
    Tween::to(a->star_, 1.5, {{"alpha", 1}}, {.delay = 0.2, .owner = owner});
    Tween::to(a->bg_, 0.8, {{"scaleX", 1}, {"scaleY", 1}}, {.delay = 0.2, .ease = runtime::ease::backOut, .owner = owner});
    // Ends at 0.7 + 1 = 1.7 s, as the star's fade-in does (0.2 + 1.5), so the way out is scheduled
    // with all three in place.
    Tween::to(&picture, 1, {{"scaleX", pictureScale}, {"scaleY", pictureScale}, {"alpha", 1}},
              {.delay = 0.7, .ease = runtime::ease::backOut, .onComplete = [a] { a->hideAnimation(); }, .owner = owner});
    clip.addEventListener(runtime::Event::ENTER_FRAME, a.get(), &RewardAnimation::rotateStar);
    // the clip's listener holds only a raw pointer: keep the animation alive with the clip
    clip.addEventListener(runtime::Event::REMOVED_FROM_STAGE, [a](runtime::Event*) {}, &clip);
    return a;
}

void RewardAnimation::rotateStar(runtime::Event*) {
    if (star_) star_->setRotation(star_->rotation() + 0.6);
}

void RewardAnimation::hideAnimation() {
    const runtime::Object* owner = clip_;
    Tween::to(star_, 1.8, {{"alpha", 0}}, {.delay = 3, .owner = owner});
    runtime::Tween::Props out = {{"scaleX", 0.01}, {"scaleY", 0.01}, {"alpha", 0}};
    if (toY0_) out.push_back({"y", 0});
    // Ends 3.2 + 1 = 4.2 s after this call, or 5.9 s from the start, and so sets the length: the
    // star's fade, due to end at 4.8 s, is still running when the clip is hidden.
    Tween::to(picture_, 1, out, {.delay = 3.2, .ease = runtime::ease::backIn,
                                 .onComplete = [this] { removeAnimation(); }, .owner = owner});
    Tween::to(bg_, 1, {{"scaleX", 0.01}, {"scaleY", 0.01}}, {.delay = 3.3, .ease = runtime::ease::backIn, .owner = owner});
}

void RewardAnimation::removeAnimation() {
    running_ = false;
    if (clip_) {
        clip_->setVisible(false);
        clip_->removeEventListener(runtime::Event::ENTER_FRAME, this, &RewardAnimation::rotateStar);
    }
    // Comes last, so that fn finds running() false and the clip already hidden.
    if (auto fn = std::move(onHidden)) fn();
}

}  // namespace quorvel::rooms
