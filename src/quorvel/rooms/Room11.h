#pragma once
#include <memory>

#include "quorvel/Room.h"

namespace quorvel::rooms {

// Chapter 11, the nuclear wasteland: a car, an electrical panel with a caged
// life form, a hose socket with a bucket stand, a junk pile, a water tap and the exit.
class Room11 : public Room {
public:
    Room11();
    ~Room11() override;

    static Room11* _instance;

    std::shared_ptr<runtime::MovieClip> trunk_open, hose_on, bucket_acid, bucket_water, door_closed;

    void init() override;
    void itemClicked(runtime::Event* e) override;
    void goBack(runtime::Event* e = nullptr) override;
};

}  // namespace quorvel::rooms
