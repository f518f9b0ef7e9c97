/*
 * Checks the display list by building small trees of containers and shapes, changing them and
 * reading back order, parents, transforms, bounds and change stamps. The plain tests need no
 * runtime, since a tree works without being attached to a stage. The StageEvents tests attach
 * trees to the fixture's stage, where listeners write "+name" on arrival and "-name" on leaving
 * into the shared log. That log is the only record of event order, so those tests clear it between
 * steps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Fixture.h"
#include "runtime/DisplayObject.h"
#include "runtime/Stage.h"

using namespace runtime;
using rtest::box;

namespace {

// Reduces the child list to names in index order, so a single comparison checks both which
// children are held and how they are stacked.
std::vector<std::string> names(const Container& c) {
    std::vector<std::string> v;
    for (auto& k : c.children()) v.push_back(k->name());
    return v;
}

std::shared_ptr<Container> named(const std::string& n) {
    auto c = std::make_shared<Container>();
    c->setName(n);
    return c;
}

}  // namespace

TEST(DisplayTree, ChildOrderAddAtReAddAndRemove) {
    auto p = named("p");
    auto a = named("a"), b = named("b"), c = named("c");
    p->addChild(a);
    p->addChild(b);
    p->addChildAt(c, 0);
    EXPECT_EQ(names(*p), (std::vector<std::string>{"c", "a", "b"}));
    p->addChild(c);  // re-adding brings it to the top
    EXPECT_EQ(names(*p), (std::vector<std::string>{"a", "b", "c"}));
    // c is already held at index 2, so this moves it instead of adding a second entry: {a, b, c}
    // becomes {a, c, b}.
    p->addChildAt(c, 1);
    EXPECT_EQ(names(*p), (std::vector<std::string>{"a", "c", "b"}));
    a->bringToFront();
    EXPECT_EQ(names(*p), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(p->getChildIndex(b.get()), 1);
    auto removed = p->removeChild(b.get());
    EXPECT_EQ(removed, b);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(names(*p), (std::vector<std::string>{"c", "a"}));
    // Asking a parent to remove something it doesn't hold is an error, while an object asked to
    // leave a parent it doesn't have stays quiet. The two index lookups below differ in the same
    // way: getChildAt throws beyond the end, childAt returns null.
    EXPECT_THROW(p->removeChild(b.get()), DisplayError);
    b->removeFromParent();  // no parent: nothing happens
    EXPECT_THROW(p->getChildAt(5), DisplayError);
    EXPECT_EQ(p->childAt(5), nullptr);
}

TEST(DisplayTree, AddingReparentsFromWhateverHoldsIt) {
    auto a = named("a"), b = named("b");
    auto c = std::make_shared<Shape>();
    a->addChild(c);
    // No removal from a comes first: addChild itself must take the shape out of its old parent, or
    // it would be listed in two containers at once.
    b->addChild(c);
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_EQ(c->parent(), b.get());
    c->removeFromParent();
    EXPECT_EQ(b->numChildren(), 0);
}

TEST(DisplayTree, ContainsNamesAndPaths) {
    auto root = named("root");
    auto panel = named("panel_closeup");
    auto cage = named("cage_closeup");
    root->addChild(panel);
    panel->addChild(cage);
    // An object counts as containing itself, and the search goes down through any depth but never
    // up.
    EXPECT_TRUE(root->contains(root.get()));
    EXPECT_TRUE(root->contains(cage.get()));
    EXPECT_FALSE(panel->contains(root.get()));
    EXPECT_EQ(root->getChildByName("panel_closeup"), panel.get());
    EXPECT_EQ(root->getChildByName("cage_closeup"), nullptr);  // not a direct child
    // A dotted path descends one level per name, where getChildByName looks at direct children
    // only. findChild and child walk the same path and differ on a miss: the first returns null,
    // the second throws. The typed form also throws when the object exists but is of another
    // class.
    EXPECT_EQ(root->child("panel_closeup.cage_closeup"), cage);
    EXPECT_EQ(root->findChild("panel_closeup.nothing"), nullptr);
    EXPECT_THROW(root->child("panel_closeup.nothing"), DisplayError);
    EXPECT_THROW(root->child<Shape>("panel_closeup"), DisplayError);  // wrong kind
    // root holds panel, which holds cage, so this would close a loop and any walk over the tree
    // would never end.
    EXPECT_THROW(cage->addChild(root), DisplayError);                   // would hold itself
    EXPECT_THROW(root->addChild(root), DisplayError);
}

TEST(DisplayTree, RotationReadsBackInMinus180To180) {
    struct Case {
        // Whole turns are taken off until the angle fits: 190 - 360 = -170, and 725 - 720 = 5.
        // Both ends of the range are kept with their sign, so 540 reads 180 but -540 reads -180.
        double set, read;
    } cases[] = {{0, 0},       {45, 45},     {180, 180},   {-180, -180}, {190, -170}, {-190, 170},
                 {360, 0},     {540, 180},   {-540, -180}, {270, -90},   {-270, 90},  {725, 5},
                 {179.5, 179.5}};
    for (auto& c : cases) {
        Shape s;
        s.setRotation(c.set);
        // Compared exactly, not with a tolerance: folding the angle must not go through a
        // conversion that leaves rounding noise.
        EXPECT_EQ(s.rotation(), c.read) << "set " << c.set;
    }
    // a dial turned by steps lands on exact values
    Shape dial;
    // The dial passes 45, 90, 135 and 180; the fifth step sets 225, which reads back as 225 - 360
    // = -135.
    for (int i = 0; i < 5; ++i) dial.setRotation(dial.rotation() + 45);
    EXPECT_EQ(dial.rotation(), -135);
}

TEST(DisplayTree, AlphaKeepsNegativeValuesAndPropertiesByName) {
    Shape s;
    // Alpha is stored as given, not clamped to 0 at the lower end.
    s.setAlpha(-0.5);
    EXPECT_EQ(s.alpha(), -0.5);
    EXPECT_TRUE(s.setNumber("x", 12));
    // Setting by name follows the same rules as the setter, so 200 is folded to 200 - 360 = -160.
    // An unknown name is reported by the false result when writing, but reads as a plain 0.
    EXPECT_TRUE(s.setNumber("rotation", 200));
    EXPECT_EQ(s.x(), 12);
    EXPECT_EQ(s.number("rotation"), -160);
    EXPECT_FALSE(s.setNumber("nothing", 1));
    EXPECT_EQ(s.number("nothing"), 0);
}

TEST(DisplayTree, CoordinatesBetweenObjectsThroughFullTransforms) {
    auto stage = std::make_shared<Stage>();
    auto outer = named("outer");
    outer->setPosition(100, 50);
    outer->setScale(2);
    auto inner = named("inner");
    inner->setPosition(10, 0);
    inner->setRotation(90);
    stage->addChild(outer);
    outer->addChild(inner);
    auto other = named("other");
    other->setPosition(-20, 30);
    other->setScaleX(0.5);
    stage->addChild(other);

    // inner's (5, 0) lies 5 units down in outer (rotated 90), then doubled
    Point g = inner->localToGlobal({5, 0});
    // Traced: (5, 0) turned by 90 degrees is (0, 5), moved by inner's position it is (10, 5),
    // doubled (20, 10), and moved by outer's position (120, 60). The tolerance is needed because
    // the cosine of 90 degrees isn't exactly 0 in floating point.
    EXPECT_NEAR(g.x, 120, 1e-9);
    EXPECT_NEAR(g.y, 60, 1e-9);
    Point back = inner->globalToLocal(g);
    EXPECT_NEAR(back.x, 5, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
    Point o = inner->localTo(other.get(), {5, 0});
    // Goes up to the stage and down into other, undoing its position first and its scale second: x
    // is (120 + 20) / 0.5 = 280, while y is unscaled and gives 30.
    EXPECT_NEAR(o.x, (120 + 20) / 0.5, 1e-9);
    EXPECT_NEAR(o.y, 60 - 30, 1e-9);
    // A null target stands for the stage's own coordinates, so the x is the same as from
    // localToGlobal.
    Point s = inner->localTo(nullptr, {5, 0});
    EXPECT_NEAR(s.x, 120, 1e-9);
}

TEST(DisplayTree, BoundsWidthAndHeight) {
    auto p = named("p");
    p->setPosition(100, 100);
    auto a = box("a", 10, 20, 30, 40);
    auto b = box("b", -5, 0, 10, 10);
    b->setScale(2);
    p->addChild(a);
    p->addChild(b);
    auto empty = named("empty");  // draws nothing: adds nothing to the bounds
    empty->setPosition(500, 500);
    p->addChild(empty);

    // In p's own space a spans 10 to 40 across and 20 to 60 down, and the doubled b spans -5 to 15
    // and 0 to 20. Their union starts at (-5, 0) and measures 45 by 60. Had the empty container
    // counted, its position at 500 would have stretched it.
    Rect own = p->getBounds(p.get());
    EXPECT_EQ(own, (Rect{-5, 0, 45, 60}));
    // With no target the box is given in the parent's space, so p's position shifts the corner to
    // (95, 100) and leaves the size alone.
    Rect inParent = p->getBounds(nullptr);
    EXPECT_EQ(inParent, (Rect{95, 100, 45, 60}));
    EXPECT_EQ(p->width(), 45);
    EXPECT_EQ(p->height(), 60);

    a->setRotation(90);  // a 30 x 40 box turned about its corner: 40 wide, 30 high
    EXPECT_NEAR(a->width(), 40, 1e-9);
    EXPECT_NEAR(a->height(), 30, 1e-9);

    auto c = box("c", 0, 0, 50, 20);
    // Setting the width works through the scale: 100 over the unscaled 50 gives a scaleX of 2.
    c->setWidth(100);
    EXPECT_EQ(c->scaleX(), 2);
    EXPECT_EQ(c->width(), 100);
    c->setScaleX(-1);  // mirrored: the width stays positive
    EXPECT_EQ(c->width(), 50);
}

TEST(DisplayTree, NegativeBoxesRunLeftAndUp) {
    Shape s;
    s.graphics().beginFill(0xff0000);
    s.graphics().drawRect(10, 238, 20, -55);
    // A negative height is normalized: from 238 up by 55 makes the top edge 183. Hence y = 200 is
    // inside and y = 240 just below the box.
    EXPECT_EQ(s.getBounds(&s), (Rect{10, 183, 20, 55}));
    EXPECT_TRUE(s.hitOwn(15, 200));
    EXPECT_FALSE(s.hitOwn(15, 240));
}

TEST(DisplayTree, ChangeStampsReachTheAncestors) {
    auto p = named("p");
    auto c = std::make_shared<Shape>();
    p->addChild(c);
    // Read after addChild, so that only the move below can account for a difference. A child's
    // change raises the subtree stamp of its ancestors but not their own stamp, which tells a
    // change inside a container from a change of the container itself.
    uint64_t before = p->subtreeStamp(), own = p->changeStamp();
    c->setX(3);
    EXPECT_GT(p->subtreeStamp(), before);
    EXPECT_EQ(p->changeStamp(), own);
    uint64_t now = c->changeStamp();
    c->setX(3);  // no change, no stamp
    EXPECT_EQ(c->changeStamp(), now);
}

// ---------------------------------------------------------------- stage events

class StageEvents : public rtest::RuntimeTest {
protected:
    void watch(DisplayObject& o) {
        // The reference to the object stays valid because the listener is stored on that same
        // object.
        o.addEventListener(Event::ADDED_TO_STAGE, [this, &o](Event*) { log("+" + o.name()); });
        o.addEventListener(Event::REMOVED_FROM_STAGE, [this, &o](Event*) { log("-" + o.name()); });
    }
};

TEST_F(StageEvents, WholeSubtreeParentsFirstInsideTheCall) {
    auto a = named("a"), b = named("b"), c = named("c"), d = named("d");
    a->addChild(b);
    b->addChild(c);
    a->addChild(d);
    for (auto* o : {a.get(), b.get(), c.get(), d.get()}) watch(*o);

    stage().addChild(a);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"+a", "+b", "+c", "+d"}));
    log.lines.clear();
    auto other = named("other");
    stage().addChild(other);
    // b takes c along, so a is left holding only d. That is why the removal of a below announces
    // just a and d.
    other->addChild(b);  // moved within the stage: no events
    EXPECT_TRUE(log.lines.empty());
    a->removeFromParent();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"-a", "-d"}));
    log.lines.clear();
    auto offStage = named("off");
    // The new parent isn't on the stage, so this counts as leaving although removeFromParent is
    // never called. c hears it too, after its parent.
    offStage->addChild(b);  // leaves the stage by a re-parent
    EXPECT_EQ(log.lines, (std::vector<std::string>{"-b", "-c"}));
    log.lines.clear();
    a->addChild(named("x"));  // off stage: nothing
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(StageEvents, ListenerThatMovesTheObjectAgainLeavesEveryoneConsistent) {
    auto a = named("a"), b = named("b");
    a->addChild(b);
    watch(*a);
    watch(*b);
    // a removes itself as soon as it arrives: b never arrives, nobody leaves twice
    size_t id = a->addEventListener(Event::ADDED_TO_STAGE, [&](Event*) { a->removeFromParent(); });
    stage().addChild(a);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"+a", "-a"}));
    EXPECT_FALSE(b->onStage());
    a->removeEventListener(Event::ADDED_TO_STAGE, id);
    log.lines.clear();

    // a comes straight back while leaving: b, still on the stage, hears nothing
    stage().addChild(a);
    log.lines.clear();
    // "-a" is logged first, then the listener puts a back and "+a" follows, all inside
    // removeFromParent. When the walk gets to b it is on the stage again, so b has nothing to
    // report.
    size_t back = a->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event*) { stage().addChild(a); });
    a->removeFromParent();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"-a", "+a"}));
    EXPECT_TRUE(b->onStage());
    // The listener refers to the local a, and the stage still sends its removal events after this
    // test body has ended, so it must be gone by then.
    a->removeEventListener(Event::REMOVED_FROM_STAGE, back);
}

TEST_F(StageEvents, ChildAddedByAListenerHearsItOnce) {
    auto a = named("a");
    auto late = named("late");
    watch(*a);
    watch(*late);
    // late could be announced twice: by its own addChild, since a is already on the stage, and by
    // the walk over a's children that is still under way.
    a->addEventListener(Event::ADDED_TO_STAGE, [&](Event*) { a->addChild(late); });
    stage().addChild(a);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"+a", "+late"}));
}
