#pragma once
#include <memory>

#include "playlib/GameBridge.h"

// The runner's bridge to the game's own classes.
std::unique_ptr<play::GameBridge> makeGameBridge();
