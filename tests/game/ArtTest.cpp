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

// Every class the game creates by name has its art.
TEST(Art, EveryRoomClassBuilds) {
    fixture::loadFixtureArt();
    auto& lib = runtime::Library::get();
    for (int n : {1, 11, 20}) {
        SCOPED_TRACE(n);
        fixture::GameRun run;
        run.enter(n);
        EXPECT_EQ(quorvel::Game::room->roomId, n);
        for (auto& c : quorvel::Game::room->closeups) EXPECT_NE(c, nullptr);
    }
    EXPECT_TRUE(lib.hasClass("quorvel.Main"));
}
