#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace runtime {

struct HttpResult {
    bool ok = false;        // a complete 2xx answer within the limits
    int status = 0;         // HTTP status, 0 when none came
    std::string body;
    std::string error;      // why it failed
};

struct HttpOptions {
    double timeoutSeconds = 10;
    size_t maxBytes = 1 << 20;
};

// Fetches over HTTP off the main thread; results are delivered on the main
// thread between frames (through the runtime's queue).
class HttpClient {
public:
    using Done = std::function<void(const HttpResult&)>;
    virtual ~HttpClient() = default;
    virtual void fetch(const std::string& url, const HttpOptions& opts, Done done) = 0;
};

// libcurl on a worker thread.
class CurlHttpClient : public HttpClient {
public:
    // `post` hands a completion to the main thread.
    explicit CurlHttpClient(std::function<void(std::function<void()>)> post);
    ~CurlHttpClient() override;
    void fetch(const std::string& url, const HttpOptions& opts, Done done) override;
    // Blocking fetch (used by the worker, and by tools).
    static HttpResult fetchNow(const std::string& url, const HttpOptions& opts);

private:
    struct Job {
        std::string url;
        HttpOptions opts;
        Done done;
    };
    void run();
    std::function<void(std::function<void()>)> post_;
    std::mutex m_;
    std::condition_variable cv_;
    std::deque<Job> jobs_;
    bool quit_ = false;
    std::atomic<bool> cancel_{false};
    std::thread worker_;
};

// Answers from a table; records what was asked. For tests and offline runs.
class FakeHttpClient : public HttpClient {
public:
    explicit FakeHttpClient(std::function<void(std::function<void()>)> post) : post_(std::move(post)) {}
    void fetch(const std::string& url, const HttpOptions& opts, Done done) override;
    void respond(const std::string& url, HttpResult r) { table_[url] = std::move(r); }
    const std::vector<std::string>& requests() const { return requests_; }

private:
    std::function<void(std::function<void()>)> post_;
    std::map<std::string, HttpResult> table_;
    std::vector<std::string> requests_;
};

}  // namespace runtime
