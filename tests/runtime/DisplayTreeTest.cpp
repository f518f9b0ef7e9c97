#include <gtest/gtest.h>

#include "runtime/DisplayObject.h"
#include "runtime/Stage.h"

using namespace runtime;

TEST(DisplayTree, AddReparentRemove) {
    auto a = std::make_shared<Container>();
    auto b = std::make_shared<Container>();
    auto c = std::make_shared<Shape>();
    a->addChild(c);
    EXPECT_EQ(c->parent(), a.get());
    b->addChild(c);
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_EQ(c->parent(), b.get());
}
