#include "platform/content/BundleTransfer.h"
#include "platform/content/RegularFile.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace {

constexpr std::string_view kFile = "file://";

struct Body {
    std::string bytes;
    std::size_t limit = 0;
    bool tooLarge = false;
};

// A return other than length makes libcurl end the transfer with a write error, so tooLarge
// records the real cause for Fetch. With a limit of 10 and 8 bytes held, 2 more fit and 3 are
// refused whole.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
    Body& body = *static_cast<Body*>(user);
    const std::size_t length = size * count;
    if (body.bytes.size() + length > body.limit) {
        body.tooLarge = true;
        return 0; // aborts the transfer
    }
    body.bytes.append(data, length);
    return length;
}

// Called about once a second and at every step of the transfer: non-zero ends it.
int Progress(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

struct CurlCloser {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

} // namespace

std::string BundleTransfer::AddressProblem(const std::string& address) {
    if (!address.starts_with("http://") && !address.starts_with("https://") && !address.starts_with(kFile))
        return "the address must start with http://, https:// or file://";
    // Without the cast, a UTF-8 byte of 0x80 or more would be negative where char is signed, and
    // be refused as a control character.
    if (std::any_of(address.begin(), address.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
        return "the address holds a control character";
    return "";
}

std::optional<std::string> BundleTransfer::Fetch(const std::string& address, const Limits& limits,
                                                 std::string& error, const std::atomic<bool>* cancel) {
    error = AddressProblem(address);
    if (!error.empty())
        return std::nullopt;
    // Read here rather than by the transfer library, which would wait on a pipe for ever.
    if (address.starts_with(kFile))
        return RegularFile::Read(address.substr(kFile.size()), limits.maxBytes, error);
    static std::once_flag initialised;
    // Global set-up must be over before a handle is made; concurrent first calls wait here for it.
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
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Turns a status of 400 or above into a failure; otherwise the error page would come back as
    // the bundle.
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, limits.totalSeconds);
    // Refuses early when the server announces the size; Append catches a body whose size is not
    // known beforehand.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
    if (cancel) {
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, Progress);
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, cancel);
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    }
    const CURLcode result = curl_easy_perform(handle);
    // Tested before the general case, whose text would speak only of a failed write.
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
