#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room11;
}

namespace quorvel::rooms::room11 {

// The junk pile: a crowbar and two empty buckets to take.
class CloseupRoom11_3 : public Closeup<CloseupRoom11_3, Room11> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room11::CloseupRoom11_3";
    CloseupRoom11_3();

    Clip crawbar{this, "crawbar"}, bucket_water{this, "bucket_water"}, bucket_acid{this, "bucket_acid"};

    void collectCrawbar() { pickUp(*crawbar, "Room8Crawbar"); }
    void collectBucketWater();
    void collectBucketAcid() { pickUp(*bucket_acid, "Room8BcktEmpety2"); }
};

}  // namespace quorvel::rooms::room11
