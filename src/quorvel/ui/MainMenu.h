#pragma once
#include <memory>
#include <string>

#include "runtime/Bitmap.h"
#include "runtime/MovieClip.h"

namespace quorvel::ui {

// The main menu: play, options, more games, and a tile that advertises one
// other game once the more-games list has named it.
class MainMenu : public runtime::MovieClip {
public:
    MainMenu();
    ~MainMenu() override;
    static MainMenu* _instance;

    std::shared_ptr<runtime::DisplayObject> playBtn, optionsBtn, moreBtn;
    std::shared_ptr<runtime::MovieClip> featuredGame;
    std::string gameUrl, imageUrl;

    // Fills the featured-game tile: the picture at `imageUrl` (a file in the
    // game's moreGames/ folder or an http(s) address); once it has loaded, a
    // press on the tile opens `gameUrl`.
    void showOutNow(const std::string& gameUrl, const std::string& imageUrl);

private:
    void onAdded(runtime::Event* e);
    void onPlayBtn(runtime::Event* e);
    void onOptionsBtn(runtime::Event* e);
    void onMoreBtn(runtime::Event* e);
    void onFeaturedGame(runtime::Event* e);
    void showPicture(const std::shared_ptr<runtime::BitmapData>& data);

    std::shared_ptr<runtime::Bitmap> picture_;
    int load_ = 0;  // the latest showOutNow; older answers are dropped
};

}  // namespace quorvel::ui
