#include "quorvel/rooms/room11/CloseupRoom11_3.h"

#include "quorvel/rooms/Room11.h"
#include "quorvel/ui/Inventory.h"
#include "runtime/Library.h"

namespace quorvel::rooms::room11 {

RUNTIME_REGISTER_CLASS("quorvel.rooms.room11::CloseupRoom11_3", CloseupRoom11_3);

using runtime::Event;
using runtime::MouseEvent;

CloseupRoom11_3::CloseupRoom11_3() : runtime::MovieClip("quorvel.rooms.room11::CloseupRoom11_3") {
    crawbar = child<runtime::MovieClip>("crawbar");
    bucket_water = child<runtime::MovieClip>("bucket_water");
    bucket_acid = child<runtime::MovieClip>("bucket_acid");
    crawbar->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_3::collectCrawbar);
    bucket_water->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_3::collectBucketWater);
    bucket_acid->addEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_3::collectBucketAcid);
}

bool CloseupRoom11_3::take(runtime::MovieClip& clip, const std::string& type) {
    if (!clip.visible()) return false;
    clip.setVisible(false);
    ui::Inventory::addItem(type, int(clip.x()), int(clip.y()));
    return true;
}

void CloseupRoom11_3::collectCrawbar(Event*) {
    if (take(*crawbar, "Room8Crawbar"))
        crawbar->removeEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_3::collectCrawbar);
}

void CloseupRoom11_3::collectBucketWater(Event*) {
    if (!take(*bucket_water, "Room8BcktEmpety")) return;
    bucket_water->removeEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_3::collectBucketWater);
    if (Room11::_instance) Room11::_instance->bucket_water->setVisible(false);
}

void CloseupRoom11_3::collectBucketAcid(Event*) {
    if (take(*bucket_acid, "Room8BcktEmpety2"))
        bucket_acid->removeEventListener(MouseEvent::MOUSE_DOWN, this, &CloseupRoom11_3::collectBucketAcid);
}

}  // namespace quorvel::rooms::room11
