/*
 * Fetches one address into memory through libcurl, blocking the calling thread until it ends.
 * Fetch sets up a handle, and curl passes each piece of the body to Append, which collects it in a
 * Body local to that call. Threads share nothing but the one-time library set-up, so several can
 * fetch at once.
 */
#include "platform/content/BundleTransfer.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace {

struct Body {
    std::string bytes;
    std::size_t limit = 0;
    bool tooLarge = false;
};

std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
    Body& body = *static_cast<Body*>(user);
    const std::size_t length = size * count;
    // Exactly the limit still fits: with a limit of 100 and 90 held, 10 more are kept but 20 abort
    // the transfer.
    if (body.bytes.size() + length > body.limit) {
        body.tooLarge = true;
        return 0; // aborts the transfer
    }
    body.bytes.append(data, length);
    return length;
}

struct CurlCloser {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

} // namespace

std::optional<std::string> BundleTransfer::Fetch(const std::string& address, const Limits& limits,
                                                 std::string& error) {
    static std::once_flag initialised;
    // The library's set-up must come before the first handle and run once, even when several
    // threads arrive together.
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    const std::unique_ptr<CURL, CurlCloser> curl(curl_easy_init());
    if (!curl) {
        error = "no transfer could be set up";
        return std::nullopt;
    }
    Body body;
    body.limit = limits.maxBytes;
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A server may move a bundle, but never onto the local disk.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Time-outs must not rely on signals, since transfers run on several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // A status of 400 or more fails instead of giving its error page as the body.
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, limits.totalSeconds);
    // Refuses early when the size is announced; Append covers the rest.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
    const CURLcode result = curl_easy_perform(handle);
    // Tested first, as the abort by Append would otherwise read as a plain write error.
    if (body.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        error = "larger than " + std::to_string(limits.maxBytes) + " bytes";
        return std::nullopt;
    }
    if (result != CURLE_OK) {
        error = curl_easy_strerror(result);
        return std::nullopt;
    }
    return std::move(body.bytes);
}
