#include "playlib/CommandLine.h"

std::unique_ptr<play::GameBridge> makeGameBridge();

int main(int argc, char** argv) {
    auto bridge = makeGameBridge();
    return play::playMain(argc, argv, *bridge);
}
