#pragma once
#include <memory>
#include <string>
#include <vector>

#include "playlib/GameBridge.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"

// A small stand-in for the game: a menu, a room with hot spots, a digit wheel,
// a step dial, a slider, a closeup with a back button, and an inventory.
//
//  main
//    menu      playBtn (click: menu hidden, game shown), store (text: "amazon"/"google")
//    options   hidden
//    game      hidden until Play; room, inventory
//    backBtn   while a closeup is open
//  room: door (2 frames, press: frame 2 + "Door"), safe under curtain (covered),
//        lamp with sticker over its middle (presses counted), wheel.n (digit, press: next),
//        dial (press: +90 degrees), slider (drag along x 500..700), key (press: item
//        "FixKey"), gem (press: item "FixGem"), link (click: opens a URL), saveBtn (click:
//        chapter + 1, saved), bumpBtn (click: chapter + 1, not saved), closeup_btn_1,
//        ghost (hidden), faraway (off the screen), twin twice
//  closeups1: note (text), wheel2.n
class FixtureGame : public play::GameBridge {
public:
    FixtureGame();
    ~FixtureGame() override;

    void start(backend::Headless& headless) override;
    runtime::DisplayObject* root(const std::string& name) override;
    std::vector<std::string> itemTypes() override;
    runtime::DisplayObject* itemView(const std::string& type) override;
    std::string selectedType() override;
    int currentRoom() override;
    int chaptersCompleted() override;
    std::string saveKey() override { return "fixture.save"; }
    void setAmazon(bool on) override { amazon = on; }

    bool amazon = false;
    bool failStart = false;  // start throws, as a game with a missing class would
    int starts = 0;

private:
    struct Scene;
    std::unique_ptr<Scene> scene_;
};
