#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "playlib/GameBridge.h"
#include "playlib/Script.h"
#include "runtime/DisplayObject.h"
#include "runtime/Stage.h"

namespace play {

// Finds objects by script path and names objects by the path a script would use.
class Tree {
public:
    Tree(GameBridge& bridge, runtime::Stage& stage) : bridge_(bridge), stage_(stage) {}

    struct Found {
        runtime::DisplayObject* object = nullptr;
        std::string why;  // what was missing, when nothing was found
    };
    Found resolve(const Path& path) const;
    // The path from the innermost known root that holds `o` (from @stage when none does).
    std::string pathOf(const runtime::DisplayObject* o) const;

private:
    runtime::DisplayObject* rootObject(const std::string& root) const;

    GameBridge& bridge_;
    runtime::Stage& stage_;
};

// On the stage with it and every parent visible (alpha does not count: the runtime still hits it).
bool isShown(const runtime::DisplayObject& o);
// The object itself or the first parent whose flag hides it; nullptr when none does.
const runtime::DisplayObject* hiddenBy(const runtime::DisplayObject& o);

// Bounds in stage units of what the object and its visible children draw.
runtime::Rect drawnBounds(const runtime::DisplayObject& o);
// Stage points worth trying for a tap on `o`, best first: the middle of its
// drawing, the middles of its drawn parts (topmost first), then ever finer grids.
// Only points inside `area` (what the screen shows).
std::vector<runtime::Point> tapCandidates(const runtime::DisplayObject& o, const runtime::Rect& area);

// One line per object, indented by depth: name or #index, kind, (symbol),
// visible/hidden, frame k/n for clips, the text of text fields.
void dumpTree(std::ostream& out, const runtime::DisplayObject& o, const std::string& label, int depth = 0);

}  // namespace play
