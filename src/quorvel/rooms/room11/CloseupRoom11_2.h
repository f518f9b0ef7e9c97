#pragma once
#include <memory>

#include "runtime/MovieClip.h"

namespace quorvel::rooms::room11 {

// The hose socket and the bucket stand where the acid bucket is filled.
class CloseupRoom11_2 : public runtime::MovieClip {
public:
    CloseupRoom11_2();

    std::shared_ptr<runtime::DisplayObject> Hose_btn, Bucket_btn;
    std::shared_ptr<runtime::MovieClip> hose, bucket_empty, bucket_full;

    void showHose(runtime::Event* e);
    void showBucket(runtime::Event* e);
    void fillBucket(runtime::Event* e);
    void collectBucket(runtime::Event* e);

private:
    bool hoseFixed_ = false, bucketTaken_ = false;
};

}  // namespace quorvel::rooms::room11
