#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace crosspromotest {

// Bytes that start as an MP4 file does (a file-type box) and then carry `text`, so a test can
// tell its videos apart by their contents.
inline std::string Mp4(const std::string& text) { return std::string("\0\0\0\x10" "ftypisom\0\0\0\0", 16) + text; }

// A loopback server for the configuration document and the banner videos. Each path answers
// what the test put there; video paths honour "If-None-Match" with 304. Every request is
// recorded with its If-None-Match header.
class PromoServer {
public:
    struct Video {
        std::string body;
        std::string etag;  // as sent in the ETag header, quotes included; empty sends none
        std::string contentType = "video/mp4";
    };
    struct Request {
        std::string path;
        std::string ifNoneMatch;
        bool hasIfNoneMatch = false;
    };

    PromoServer() {
        server_.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) { Answer(req, res); });
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~PromoServer() {
        server_.stop();
        thread_.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    void SetDocument(const std::string& path, std::string body, int status = 200) {
        std::lock_guard lock(mutex_);
        documents_[path] = {std::move(body), status};
    }
    void SetVideo(const std::string& path, Video video) {
        std::lock_guard lock(mutex_);
        videos_[path] = std::move(video);
    }
    // Every odd request (first, third, ...) of a video path answers 500 with an error page.
    std::atomic<bool> failEveryOther{false};

    std::vector<Request> Requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    size_t CountFor(const std::string& path) {
        std::lock_guard lock(mutex_);
        size_t n = 0;
        for (auto& r : requests_) n += r.path == path;
        return n;
    }

private:
    void Answer(const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        requests_.push_back({req.path, req.get_header_value("If-None-Match"), req.has_header("If-None-Match")});
        if (auto it = documents_.find(req.path); it != documents_.end()) {
            res.status = it->second.second;
            res.set_content(it->second.first, "application/json");
            return;
        }
        auto it = videos_.find(req.path);
        if (it == videos_.end()) {
            res.status = 404;
            res.set_content("no such video", "text/plain");
            return;
        }
        if (failEveryOther && (++videoRequests_ % 2 == 1)) {
            res.status = 500;
            res.set_content("<html>server error</html>", "text/html");
            return;
        }
        const Video& video = it->second;
        if (!video.etag.empty()) res.set_header("ETag", video.etag);
        if (!video.etag.empty() && req.get_header_value("If-None-Match") == video.etag) {
            res.status = 304;
            return;
        }
        res.set_content(video.body, video.contentType);
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, std::pair<std::string, int>> documents_;
    std::map<std::string, Video> videos_;
    std::vector<Request> requests_;
    int videoRequests_ = 0;
};

}  // namespace crosspromotest
