#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace runtime {

// A whole file read for the game: only a regular file is read, and only up to
// a limit, so a pipe, a device or a link to one never blocks the game or fills
// its memory.
struct FileRead {
    enum class Status { Ok, Missing, NotRegular, TooLarge, Failed };
    Status status = Status::Missing;
    std::string bytes;  // the contents, when Ok
    std::string why;    // what went wrong, in words

    bool ok() const { return status == Status::Ok; }
    static FileRead of(const std::filesystem::path& file, size_t maxBytes);
};

}  // namespace runtime
