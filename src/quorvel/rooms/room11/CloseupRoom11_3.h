#pragma once
#include <memory>

#include "runtime/MovieClip.h"

namespace quorvel::rooms::room11 {

// The junk pile: a crowbar and two empty buckets to take.
class CloseupRoom11_3 : public runtime::MovieClip {
public:
    CloseupRoom11_3();

    std::shared_ptr<runtime::MovieClip> crawbar, bucket_water, bucket_acid;

    void collectCrawbar(runtime::Event* e);
    void collectBucketWater(runtime::Event* e);
    void collectBucketAcid(runtime::Event* e);

private:
    // Hides the clip and lets its item fly in from where it lay; false when already taken.
    bool take(runtime::MovieClip& clip, const std::string& type);
};

}  // namespace quorvel::rooms::room11
