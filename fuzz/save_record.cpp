// The save record as the game reads it: the store's parse of the file's text,
// then the repairs of the start. Whatever the text, the game gets a record it
// can use, and what it would write back reads the same.
#include <cstdint>
#include <string>

#include "Check.h"
#include "quorvel/Main.h"
#include "runtime/LocalStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    nlohmann::json rec;
    bool dropped = false;
    if (!runtime::LocalStore::parse(text, rec, dropped)) rec = nlohmann::json::object();
    for (auto& [k, v] : rec.items()) FUZZ_CHECK(!v.is_object() && !v.is_array());
    quorvel::Main::repairRecord(rec);
    FUZZ_CHECK(rec["saved"] == true);
    FUZZ_CHECK(rec["curChapter"].is_number_integer());
    FUZZ_CHECK(rec["curChapter"].get<int>() >= 0 && rec["curChapter"].get<int>() <= 21);
    for (const char* k : {"music", "effects"}) FUZZ_CHECK(rec[k] == 0 || rec[k] == 1);
    std::string out = rec.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    nlohmann::json back;
    FUZZ_CHECK(runtime::LocalStore::parse(out, back, dropped));
    for (const char* k : {"saved", "curChapter", "music", "effects"}) FUZZ_CHECK(back[k] == rec[k]);
    return 0;
}
