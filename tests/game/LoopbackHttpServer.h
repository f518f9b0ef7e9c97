/*
 * The server answers from one background thread, one connection at a time, out of a route table
 * that the test may change while it runs. NetworkWait puts a counting client before the real one:
 * a start is counted before the fetch goes out, an arrival once its completion is queued on the
 * runtime. settle waits until the counts meet and then runs frames to deliver the completions. The
 * Headless is held by reference and must outlive the NetworkWait.
 */
#pragma once
// A small HTTP server on 127.0.0.1 for tests of real fetches, and the waiting
// that goes with them: a CurlHttpClient whose completions are counted, so a
// test blocks on the network (never on the clock) and then delivers them with
// a frame.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backend/Headless.h"
#include "runtime/Http.h"

namespace fixture {

class LoopbackHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        bool hang = false;  // accept, read the request, never answer
    };

    // Port 0 lets the system pick a free port, which getsockname reads back. The thread starts
    // last and in the body, because it uses the socket and also the mutex and tables, which are
    // declared after thread_.
    LoopbackHttpServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int on = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 16);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { run(); });
    }
    // The thread is joined before any socket is closed, so nothing polls a closed descriptor and
    // hung_ can be read without the lock.
    ~LoopbackHttpServer() {
        stop_ = true;
        thread_.join();
        for (int c : hung_) ::close(c);
        ::close(fd_);
    }

    int port() const { return port_; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // The key is the whole request target, so "/a?x=1" and "/a" are different routes. A second
    // call for a path replaces its answer.
    void route(const std::string& path, Answer a) {
        std::lock_guard<std::mutex> l(m_);
        routes_[path] = std::move(a);
    }
    std::vector<std::string> requests() {
        std::lock_guard<std::mutex> l(m_);
        return requests_;
    }

    // A port nothing listens on: connections to it are refused.
    static int unusedPort() {
        // Binding without listening reserves a number just long enough to read it.
        int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
        ::close(s);
        return ntohs(a.sin_port);
    }

private:
    void run() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            // The 20 ms limit lets the loop look at stop_ again, so the destructor's join does not
            // wait for another connection.
            if (::poll(&p, 1, 20) <= 0) continue;
            int c = ::accept(fd_, nullptr, nullptr);
            if (c >= 0) serve(c);
        }
    }

    void serve(int c) {
        std::string req;
        char buf[2048];
        // Reading ends at the blank line after the headers, at 64 KiB, after two silent seconds,
        // or when the client closes; a request body is not waited for.
        while (req.find("\r\n\r\n") == std::string::npos && req.size() < 65536) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0) break;
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            req.append(buf, size_t(n));
        }
        // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is substr(4, 2), "/a". With
        // no space at all sp1 + 1 wraps to 0, the second search fails too, and the path is empty.
        auto sp1 = req.find(' '), sp2 = req.find(' ', sp1 + 1);
        std::string path = sp1 == std::string::npos || sp2 == std::string::npos ? "" : req.substr(sp1 + 1, sp2 - sp1 - 1);
        Answer a;
        {
            std::lock_guard<std::mutex> l(m_);
            // Noted before the lookup, so unknown and hanging paths are listed too.
            requests_.push_back(path);
            auto it = routes_.find(path);
            if (it == routes_.end()) a = {404, "not here", false};
            else a = it->second;
        }
        if (a.hang) {
            // Keeps the connection open until the destructor. Only the server thread touches the
            // list before the join, so it needs no lock.
            hung_.push_back(c);
            return;
        }
        std::string head = "HTTP/1.1 " + std::to_string(a.status) + " X\r\nContent-Length: " +
                           std::to_string(a.body.size()) + "\r\nConnection: close\r\n\r\n";
        std::string all = head + a.body;
        size_t sent = 0;
        while (sent < all.size()) {
            // send may take only a part, hence the loop. MSG_NOSIGNAL turns a client that has gone
            // into an error result instead of a SIGPIPE that would end the test program.
            ssize_t n = ::send(c, all.data() + sent, all.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += size_t(n);
        }
        ::close(c);
    }

    int fd_ = -1, port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex m_;
    std::map<std::string, Answer> routes_;
    std::vector<std::string> requests_;
    std::vector<int> hung_;
};

// Real fetches for a headless run, counted so that a test can wait for them.
class NetworkWait {
public:
    // The callback shares ownership of the counters, so a completion that comes after this object
    // is gone still finds them.
    explicit NetworkWait(backend::Headless& h) : h_(h), state_(std::make_shared<State>()) {
        auto& rt = h.rt();
        auto st = state_;
        auto curl = std::make_unique<runtime::CurlHttpClient>([&rt, st](std::function<void()> fn) {
            // Queued first and counted second: when settle sees the arrival, the next frames can
            // deliver it.
            rt.post(std::move(fn));
            std::lock_guard<std::mutex> l(st->m);
            ++st->arrived;
            st->cv.notify_all();
        });
        rt.setHttp(std::make_unique<Counting>(std::move(curl), st));
    }

    // Delivers every fetch started so far, and whatever their completions start
    // (further fetches, or reads of the game's own files a frame later), until
    // the game asks for nothing more.
    void settle() {
        // Both limits keep a hanging route from blocking for good. If a page's completion starts
        // an image fetch, started grows from 1 to 2 during the frames, and another round waits for
        // it; a round that starts nothing ends the loop.
        for (int round = 0; round < 20; ++round) {
            {
                std::unique_lock<std::mutex> l(state_->m);
                state_->cv.wait_for(l, std::chrono::seconds(20), [&] { return state_->arrived >= state_->started; });
            }
            int before = started();
            h_.frames(4);
            if (started() == before) return;
        }
    }
    int started() {
        std::lock_guard<std::mutex> l(state_->m);
        return state_->started;
    }

private:
    struct State {
        std::mutex m;
        std::condition_variable cv;
        int started = 0, arrived = 0;
    };
    class Counting : public runtime::HttpClient {
    public:
        Counting(std::unique_ptr<runtime::HttpClient> inner, std::shared_ptr<State> st)
            : inner_(std::move(inner)), st_(std::move(st)) {}
        void fetch(const std::string& url, const runtime::HttpOptions& opts, Done done) override {
            {
                std::lock_guard<std::mutex> l(st_->m);
                // Counted before the fetch is passed on, so settle cannot find the counts equal
                // while this one is under way.
                ++st_->started;
            }
            inner_->fetch(url, opts, std::move(done));
        }

    private:
        std::unique_ptr<runtime::HttpClient> inner_;
        std::shared_ptr<State> st_;
    };

    backend::Headless& h_;
    std::shared_ptr<State> state_;
};

}  // namespace fixture
