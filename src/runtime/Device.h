#pragma once
#include <string>

namespace runtime {

// Facts about the device the game runs on.
struct Device {
    std::string osName = "Linux";  // the operating system's name
    int screenWidth = 1280;        // the main screen in pixels, at start-up
    int screenHeight = 720;
    bool keepAwake = false;        // the game asked to keep the screen on
};

}  // namespace runtime
