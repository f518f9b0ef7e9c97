/*
 * Binds three items to their pick-up handlers; the water bucket is passed to pickUp together with
 * its copy on the scene.
 */
#include "quorvel/rooms/room11/CloseupRoom11_3.h"

#include "quorvel/rooms/Room11.h"

namespace quorvel::rooms::room11 {

CloseupRoom11_3::CloseupRoom11_3() {
    onPress(crawbar, &CloseupRoom11_3::collectCrawbar);
    onPress(bucket_water, &CloseupRoom11_3::collectBucketWater);
    onPress(bucket_acid, &CloseupRoom11_3::collectBucketAcid);
}

// Reaching scene().bucket_water needs the complete Room11 type, which the header only declares.
void CloseupRoom11_3::collectBucketWater() { pickUp(*bucket_water, "Room8BcktEmpety", {scene().bucket_water.get()}); }

}  // namespace quorvel::rooms::room11
