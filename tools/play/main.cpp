/*
 * Runs the play library's command line on the game's bridge.
 */
#include "playgame/QuorvelBridge.h"
#include "playlib/CommandLine.h"

int main(int argc, char** argv) {
    auto bridge = makeGameBridge();
    return play::playMain(argc, argv, *bridge);
}
