#!/bin/sh
# The game and the platform layer never include SDL: only the back ends may.
# Prints every such include and fails when there is one.
top="$1"
hits=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL[^/]*\.h|SDL2/)' "$top/src/quorvel" "$top/src/runtime")
[ -z "$hits" ] && exit 0
echo "$hits"
exit 1
