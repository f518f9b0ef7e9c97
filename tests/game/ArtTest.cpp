#include <cstdlib>

#include "GameFixture.h"

// With every class of the game linked, each child of the art names a symbol or
// class that exists, and no symbol holds itself.
TEST(Art, EveryReferenceResolves) {
    fixture::loadFixtureArt();
    auto problems = runtime::Library::get().checkReferences();
    EXPECT_TRUE(problems.empty()) << [&] {
        std::string all;
        for (auto& p : problems) all += p + "\n";
        return all;
    }();
}

// Every room the game has is entered as a chapter choice does: its scene, its
// closeups and what they build in their constructors find their art.
TEST(Art, EveryRoomClassBuilds) {
    fixture::loadFixtureArt();
    auto& lib = runtime::Library::get();
    const std::string prefix = "quorvel.rooms.Room";
    int rooms = 0;
    for (auto& name : lib.classNames()) {
        if (name.rfind(prefix, 0) != 0) continue;
        int n = std::atoi(name.c_str() + prefix.size());
        SCOPED_TRACE(name);
        ASSERT_EQ(prefix + std::to_string(n), name) << "a scene is named after its room number";
        ++rooms;
        fixture::GameRun run;
        ASSERT_NO_THROW(run.enter(n));
        EXPECT_EQ(quorvel::Game::room->roomId, n);
        EXPECT_EQ(int(quorvel::Game::room->closeups.size()), quorvel::Game::room->numCloseups);
        for (auto& c : quorvel::Game::room->closeups) EXPECT_NE(c, nullptr);
        run.h().seconds(2);  // the entry zoom and the brief
    }
    EXPECT_GE(rooms, 3);
    EXPECT_TRUE(lib.hasClass("quorvel.Main"));
}
