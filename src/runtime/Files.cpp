/*
 * Reads a whole file into memory in one call and reports the outcome as a status, with a reason in
 * words on failure. The file is opened first and then examined through its descriptor, so the
 * checks and the reads concern the same file even if the path changes meanwhile.
 */
#include "runtime/Files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {

FileRead FileRead::of(const std::filesystem::path& file, size_t maxBytes) {
    FileRead r;
    // Drops the bytes gathered so far, so a failure never hands back part of a file.
    auto failed = [&r](Status s, std::string why) {
        r.status = s;
        r.bytes.clear();
        r.why = std::move(why);
        return r;
    };
    // without O_NONBLOCK, opening a pipe waits for a writer that may never come
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        int err = errno;
        if (err == ENOENT || err == ENOTDIR) return failed(Status::Missing, "no such file");
        return failed(Status::Failed, std::strerror(err));
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return failed(Status::Failed, std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        return failed(Status::NotRegular, S_ISDIR(st.st_mode) ? "a folder, not a file" : "not a regular file");
    auto tooLarge = [&] { return failed(Status::TooLarge, "larger than " + std::to_string(maxBytes) + " bytes"); };
    if (st.st_size < 0 || uintmax_t(st.st_size) > maxBytes) return tooLarge();
    r.bytes.reserve(size_t(st.st_size));
    char buf[16384];
    // Reads to the end whatever the size said: a file that shrank gives fewer bytes, and one that
    // reports size 0 may still give some.
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failed(Status::Failed, std::strerror(errno));
        if (n == 0) break;
        // a file that grows while it is read still stops at the limit
        if (r.bytes.size() + size_t(n) > maxBytes) return tooLarge();
        r.bytes.append(buf, size_t(n));
    }
    r.status = Status::Ok;
    return r;
}

}  // namespace runtime
