#pragma once
#include <string>

#include "runtime/MovieClip.h"

namespace quorvel::ui {

class MainMenu : public runtime::MovieClip {
public:
    MainMenu();
    ~MainMenu() override;
    static MainMenu* _instance;
    std::string gameUrl, imageUrl;
    void showOutNow(const std::string& gameUrl, const std::string& imageUrl);
};

}  // namespace quorvel::ui
