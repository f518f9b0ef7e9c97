/*
 * Fixes the hose, puts the empty bucket on its stand, fills it and hands out the full one.
 * Bucket_btn passes through showBucket, fillBucket and collectBucket in turn, so one press does
 * one step, and hoseFixed_ holds back the first of them.
 */
#include "quorvel/rooms/room11/CloseupRoom11_2.h"

#include <utility>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room11.h"

namespace quorvel::rooms::room11 {

using ui::Inventory;

CloseupRoom11_2::CloseupRoom11_2() {
    hose->setVisible(false);
    bucket_empty->setVisible(false);
    bucket_full->setVisible(false);
    onPress(Hose_btn, &CloseupRoom11_2::showHose);
    onPress(Bucket_btn, &CloseupRoom11_2::showBucket);
}

void CloseupRoom11_2::showHose() {
    if (hoseFixed_ || !Inventory::isSelected("Room8Hose")) return;
    hoseFixed_ = true;
    offPress(Hose_btn, &CloseupRoom11_2::showHose);
    hose->setVisible(true);
    scene().hose_on->setVisible(true);
    FXSounds::doPlay("Film");
    Inventory::removeType("Room8Hose");
}

void CloseupRoom11_2::showBucket() {
    // the stand is useless until the hose reaches it
    if (!hoseFixed_ || !Inventory::isSelected("Room8BcktEmpety2")) return;
    bucket_empty->setVisible(true);
    scene().bucket_acid->setVisible(true);
    FXSounds::doPlay("Insert");
    Inventory::removeType("Room8BcktEmpety2");
    offPress(Bucket_btn, &CloseupRoom11_2::showBucket);
    onPress(Bucket_btn, &CloseupRoom11_2::fillBucket);
}

// Needs no selected item. The empty bucket stays visible along with the full one until
// collectBucket.
void CloseupRoom11_2::fillBucket() {
    bucket_full->setVisible(true);
    FXSounds::doPlay("Water");
    offPress(Bucket_btn, &CloseupRoom11_2::fillBucket);
    onPress(Bucket_btn, &CloseupRoom11_2::collectBucket);
}

void CloseupRoom11_2::collectBucket() {
    // When pickUp returns false the handler stays on, so a later press can try again.
    if (!pickUp(*bucket_full, "Room8BcktGreen", 512, 440, {bucket_empty.get(), scene().bucket_acid.get()})) return;
    offPress(Bucket_btn, &CloseupRoom11_2::collectBucket);
}

}  // namespace quorvel::rooms::room11
