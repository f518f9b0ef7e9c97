/*
 * Plays library sounds by name through the runtime's mixer and keeps the handles needed to change
 * or stop them later. doPlay() records a play in the name's Entry, which the volume calls use,
 * and, while a scope is alive, also in scoped_, which stopScope() uses. All of it is static state,
 * so reset() has to put every field back.
 */
#include "quorvel/FXSounds.h"

#include <algorithm>

#include "runtime/Library.h"
#include "runtime/Runtime.h"
#include "runtime/Trace.h"
#include "runtime/Tween.h"

namespace quorvel {

std::map<std::string, FXSounds::Entry> FXSounds::$sounds;
double FXSounds::effectsLevel = 1;
double FXSounds::musicLevel = 1;
bool FXSounds::inited = false;
std::vector<FXSounds::Scoped> FXSounds::scoped_;
const runtime::Object* FXSounds::scope_ = nullptr;
runtime::WeakToken FXSounds::scopeToken_;

namespace {
runtime::SoundService& mixer() { return runtime::Runtime::get().sound(); }
}

// Clears the books; sounds already playing in the mixer are not stopped.
void FXSounds::reset() {
    $sounds.clear();
    effectsLevel = 1;
    musicLevel = 1;
    inited = false;
    scoped_.clear();
    scope_ = nullptr;
    scopeToken_.reset();
}

void FXSounds::init() {
    $sounds.clear();
    addSound("Melo", 0.6);
    inited = true;
    doPlay("Melo", 0, 10000, 1, true);
}

bool FXSounds::addSound(const std::string& name, double baseLevel) {
    if (!runtime::Library::get().hasSound(name)) return false;
    Entry e;
    e.v = baseLevel;
    // Adding a name again replaces its entry, so the handles of its earlier plays are forgotten.
    $sounds[name] = e;
    return true;
}

void FXSounds::doPlay(const std::string& soundName, double s, int r, double l, bool melo) {
    if (!$sounds.count(soundName)) addSound(soundName);
    auto it = $sounds.find(soundName);
    if (it == $sounds.end()) {
        runtime::trace("Couldnt play " + soundName);
        return;
    }
    Entry& e = it->second;
    auto& m = mixer();
    // The handle about to be overwritten is kept if it still sounds, or setMasterVolume() could no
    // longer reach that play.
    if (e.channel && m.isPlaying(e.channel)) e.older.push_back(e.channel);
    e.older.erase(std::remove_if(e.older.begin(), e.older.end(), [&](auto h) { return !m.isPlaying(h); }),
                  e.older.end());
    e.channel = m.play(soundName, s, r, 0);
    if (auto* owner = scope()) {
        // Finished plays are swept out once the list has passed 256, not on each play.
        if (scoped_.size() > 256)
            scoped_.erase(std::remove_if(scoped_.begin(), scoped_.end(), [&](auto& p) { return !m.isPlaying(p.handle); }),
                          scoped_.end());
        scoped_.push_back({e.channel, owner, r > 0});
    }
    double level = melo ? musicLevel * e.v : effectsLevel * l;
    setVol(soundName, level);
}

void FXSounds::delayedPlay(double delay, const std::string& soundName, double s, int r, double l, bool melo) {
    // The lambda holds copies of the arguments, since the caller's string may be gone by the time
    // it runs.
    runtime::Tween::delayedCall(delay, [=] { doPlay(soundName, s, r, l, melo); }, scope());
}

void FXSounds::doStop(const std::string& soundName) {
    auto it = $sounds.find(soundName);
    if (it == $sounds.end() || !it->second.channel) {
        runtime::trace("sound stop error: no play of " + soundName);
        return;
    }
    // Stops the latest play; the handles in older go on sounding.
    mixer().stop(it->second.channel);
}

void FXSounds::setVol(const std::string& soundName, double v) {
    auto it = $sounds.find(soundName);
    if (it == $sounds.end() || !it->second.channel) {
        runtime::trace("Couldnt change volume");
        return;
    }
    mixer().setVolume(it->second.channel, v * it->second.v);
    // The music's level is remembered before the base level is applied; doPlay() reads it for
    // later plays of the music.
    if (soundName == "Melo") musicLevel = v;
}

void FXSounds::setMasterVolume(double level) {
    effectsLevel = level;
    auto& m = mixer();
    for (auto& [name, e] : $sounds) {
        double factor = name == "Melo" ? 0.6 : 1;
        setVol(name, level * factor);
        // earlier plays of the name follow the latest one
        for (auto h : e.older)
            if (m.isPlaying(h)) m.setVolume(h, level * factor * e.v);
    }
}

void FXSounds::setScope(const runtime::Object* owner) {
    scope_ = owner;
    scopeToken_ = owner ? runtime::WeakToken(owner->token()) : runtime::WeakToken();
}

const runtime::Object* FXSounds::scope() { return scope_ && runtime::alive(scopeToken_) ? scope_ : nullptr; }

// Loops of the owner are stopped, its single plays ring out, and both leave the list. Delayed
// plays that have not started yet are not in it.
void FXSounds::stopScope(const runtime::Object* owner) {
    auto& m = mixer();
    for (auto& p : scoped_)
        if (p.owner == owner && p.loops) m.stop(p.handle);
    scoped_.erase(std::remove_if(scoped_.begin(), scoped_.end(),
                                 [&](auto& p) { return p.owner == owner || !m.isPlaying(p.handle); }),
                  scoped_.end());
    if (scope_ == owner) setScope(nullptr);
}

}  // namespace quorvel
