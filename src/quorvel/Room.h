#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/Bitmap.h"
#include "runtime/Event.h"
#include "runtime/MovieClip.h"
#include "runtime/Tween.h"

namespace quorvel {

// Base of the twenty room scenes. A scene's constructor sets roomId,
// numCloseups and clickables and calls init(); this class builds the closeups
// by class name, wires the hot spots, opens closeups with a back button, plays
// the entry zoom and runs the solved-room sequence.
class Room : public runtime::MovieClip {
public:
    // Builds the scene's art from the library symbol of that name.
    explicit Room(const std::string& symbol);
    ~Room() override;

    static Room* currentInstance;

    std::vector<std::shared_ptr<runtime::DisplayObject>> closeups;
    std::vector<std::shared_ptr<runtime::DisplayObject>> clickables;
    int roomId = 0;
    int numCloseups = 0;
    int currentCloseup = 0;
    bool touchAvailable = true;
    bool interactionAvailable = false;
    std::string roomState = "play";
    std::shared_ptr<runtime::DisplayObject> backBtn;
    double zoom = 0;
    int bdShotWidth = 1200, bdShotHeight = 750;

    virtual void init();
    void showText();
    virtual void itemClicked(runtime::Event* e);
    void openCloseup(int i);
    void switchToCloseup(int i, bool closeFirst = true);
    void showMe();
    void roomReady(bool closeFirst = true);
    void zoomDone(runtime::Event* e = nullptr);
    void zoomDone2(runtime::Event* e = nullptr);
    void doZoom(runtime::Event* e = nullptr);
    void addBackButton();
    void removeBackButton();
    virtual void goBack(runtime::Event* e = nullptr);
    void removeCloseups();
    void deactivateMe();
    void activateMe();

    // Closeup k (from 1) as its own class; throws when it is of another.
    template <class T>
    T& closeup(int k) const {
        auto* c = k >= 1 && k <= int(closeups.size()) ? dynamic_cast<T*>(closeups[k - 1].get()) : nullptr;
        if (!c) throw runtime::DisplayError("room " + std::to_string(roomId) + ": no such closeup " + std::to_string(k));
        return *c;
    }

    // The room exit: roomReady(false), then the inventory freeze ends unless the
    // room leaves that to the next room. Once only; false when the room is over.
    bool exitRoom(bool unfreezeInventory = true);

    // The solved-room snapshot while one is shown.
    const std::shared_ptr<runtime::Bitmap>& snapshot() const { return snapshot_; }

protected:
    // The named children `closeup_btn_1` .. `closeup_btn_<count>`.
    void clickablesFromButtons(int count);

private:
    void onBackPressed(runtime::Event* e);
    std::shared_ptr<runtime::Bitmap> snapshot_;
    std::shared_ptr<runtime::BitmapData> shot_;
    runtime::TweenPtr zoomTween_;
};

}  // namespace quorvel
