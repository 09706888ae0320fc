#pragma once

#include "engine/core/Subscription.h"
#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <cerrno>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>

namespace engine {

// The HTTP transfers of one engine.
struct HttpClientState {
    struct Transfer {
        uint64_t id = 0;
        HttpRequest request;
        HttpClient::Callback callback;
        HttpResponse response;
        CURL* easy = nullptr;
        curl_slist* headerList = nullptr;
        std::FILE* file = nullptr;
        std::string partPath;
        bool bodyDecided = false;  // whether this answer's body goes to the file was settled
        bool bodyToFile = false;
        bool fileFailed = false;
        bool tooLarge = false;
        size_t bodyBytes = 0;
        char errorBuffer[CURL_ERROR_SIZE] = {};

        ~Transfer() {
            if (easy) curl_easy_cleanup(easy);
            if (headerList) curl_slist_free_all(headerList);
            CloseAndDiscardFile();
        }
        void CloseAndDiscardFile() {
            if (file) {
                std::fclose(file);
                file = nullptr;
            }
            if (!partPath.empty()) {
                std::error_code ec;
                std::filesystem::remove(partPath, ec);
                partPath.clear();
            }
        }
    };

    CURLM* multi = nullptr;
    std::map<uint64_t, std::unique_ptr<Transfer>> active;
    std::deque<std::unique_ptr<Transfer>> finished;
    uint64_t nextId = 0;
    bool polling = false;
    // Body bytes held in memory by all transfers now, and the most ever held at once.
    size_t bufferedBodyBytes = 0;
    size_t peakBufferedBodyBytes = 0;
    Subscription frameSystem;

    ~HttpClientState() {
        for (auto& [id, t] : active) curl_multi_remove_handle(multi, t->easy);
        active.clear();
        finished.clear();
        if (multi) curl_multi_cleanup(multi);
    }

    // Ends every request without calling back (the engine is going away).
    void DropAll();
};

}  // namespace engine
