#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/Headless.h"
#include "runtime/DisplayObject.h"
#include "runtime/Stage.h"

namespace rtest {

// Writes "<name>:<what>" lines, the order in which things happened.
struct Log {
    std::vector<std::string> lines;
    void operator()(const std::string& s) { lines.push_back(s); }
};

// A headless runtime of its own per test, without the game's art. The log
// outlives the runtime, whose stage still sends "removed" when it goes.
class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest() : h(opts()) {}
    static backend::HeadlessOptions opts() {
        backend::HeadlessOptions o;
        o.loadArt = false;
        return o;
    }
    runtime::Stage& stage() { return h.stage(); }

    Log log;
    backend::Headless h;
};

// A container with a filled rectangle of its own, placed at (x, y).
inline std::shared_ptr<runtime::Container> box(const std::string& name, double x, double y, double w, double h) {
    auto c = std::make_shared<runtime::Container>();
    c->setName(name);
    c->setPosition(x, y);
    c->graphics().beginFill(0x336699);
    c->graphics().drawRect(0, 0, w, h);
    c->graphics().endFill();
    return c;
}

}  // namespace rtest
