/*
 * Runs downloads on one libcurl multi handle, which moves forward only while poll() is running.
 * get() makes a Transfer, which sets up its own easy handle and joins the multi handle. Received
 * bytes gather inside the Transfer; when curl reports the end, poll() hands the message round
 * through hear(), and settle() then moves the body or an error text into the request shared with
 * the caller. A Transfer that has settled is dropped from the list.
 */
#include "desktop/web/downloads.h"

#include <curl/curl.h>

#include <optional>

namespace pelvaro {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;

}  // namespace

class Downloads::Transfer {
public:
    Transfer(CURLM* multi, const std::string& url, const DownloadLimits& limits)
        : multi_(multi), sizeLimit_(limits.bytes) {
        if (!isWebLink(url)) {
            result_ = CURLE_URL_MALFORMAT;
            return;
        }
        curl_easy_setopt(handle_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, kProtocols);
        // Redirects have a protocol list of their own; without it a reply could lead to a scheme
        // that the first address may not use.
        curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMostRedirects);
        // A status of 400 or above becomes an error, so the server's error page is not delivered
        // as a body.
        curl_easy_setopt(handle_, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
        curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
        // Or giving up a request would hold the frame until a hanging name look-up has ended.
        curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, receive);
        // Curl keeps this address for the whole transfer, so a Transfer must not move; hence the
        // deleted copies and the std::list.
        curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
        if (curl_multi_add_handle(multi_, handle_) != CURLM_OK) result_ = CURLE_FAILED_INIT;
    }
    ~Transfer() {
        curl_multi_remove_handle(multi_, handle_);
        curl_easy_cleanup(handle_);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    WebRequestPtr request() const { return request_; }

    void hear(const CURLMsg& message) {
        if (message.msg == CURLMSG_DONE && message.easy_handle == handle_) result_ = message.data.result;
    }

    // Completes the request if it has ended. Returns whether the transfer is of no more use.
    bool settle() {
        // A count of 1 means the caller has let go of the request, so an unfinished transfer can
        // be dropped. One refused in the constructor already has a result and completes at the
        // next poll.
        if (!result_) return request_.use_count() == 1;
        request_->done = true;
        if (*result_ == CURLE_OK) {
            request_->body = std::move(body_);
        } else {
            request_->error =
                *result_ == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(*result_);
        }
        return true;
    }

private:
    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // With a limit of 100 bytes and 90 received, a piece of 10 is taken and one of 11 refused.
        // The refusal ends the transfer with CURLE_WRITE_ERROR, which settle() words as too large.
        if (transfer.body_.size() + count > transfer.sizeLimit_) return CURL_WRITEFUNC_ERROR;
        transfer.body_.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    CURL* handle_ = curl_easy_init();
    std::size_t sizeLimit_;
    std::string body_;
    std::optional<CURLcode> result_;
    std::shared_ptr<WebRequest> request_ = std::make_shared<WebRequest>();
};

Downloads::Downloads(DownloadLimits limits) : limits_(limits) {}

Downloads::~Downloads() {
    if (multi_ == nullptr) return;
    // Each Transfer takes its easy handle out of the multi handle as it is destroyed, so this must
    // come before the clean-up of multi_.
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

WebRequestPtr Downloads::get(const std::string& url) {
    if (multi_ == nullptr) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    return transfers_.emplace_back(multi_, url, limits_).request();
}

void Downloads::poll() {
    if (transfers_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        for (Transfer& transfer : transfers_) transfer.hear(*message);
    }
    transfers_.remove_if([](Transfer& transfer) { return transfer.settle(); });
}

}  // namespace pelvaro
