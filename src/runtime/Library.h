#pragma once
#include <filesystem>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/DisplayObject.h"
#include "runtime/MovieClip.h"

namespace runtime {

class BitmapData;

struct LibraryError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One symbol of the placeholder art, as read from the data files under assets/.
struct ArtSymbol {
    std::string name, file;
    std::string kind = "clip";  // clip, button, sprite, shape, text, bitmap
    nlohmann::json def;         // the checked definition
};

// Creates library symbols and bound classes by their full names at run time.
class Library {
public:
    using Factory = std::function<Ptr<DisplayObject>()>;

    static Library& get();

    // ---- classes bound to art ("quorvel.rooms.Room7", "quorvel.rooms.room7::CloseupRoom7_3")
    static void registerStatic(const std::string& name, Factory f);
    void registerClass(const std::string& name, Factory f);
    bool hasClass(const std::string& name) const;
    // Every registered class name, sorted.
    std::vector<std::string> classNames() const;
    // Swaps in a class for the life of the returned guard (test fixtures).
    class Override {
    public:
        Override(std::string name, Factory f);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        std::string name_;
        Factory old_;
        bool had_;
    };

    // ---- art data
    static std::filesystem::path defaultAssetDir();
    void setAssetDir(const std::filesystem::path& dir) { assetDir_ = dir; }
    const std::filesystem::path& assetDir() const { return assetDir_; }
    // Loads every *.json file below `dir` (sorted); throws LibraryError naming the file and symbol.
    void loadDirectory(const std::filesystem::path& dir);
    void loadFile(const std::filesystem::path& file);
    // The whole art of a game at its start: loadDirectory, then checkReferences,
    // whose findings are thrown as one LibraryError, a line each.
    void loadChecked(const std::filesystem::path& dir);
    void loadJson(const nlohmann::json& doc, const std::string& source);
    void loadJson(nlohmann::json&& doc, const std::string& source);
    void clearArt();
    bool hasSymbol(const std::string& name) const { return symbols_.count(name) > 0; }
    const ArtSymbol* symbol(const std::string& name) const;
    std::vector<std::string> symbolNames() const;
    // Children that name neither a symbol nor a registered class, and symbols
    // that contain themselves; one line each, naming the file and symbol. Files
    // may name each other's symbols, so this is asked once all are loaded.
    std::vector<std::string> checkReferences() const;

    bool hasSound(const std::string& name) const { return sounds_.count(name) > 0; }
    const std::set<std::string>& soundNames() const { return sounds_; }

    // ---- creation
    // A bound class when one is registered under `name`, else the plain symbol; throws when neither.
    Ptr<DisplayObject> create(const std::string& name);
    template <class T>
    Ptr<T> createAs(const std::string& name) {
        auto o = std::dynamic_pointer_cast<T>(create(name));
        if (!o) throw LibraryError("library: '" + name + "' is not of the expected kind");
        return o;
    }
    // Builds symbol `name`'s art into an existing object (bound class constructors).
    void build(DisplayObject& into, const std::string& name);
    // The pixels of a symbol (item pictures and other library bitmaps): its image
    // file when it names one that can be read, else its art drawn into its size
    // (or into what it draws, without a size). Each call gives a copy of its own.
    std::shared_ptr<BitmapData> bitmapData(const std::string& name);

private:
    // Adds a file's symbols (expanded and checked, but for those in `failed`)
    // and sounds; nothing of the file when any of it is wrong.
    void take(nlohmann::json& doc, const std::string& source,
              const std::map<std::string, std::exception_ptr>& failed);
    Library() = default;
    Ptr<DisplayObject> instantiate(const nlohmann::json& def, const std::string& symbolName);
    // A child that names a symbol, with the art keys and children it adds.
    Ptr<DisplayObject> createPlaced(const nlohmann::json& placed);
    static bool adapts(const nlohmann::json& placed);
    std::shared_ptr<BitmapData> renderBitmap(const nlohmann::json& def, const std::string& name);
    void apply(DisplayObject& into, const nlohmann::json& def, const std::string& symbolName);
    void place(DisplayObject& obj, const nlohmann::json& def);

    std::map<std::string, Factory> classes_;
    std::map<std::string, ArtSymbol> symbols_;
    std::set<std::string> sounds_;
    std::map<std::string, std::shared_ptr<BitmapData>> bitmaps_;
    std::filesystem::path assetDir_;
    // Symbols being built right now, outermost first: a symbol found inside
    // itself would never end.
    std::vector<std::string> building_;
    struct Building {
        Building(std::vector<std::string>& stack, const std::string& name);
        ~Building();
        std::vector<std::string>& stack_;
    };
};

// Registers a class under its library name at start-up.
#define RUNTIME_CLASS_CAT2(a, b) a##b
#define RUNTIME_CLASS_CAT(a, b) RUNTIME_CLASS_CAT2(a, b)
#define RUNTIME_REGISTER_CLASS(NAME, TYPE)                                                        \
    static const bool RUNTIME_CLASS_CAT(registered_, __LINE__) =                                  \
        (::runtime::Library::registerStatic(NAME, [] { return std::make_shared<TYPE>(); }), true)

// Art-data helpers shared by the loader and tests.
namespace art {
// "#rrggbb" or "0xrrggbb" to RGB; throws on anything else.
uint32_t parseColor(const nlohmann::json& v);
}  // namespace art

}  // namespace runtime
