/*
 * Runs each request as a blocking libcurl transfer on a thread of its own and posts the response
 * to the main thread's queue, where the completion is called. Perform checks the address before
 * any transfer and turns every failure into an error text. Two things tie a request to its client:
 * the stop token, which ends a running transfer, and the shared `alive_` flag, which silences a
 * completion still in the queue when the client is gone.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>

namespace Platform {

// One running request. `thread` is declared last so that it is destroyed, and so joined, before
// the `done` flag it writes to.
struct HttpClient::Worker {
    std::atomic<bool> done{false};
    std::jthread thread;
};

namespace {

// curl_global_init must finish before other threads use the library; call_once makes concurrent
// first requests wait for it.
void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What the callbacks share with Perform. They run inside curl_easy_perform on the same thread, so
// no lock is needed.
struct Transfer {
    std::string body;
    std::size_t maxBytes = 0;
    bool oversized = false;
    std::stop_token stop;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* userData) {
    auto& transfer = *static_cast<Transfer*>(userData);
    const std::size_t bytes = size * count;
    // Counts the bytes that really arrive, since a server need not announce a length. With a limit
    // of 10 and 8 bytes held, 2 more fit and 3 abort the transfer.
    if (transfer.body.size() + bytes > transfer.maxBytes) {
        transfer.oversized = true;
        return 0;  // aborts the transfer
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// A result other than 0 makes libcurl abort the transfer; this is how a stop request reaches a
// blocked curl_easy_perform.
int Progress(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(userData)->stop.stop_requested() ? 1 : 0;
}

struct UrlParts {
    std::string scheme;
    std::string host;
};

// The scheme and host of `url`, or an error text that does not repeat the address.
bool ParseUrl(const std::string& url, UrlParts& parts, std::string& error) {
    CURLU* handle = curl_url();
    if (handle == nullptr) {
        error = "the address could not be read";
        return false;
    }
    char* scheme = nullptr;
    char* host = nullptr;
    // The chain stops at the first failure, leaving the later pointers null, which curl_free
    // accepts. The strings belong to libcurl's allocator, so they are copied and then freed below
    // on both paths.
    const bool read = curl_url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
                      curl_url_get(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
                      curl_url_get(handle, CURLUPART_HOST, &host, 0) == CURLUE_OK;
    if (read) {
        parts.scheme = scheme;
        parts.host = host;
    } else {
        error = "the address is not an absolute http(s) address";
    }
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(handle);
    return read;
}

// Why `url` must not be requested; empty when it may.
std::string Refusal(const std::string& url) {
    UrlParts parts;
    std::string error;
    if (!ParseUrl(url, parts, error)) {
        return error;
    }
    if (parts.scheme == "https") {
        return {};
    }
    if (parts.scheme == "http") {
        return HttpClient::IsLoopbackHost(parts.host)
                   ? std::string()
                   : "plain http is accepted only for a loopback host; use https";
    }
    return "only http and https addresses are requested";
}

HttpResponse Perform(const HttpRequest& request, const HttpOptions& options, std::stop_token stop) {
    HttpResponse response;
    if (std::string refusal = Refusal(request.url); !refusal.empty()) {
        response.error = std::move(refusal);
        return response;
    }
    InitialiseCurlOnce();
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        response.error = "the HTTP library could not start a request";
        return response;
    }
    Transfer transfer;
    transfer.maxBytes = options.maxResponseBytes;
    transfer.stop = std::move(stop);
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is returned as the response with its 3xx status. Following it would contact an
    // address that Refusal has not seen.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for timeouts, which does not work in a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
    // Refuses early when the announced length is too large; WriteBody covers the rest.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxResponseBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Despite its name this must be 0, or libcurl never calls Progress.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    if (request.method == HttpMethod::Put) {
        // POSTFIELDS makes the request a POST, so the method name is replaced. libcurl does not
        // copy the body, so `request` must outlive the transfer; the explicit size lets the body
        // hold zero bytes.
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        headers = curl_slist_append(headers, ("Content-Type: " + request.contentType).c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    }

    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK) {
        // Any complete answer counts as received, including a status such as 404.
        response.received = true;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
        response.body = std::move(transfer.body);
    } else if (transfer.oversized || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = "the response is larger than " + std::to_string(options.maxResponseBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        response.error = "no response within " + std::to_string(options.timeout.count()) + " ms";
    } else {
        response.error = curl_easy_strerror(code);
        if (errorBuffer[0] != '\0') {
            response.error += std::string(": ") + errorBuffer;
        }
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return response;
}

}  // namespace

HttpClient::HttpClient(MainThreadQueue& queue, HttpOptions options)
    : queue_(queue), options_(options), alive_(std::make_shared<bool>(true)) {}

// Must run on the main thread, where posted work reads the plain bool behind `alive_`. All workers
// are asked to stop before the first join, so they wind down together. The joins are needed
// because the threads use `options_` and `queue_`.
HttpClient::~HttpClient() {
    *alive_ = false;
    for (auto& worker : workers_) {
        worker->thread.request_stop();
    }
    workers_.clear();  // each jthread joins as it goes
}

void HttpClient::Send(HttpRequest request, Completion completion) {
    // Drops finished workers, which would otherwise pile up until the client is destroyed. Joining
    // them is brief, as setting `done` is the last thing their thread does.
    std::erase_if(workers_, [](const std::unique_ptr<Worker>& worker) { return worker->done.load(); });
    auto worker = std::make_unique<Worker>();
    // Stays valid after the move into `workers_`, because the Worker itself lives on the heap and
    // only its owner moves.
    Worker* started = worker.get();
    // `alive_` is read on the main thread only, by the posted work.
    started->thread =
        std::jthread([this, started, request = std::move(request), completion = std::move(completion),
                      alive = alive_](std::stop_token stop) mutable {
            HttpResponse response = Perform(request, options_, stop);
            // The work holds its own share of the flag, so it can still read it after the client
            // is destroyed.
            queue_.Post([alive = std::move(alive), completion = std::move(completion),
                         response = std::move(response)]() mutable {
                if (*alive) {
                    completion(std::move(response));
                }
            });
            started->done = true;
        });
    workers_.push_back(std::move(worker));
}

// Takes names below localhost, such as "app.localhost", but not a bare ".localhost", which has
// nothing before the suffix.
bool HttpClient::IsLoopbackHost(const std::string& host) {
    constexpr std::string_view suffix = ".localhost";
    return host == "localhost" || host == "127.0.0.1" ||
           (host.size() > suffix.size() && host.ends_with(suffix));
}

}  // namespace Platform
