#pragma once

#include <httplib.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

// A loopback HTTP server that answers every GET and POST the way the test last set: a fixed reply, a
// body far longer than any limit, a gzip body small on the wire that unpacks to a huge one, a
// body sent a byte at a time, or one that ends before its declared length. Long bodies are
// made as they are sent, so the server itself holds next to nothing, and every stream stops
// when the client hangs up.
class HostileServer {
public:
    enum class Kind { Fixed, Oversized, GzipBomb, Slow, Truncated };
    struct Reply {
        Kind kind = Kind::Fixed;
        int status = 200;
        std::string contentType = "application/json";
        std::string body;  // Fixed, Slow and Truncated: what is sent
        size_t bytes = 0;  // Oversized: bytes sent; GzipBomb: bytes once unpacked; Truncated: the declared length
    };

    static Reply Fixed(int status, std::string body, std::string contentType = "application/json") {
        return {Kind::Fixed, status, std::move(contentType), std::move(body), 0};
    }
    static Reply Oversized(size_t bytes, std::string contentType = "application/json") {
        return {Kind::Oversized, 200, std::move(contentType), {}, bytes};
    }
    static Reply GzipBomb(size_t unpackedBytes, std::string contentType = "application/octet-stream") {
        return {Kind::GzipBomb, 200, std::move(contentType), {}, unpackedBytes};
    }
    // One byte of `body` every 50 ms.
    static Reply Slow(std::string body, std::string contentType = "application/json") {
        return {Kind::Slow, 200, std::move(contentType), std::move(body), 0};
    }
    // Declares `declaredBytes`, sends `body` (shorter) and closes the connection.
    static Reply Truncated(std::string body, size_t declaredBytes, std::string contentType = "application/json") {
        return {Kind::Truncated, 200, std::move(contentType), std::move(body), declaredBytes};
    }

    explicit HostileServer(Reply reply = Fixed(200, "{}")) : reply_(std::move(reply)) {
        server_.Get(R"(/.*)", [this](const httplib::Request&, httplib::Response& res) { Answer(res); });
        server_.Post(R"(/.*)", [this](const httplib::Request&, httplib::Response& res) { Answer(res); });
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~HostileServer() {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;

    void Set(Reply reply) {
        std::lock_guard lock(mutex_);
        reply_ = std::move(reply);
    }
    std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    std::atomic<int> hits{0};
    // Body bytes written to the connection (compressed ones for a gzip bomb).
    std::atomic<size_t> wireBytes{0};

private:
    static constexpr size_t kChunk = 64 * 1024;

    void Answer(httplib::Response& res) {
        ++hits;
        Reply reply;
        {
            std::lock_guard lock(mutex_);
            reply = reply_;
        }
        res.status = reply.status;
        switch (reply.kind) {
            case Kind::Fixed:
                wireBytes += reply.body.size();
                res.set_content(reply.body, reply.contentType);
                return;
            case Kind::Oversized:
                res.set_content_provider(reply.bytes, reply.contentType,
                                         [this](size_t offset, size_t length, httplib::DataSink& sink) {
                                             const std::string chunk(std::min(length, kChunk), offset == 0 ? '[' : ' ');
                                             wireBytes += chunk.size();
                                             return !stopping_ && sink.write(chunk.data(), chunk.size());
                                         });
                return;
            case Kind::GzipBomb: {
                res.set_header("Content-Encoding", "gzip");
                auto zip = std::make_shared<Deflater>();
                const size_t total = reply.bytes;
                res.set_chunked_content_provider(reply.contentType, [this, zip, total](size_t, httplib::DataSink& sink) {
                    if (stopping_) return false;
                    const size_t take = std::min(kChunk * 16, total - zip->fed);
                    const std::string out = zip->Feed(take, zip->fed + take == total);
                    wireBytes += out.size();
                    if (!out.empty() && !sink.write(out.data(), out.size())) return false;
                    if (zip->fed == total) sink.done();
                    return true;
                });
                return;
            }
            case Kind::Slow:
                res.set_chunked_content_provider(reply.contentType, [this, body = reply.body](size_t offset, httplib::DataSink& sink) {
                    if (offset >= body.size()) {
                        sink.done();
                        return true;
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    ++wireBytes;
                    return !stopping_ && sink.write(body.data() + offset, 1);
                });
                return;
            case Kind::Truncated:
                res.set_content_provider(reply.bytes, reply.contentType,
                                         [this, body = reply.body](size_t offset, size_t, httplib::DataSink& sink) {
                                             if (offset >= body.size()) return false;  // hangs up early
                                             wireBytes += body.size() - offset;
                                             return sink.write(body.data() + offset, body.size() - offset);
                                         });
                return;
        }
    }

    // Gzip of zeros, made a slice at a time.
    struct Deflater {
        Deflater() { deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY); }
        ~Deflater() { deflateEnd(&z); }
        std::string Feed(size_t zeros, bool last) {
            const std::string in(zeros, '\0');
            std::string out;
            char buffer[16 * 1024];
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
            z.avail_in = static_cast<uInt>(in.size());
            do {
                z.next_out = reinterpret_cast<Bytef*>(buffer);
                z.avail_out = sizeof buffer;
                deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
                out.append(buffer, sizeof buffer - z.avail_out);
            } while (z.avail_out == 0 || (last && z.avail_in > 0));
            fed += zeros;
            return out;
        }
        z_stream z{};
        size_t fed = 0;
    };

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    Reply reply_;
    std::atomic<bool> stopping_{false};
};

}  // namespace testsupport
