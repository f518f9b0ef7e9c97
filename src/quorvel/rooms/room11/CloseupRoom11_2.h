#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room11;
}

namespace quorvel::rooms::room11 {

// The hose socket and the bucket stand where the acid bucket is filled.
class CloseupRoom11_2 : public Closeup<CloseupRoom11_2, Room11> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room11::CloseupRoom11_2";
    CloseupRoom11_2();

    Spot Hose_btn{this, "Hose_btn"}, Bucket_btn{this, "Bucket_btn"};
    Clip hose{this, "hose"}, bucket_empty{this, "bucket_empty"}, bucket_full{this, "bucket_full"};

    void showHose();
    void showBucket();
    void fillBucket();
    void collectBucket();

private:
    bool hoseFixed_ = false;
};

}  // namespace quorvel::rooms::room11
