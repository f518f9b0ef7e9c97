#pragma once
#include <map>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "runtime/Sound.h"

namespace quorvel {

// Every sound of the game by library name, with the effects and music levels.
class FXSounds {
public:
    struct Entry {
        double v = 1;                       // base level: 1, or 0.6 for the music
        runtime::SoundHandle channel = 0;   // the latest play
        // Earlier plays still sounding; a pause must silence them too.
        std::vector<runtime::SoundHandle> older;
    };

    static std::map<std::string, Entry> $sounds;
    static double effectsLevel;
    static double musicLevel;
    static bool inited;

    static void init();
    static bool addSound(const std::string& name, double baseLevel = 1);
    static void doPlay(const std::string& soundName, double s = 0, int r = 0, double l = 1, bool melo = false);
    static void delayedPlay(double delay, const std::string& soundName, double s = 0, int r = 0, double l = 1,
                            bool melo = false);
    static void doStop(const std::string& soundName);
    static void setVol(const std::string& soundName, double v);
    static void setMasterVolume(double level = 1);

    // Plays and delayed plays are tied to the scope current when they start; a
    // dropped room stops its loops and its pending plays with this.
    static void setScope(const runtime::Object* owner);
    static void stopScope(const runtime::Object* owner);

    // Back to the state before init (a new run in tests).
    static void reset();

private:
    struct Scoped {
        runtime::SoundHandle handle;
        const runtime::Object* owner;
        bool loops;
    };
    // the scope in force, or nullptr once it has died (a scene that failed half built)
    static const runtime::Object* scope();
    static std::vector<Scoped> scoped_;
    static const runtime::Object* scope_;
    static runtime::WeakToken scopeToken_;
};

}  // namespace quorvel
