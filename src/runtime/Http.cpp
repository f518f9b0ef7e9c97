/*
 * Fetches over HTTP with libcurl on one worker thread and hands each result on as a function to
 * call. fetch() queues a job, run() takes jobs one at a time in order, perform() does the
 * transfer, and post_ carries the completion away. The mutex guards the job queue and quit_;
 * cancel_ is atomic because the transfer reads it without the lock. A second client answers from a
 * table and delivers through post_ in the same way.
 */
#include "runtime/Http.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <type_traits>

namespace runtime {

namespace {
struct Sink {
    std::string* body;
    size_t max;
    bool overflow = false;
};

size_t onData(char* ptr, size_t size, size_t n, void* user) {
    auto* s = static_cast<Sink*>(user);
    size_t len = size * n;
    // Exactly max bytes still pass. The flag lets perform() tell this abort from other failed
    // transfers.
    if (s->body->size() + len > s->max) {
        s->overflow = true;
        return 0;  // aborts the transfer
    }
    s->body->append(ptr, len);
    return len;
}

// libcurl and the many libraries behind it are loaded on the first fetch, not
// with every start of the game or the runner.
struct Curl {
    CURLcode (*global_init)(long) = nullptr;
    CURL* (*easy_init)() = nullptr;
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easy_perform)(CURL*) = nullptr;
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*easy_strerror)(CURLcode) = nullptr;
    void (*easy_cleanup)(CURL*) = nullptr;
};

const Curl* curl() {
    // A static local is set up once even when threads race to it. A failure is remembered too, so
    // a missing library is not looked for again. The library is never unloaded, which keeps the
    // function pointers valid.
    static const Curl* loaded = []() -> const Curl* {
        static Curl c;
        void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!lib) return nullptr;
        auto load = [lib](auto& f, const char* name) { f = reinterpret_cast<std::decay_t<decltype(f)>>(dlsym(lib, name)); };
        load(c.global_init, "curl_global_init");
        load(c.easy_init, "curl_easy_init");
        load(c.easy_setopt, "curl_easy_setopt");
        load(c.easy_perform, "curl_easy_perform");
        load(c.easy_getinfo, "curl_easy_getinfo");
        load(c.easy_strerror, "curl_easy_strerror");
        load(c.easy_cleanup, "curl_easy_cleanup");
        if (!c.global_init || !c.easy_init || !c.easy_setopt || !c.easy_perform || !c.easy_getinfo ||
            !c.easy_strerror || !c.easy_cleanup)
            return nullptr;
        c.global_init(CURL_GLOBAL_DEFAULT);
        return &c;
    }();
    return loaded;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* cancel = static_cast<const std::atomic<bool>*>(user);
    return cancel && cancel->load() ? 1 : 0;  // non-zero aborts the transfer
}

HttpResult perform(const std::string& url, const HttpOptions& opts, const std::atomic<bool>* cancel) {
    HttpResult r;
    const Curl* lib = curl();
    CURL* c = lib ? lib->easy_init() : nullptr;
    if (!c) { r.error = "curl unavailable"; return r; }
    Sink sink{&r.body, opts.maxBytes};
    // no limit at all would let a silent server hold the worker for ever
    long timeoutMs = std::max(1L, long(opts.timeoutSeconds * 1000));
    lib->easy_setopt(c, CURLOPT_URL, url.c_str());
    lib->easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    lib->easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib->easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    lib->easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    // Without this libcurl may use signals for its timeouts, which does not suit a process with
    // several threads.
    lib->easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    lib->easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
    lib->easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeoutMs, 5000L));
    lib->easy_setopt(c, CURLOPT_WRITEFUNCTION, onData);
    lib->easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    // libcurl calls the progress function only while this option is 0, and that call is how
    // cancel_ reaches a transfer under way.
    lib->easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    lib->easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    lib->easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(cancel));
    lib->easy_setopt(c, CURLOPT_USERAGENT, "Quorvel/1.0");
    CURLcode rc = lib->easy_perform(c);
    long status = 0;
    lib->easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    r.status = int(status);
    // Tested first, because an overflow also makes easy_perform fail, and that message would speak
    // only of a failed write.
    if (sink.overflow) {
        r.error = "answer larger than " + std::to_string(opts.maxBytes) + " bytes";
        r.body.clear();
    } else if (rc != CURLE_OK) {
        r.error = lib->easy_strerror(rc);
        r.body.clear();
    } else if (status < 200 || status > 299) {
        // The body is kept here: a 404 gives ok = false and status 404 along with whatever the
        // server sent.
        r.error = "HTTP status " + std::to_string(status);
    } else {
        r.ok = true;
    }
    lib->easy_cleanup(c);
    return r;
}
}  // namespace

HttpResult CurlHttpClient::fetchNow(const std::string& url, const HttpOptions& opts) {
    return perform(url, opts, nullptr);
}

// The thread starts in the initialiser list and uses the other members at once, so worker_ has to
// stay the last one declared.
CurlHttpClient::CurlHttpClient(std::function<void(std::function<void()>)> post)
    : post_(std::move(post)), worker_([this] { run(); }) {}

// Queued jobs are dropped without calling their done. The lock is released before the join, since
// run() needs it to see quit_ and leave.
CurlHttpClient::~CurlHttpClient() {
    {
        std::lock_guard<std::mutex> l(m_);
        quit_ = true;
        cancel_ = true;  // a transfer under way stops at once
        jobs_.clear();
    }
    cv_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void CurlHttpClient::fetch(const std::string& url, const HttpOptions& opts, Done done) {
    {
        std::lock_guard<std::mutex> l(m_);
        jobs_.push_back({url, opts, std::move(done)});
    }
    cv_.notify_one();
}

void CurlHttpClient::run() {
    while (true) {
        Job job;
        {
            std::unique_lock<std::mutex> l(m_);
            // The condition is checked under the lock, so a job queued before the wait begins is
            // not missed.
            cv_.wait(l, [this] { return quit_ || !jobs_.empty(); });
            if (quit_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        HttpResult r = perform(job.url, job.opts, &cancel_);
        {
            std::lock_guard<std::mutex> l(m_);
            if (quit_) return;
        }
        auto done = std::move(job.done);
        // The function holds its own copies of done and the result and nothing of the client, so
        // it can still run after the client is gone.
        post_([done, r] { if (done) done(r); });
    }
}

// An address missing from the table gives status 0 and an error, like a failed connection. The
// request is recorded either way.
void FakeHttpClient::fetch(const std::string& url, const HttpOptions& opts, Done done) {
    requests_.push_back(url);
    HttpResult r;
    auto it = table_.find(url);
    if (it == table_.end()) {
        r.error = "no connection";
    } else {
        r = it->second;
        if (r.body.size() > opts.maxBytes) { r.ok = false; r.body.clear(); r.error = "answer too large"; }
    }
    post_([done, r] { if (done) done(r); });
}

}  // namespace runtime
