#pragma once
#include "quorvel/rooms/LibraryClass.h"
#include "quorvel/rooms/View.h"

namespace quorvel::rooms {

// A closeup view, created by the room's scene by its library name:
//
//     class CloseupRoom7_2 : public Closeup<CloseupRoom7_2, Room7> {
//     public:
//         static constexpr const char* libraryName = "quorvel.rooms.room7::CloseupRoom7_2";
//         CloseupRoom7_2();
//         Clip lever{this, "lever"};
//     };
template <class Self, class SceneT>
class Closeup : public View<Self, SceneT> {
protected:
    Closeup() { (void)LibraryClass<Self>::registered; }
};

}  // namespace quorvel::rooms
