/*
 * Runs the HTTP client against a small server on the loopback address, and the fake client against
 * a table of prepared answers. A transfer finishes on a worker thread, which posts its completion
 * to the runtime; the callback then runs in the next frame on the test's thread. The Http fixture
 * counts these posts so that a test can wait for one without sleeping. The server runs on its own
 * thread and reports through flags when it holds a connection and when the client has let go.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "Fixture.h"
#include "runtime/Http.h"
#include "runtime/Runtime.h"

using namespace runtime;

namespace {

// An HTTP server on the loopback address, one connection at a time:
//   /ok     200 "hello"          /missing  404 "nope"
//   /bin    200 with NUL bytes   /big      200 with 2 MiB
//   /slow   never answers; holds the connection until the client lets go
class TinyServer {
public:
    TinyServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 has the system pick a free one, so test runs side by side don't collide.
        // getsockname reads the choice back below.
        a.sin_port = 0;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 8) != 0)
            throw std::runtime_error("no loopback socket");
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        // The pipe exists only to wake hold(), which otherwise waits without a time limit. It has
        // to be there before the thread starts.
        if (::pipe(wake_) != 0) throw std::runtime_error("no pipe");
        thread_ = std::thread([this] { loop(); });
    }
    // The shutdown ends a waiting accept and the byte in the pipe ends a waiting poll, so the
    // thread can finish in either state. The descriptors are closed only after the join, because
    // the thread uses them until then.
    ~TinyServer() {
        ::shutdown(fd_, SHUT_RDWR);
        ::write(wake_[1], "x", 1);
        thread_.join();
        ::close(fd_);
        ::close(wake_[0]);
        ::close(wake_[1]);
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Blocks until a held connection has been let go by the client.
    void waitForHeldClose() {
        std::unique_lock<std::mutex> l(m_);
        // The flag is never reset, so a close that happened before this call is noticed too and
        // the wait returns at once.
        cv_.wait(l, [this] { return heldClosed_; });
    }
    void waitForHeld() {
        std::unique_lock<std::mutex> l(m_);
        cv_.wait(l, [this] { return holding_; });
    }

private:
    void loop() {
        while (true) {
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            serve(c);
            ::close(c);
        }
    }
    void serve(int c) {
        std::string req;
        char buf[4096];
        // A request can arrive in pieces, so reading goes on until the blank line that ends the
        // headers. A body isn't read.
        while (req.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) return;
            req.append(buf, size_t(n));
        }
        // Skips the four characters of "GET " and takes everything up to the next space: "GET /ok
        // HTTP/1.1" gives "/ok".
        std::string path = req.substr(4, req.find(' ', 4) - 4);
        if (path == "/ok") answer(c, "200 OK", "hello");
        else if (path == "/missing") answer(c, "404 Not Found", "nope");
        else if (path == "/bin") answer(c, "200 OK", std::string("\x89PNG\0\0\x01", 7));
        else if (path == "/big") answer(c, "200 OK", std::string(2 << 20, 'x'));
        else if (path == "/slow") hold(c);
        else answer(c, "500 Internal Server Error", "");
    }
    void answer(int c, const std::string& status, const std::string& body) {
        std::string out = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                          "\r\nConnection: close\r\n\r\n" + body;
        size_t done = 0;
        while (done < out.size()) {
            // send may accept only part of a large body, hence the loop. MSG_NOSIGNAL turns a
            // connection closed by the client into an error result; otherwise SIGPIPE would end
            // the test program.
            ssize_t n = ::send(c, out.data() + done, out.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return;  // the client gave up
            done += size_t(n);
        }
    }
    void hold(int c) {
        {
            std::lock_guard<std::mutex> l(m_);
            holding_ = true;
        }
        cv_.notify_all();
        pollfd p[2] = {{c, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        while (::poll(p, 2, -1) > 0) {
            // Leaves without setting heldClosed_, since here it was the server and not the client
            // that ended the wait.
            if (p[1].revents) return;  // the server is going
            char b;
            // 0 means the client closed the connection and a negative value that it broke off;
            // both count as let go. Any stray byte is read and ignored.
            if (::recv(c, &b, 1, 0) <= 0) break;
        }
        {
            std::lock_guard<std::mutex> l(m_);
            heldClosed_ = true;
        }
        cv_.notify_all();
    }

    int fd_ = -1, wake_[2] = {-1, -1};
    int port_ = 0;
    std::thread thread_;
    std::mutex m_;
    std::condition_variable cv_;
    // Both are guarded by m_, as the server's thread sets them and the test's thread waits on
    // them.
    bool holding_ = false, heldClosed_ = false;
};

// Hands completions to the runtime and lets the test wait until one is queued.
class Http : public rtest::RuntimeTest {
protected:
    Http()
        : client([this](std::function<void()> fn) {
              // Posted before the count goes up: a test woken by the count must find the result
              // already waiting for its next frame.
              h.rt().post(std::move(fn));
              std::lock_guard<std::mutex> l(m);
              ++queued;
              cv.notify_all();
          }) {}

    // Fetches, waits for the worker to queue the result, and checks that the
    // result is delivered only by the next tick.
    HttpResult fetch(const std::string& url, HttpOptions opts = {}) {
        std::optional<HttpResult> got;
        int before;
        {
            std::lock_guard<std::mutex> l(m);
            // Taken before the transfer starts. Read afterwards, the count could already include
            // this result, and the wait below would never end.
            before = queued;
        }
        client.fetch(url, opts, [&](const HttpResult& r) { got = r; });
        {
            std::unique_lock<std::mutex> l(m);
            cv.wait(l, [&] { return queued > before; });
        }
        // The result is queued by now but no frame has run, so a callback that has already fired
        // must have been called straight from the worker.
        EXPECT_FALSE(got.has_value()) << "delivered outside a tick";
        h.frames(1);
        EXPECT_TRUE(got.has_value());
        return got.value_or(HttpResult{});
    }

    TinyServer server;
    std::mutex m;
    std::condition_variable cv;
    int queued = 0;
    // Declared last so that it is destroyed first: its worker may still use the mutex, the
    // condition and the counter above.
    CurlHttpClient client;
};

}  // namespace

TEST_F(Http, AnswersErrorsAndLimits) {
    auto ok = fetch(server.url("/ok"));
    EXPECT_TRUE(ok.ok);
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "hello");

    auto missing = fetch(server.url("/missing"));
    // An answer did arrive, so the status is kept, but anything like 404 counts as a failure and
    // carries an error text.
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.error.empty());

    auto bin = fetch(server.url("/bin"));  // pictures come through byte for byte
    EXPECT_TRUE(bin.ok);
    // The length is given because the bytes contain NULs, at which a plain literal would be cut
    // off.
    EXPECT_EQ(bin.body, std::string("\x89PNG\0\0\x01", 7));

    auto big = fetch(server.url("/big"));
    // 2 MiB is over the default limit. The part already received is dropped, so a caller never
    // sees a cut-off body; with the limit raised to 4 MiB the same address delivers in full.
    EXPECT_FALSE(big.ok);
    EXPECT_TRUE(big.body.empty());
    EXPECT_NE(big.error.find("larger"), std::string::npos) << big.error;

    HttpOptions roomy;
    roomy.maxBytes = 4 << 20;
    EXPECT_EQ(fetch(server.url("/big"), roomy).body.size(), size_t(2 << 20));
}

TEST_F(Http, ASlowAnswerRunsOutOfTime) {
    HttpOptions quick;
    quick.timeoutSeconds = 0.3;
    auto slow = fetch(server.url("/slow"), quick);
    EXPECT_FALSE(slow.ok);
    // No status line ever came, so the status is 0, which tells a timeout from an answer with an
    // error code.
    EXPECT_EQ(slow.status, 0);
    EXPECT_FALSE(slow.error.empty());
    // Returns only if the client really closed its connection after giving up.
    server.waitForHeldClose();
}

TEST_F(Http, OnlyWebAddressesAreFetched) {
    for (auto* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/"}) {
        // A refused address still gets its callback through the same queue; fetch would hang here
        // if the client dropped the request silently.
        auto r = fetch(url);
        EXPECT_FALSE(r.ok) << url;
        EXPECT_TRUE(r.body.empty()) << url;
    }
}

TEST(HttpClient, GoingAwayStopsATransferUnderWay) {
    // Outside the inner block so that it outlives the client and can watch the connection being
    // closed.
    TinyServer server;
    bool called = false;
    {
        CurlHttpClient client([&](std::function<void()>) { called = true; });
        HttpOptions patient;
        patient.timeoutSeconds = 600;  // left to itself it would wait that long
        client.fetch(server.url("/slow"), patient, [](const HttpResult&) {});
        // Makes sure that the request has reached the server, so the client is destroyed in the
        // middle of a transfer and not before it began.
        server.waitForHeld();
    }
    server.waitForHeldClose();  // were it not stopped, the client would still be waiting here
    // A transfer stopped by the client's end posts no completion, so nothing is left behind that
    // refers to the client.
    EXPECT_FALSE(called);
}

TEST_F(Http, TheFakeAnswersFromItsTableBetweenFrames) {
    // Uses the same way of posting as the real client, so its answers also wait for a frame.
    FakeHttpClient fake([this](std::function<void()> fn) { h.rt().post(std::move(fn)); });
    HttpResult list;
    list.ok = true;
    list.status = 200;
    list.body = "<MOREGAMES/>";
    fake.respond("https://example.test/moreGames.xml", list);
    std::vector<HttpResult> got;
    auto keep = [&](const HttpResult& r) { got.push_back(r); };
    fake.fetch("https://example.test/moreGames.xml", {}, keep);
    fake.fetch("https://example.test/other.xml", {}, keep);
    HttpOptions tiny;
    // The prepared body has 12 bytes, so a limit of 4 makes the fake fail as the real client does,
    // with an empty body.
    tiny.maxBytes = 4;
    fake.fetch("https://example.test/moreGames.xml", tiny, keep);
    EXPECT_TRUE(got.empty());
    h.frames(1);
    ASSERT_EQ(got.size(), 3u);
    // Results come in the order of the requests: the listed address, the unknown one, then the one
    // over its limit. The record of requests counts the failed ones as well.
    EXPECT_EQ(got[0].body, "<MOREGAMES/>");
    EXPECT_FALSE(got[1].ok);
    EXPECT_FALSE(got[2].ok);
    EXPECT_TRUE(got[2].body.empty());
    EXPECT_EQ(fake.requests().size(), 3u);
}
