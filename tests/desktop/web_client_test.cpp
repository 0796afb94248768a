/*
 * Runs a client against servers on this machine and checks the body or the error of each reply.
 * Requests finish while poll() is being called, so fetch() polls until its request is done and
 * hands back a copy. Links without a host get their answer from the client itself, which takes the
 * time from the clock that client() fixes.
 */
#include "desktop/web/web_client.h"

#include <gmock/gmock.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include "support/loopback_server.h"

namespace pelvaro {
namespace {

using testing::HasSubstr;

constexpr std::time_t kFifthOfMarch = 1709660400;  // 2024, 17:40

WebRequest fetch(WebClient& web, const std::string& url) {
    const WebRequestPtr request = web.get(url);
    EXPECT_FALSE(request->done) << url;
    EXPECT_TRUE(eventually([&] {
        web.poll();
        return request->done;
    })) << url;
    return *request;
}

WebClient client(DownloadLimits limits = {}) {
    return {[] { return kFifthOfMarch; }, limits};
}

// An https server on this machine, with a certificate that it has signed itself.
class SelfSignedServer {
public:
    // The key and the certificate are declared before the server, because it is built from both.
    SelfSignedServer() : server_(certificate_.get(), key_.get()) {
        server_.Get("/.*", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("trusted after all", "text/plain");
        });
        // The port is taken before the thread starts, so link() is right as soon as the
        // constructor ends.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        eventually([this] { return server_.is_running(); });
    }
    ~SelfSignedServer() {
        server_.stop();
        thread_.join();
    }

    std::string link() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    // The issuer is the subject itself and the signature is made with the same key, which is what
    // makes the certificate self-signed. Signing comes last because it covers the fields set
    // before. The caller owns the result.
    static X509* signedBy(EVP_PKEY* key) {
        X509* certificate = X509_new();
        X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(certificate, name);
        X509_sign(certificate, key, EVP_sha256());
        return certificate;
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_{EVP_RSA_gen(2048), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate_{signedBy(key_.get()), X509_free};
    httplib::SSLServer server_;
    int port_ = 0;
    std::thread thread_;
};

TEST(WebClient, AnswersLinksWithoutAHostItself) {
    WebClient web = client();
    // The fixed clock stands at 17:40 UTC, so the answer must not depend on the time zone of the
    // machine.
    EXPECT_EQ(fetch(web, "/content/3DPelvaro/index.php").body, "5/3/2024/17/40");
    EXPECT_EQ(fetch(web, "").error, "");

    web.connected = false;
    EXPECT_NE(fetch(web, "").error, "");
}

TEST(WebClient, FetchesAnyBytesAndFollowsRedirects) {
    const LoopbackServer server;
    WebClient web = client();
    const WebRequest reply = fetch(web, server.link("/to-rubbish"));
    EXPECT_EQ(reply.error, "");
    // The explicit length of 5 keeps the NUL in the middle and what follows it.
    EXPECT_EQ(reply.body, std::string("\xFF<\0//", 5));
}

TEST(WebClient, ReportsWhatGoesWrongAndKeepsNoBody) {
    const LoopbackServer server;
    const SelfSignedServer unknown;
    // The limit of 200000 bytes has to end the reply that would otherwise go on.
    WebClient web = client({.bytes = 200000});
    const std::map<std::string, std::string> errors{
        {unknown.link(), "certificate"},
        {server.link("/error"), "HTTP"},
        {server.link("/absent"), "HTTP"},
        {server.link("/endless"), "too large"},
        {server.link("/to-file"), "Unsupported protocol"},
        {server.link("/in-circles"), "redirects"},
        {"http://127.0.0.1:1/", "connect"},
        {"file:///etc/passwd", "URL"},
        {"127.0.0.1/no-scheme", "URL"},
    };
    for (const auto& [url, error] : errors) {
        const WebRequest reply = fetch(web, url);
        EXPECT_THAT(reply.error, HasSubstr(error)) << url;
        EXPECT_EQ(reply.body, "") << url;
    }
}

TEST(WebClient, ASlowRequestHoldsUpNoOtherAndTimesOut) {
    const LoopbackServer server;
    WebClient patient = client();
    WebRequestPtr slow = patient.get(server.link("/slow"));
    EXPECT_EQ(fetch(patient, server.link("/rubbish")).error, "");
    EXPECT_FALSE(slow->done);

    // The test gives up its only handle, and the next poll() must drop the client's as well, which
    // the weak pointer shows.
    const std::weak_ptr<const WebRequest> abandoned = std::exchange(slow, nullptr);
    patient.poll();
    EXPECT_TRUE(abandoned.expired());

    WebClient hasty = client({.time = std::chrono::milliseconds(100)});
    EXPECT_THAT(fetch(hasty, server.link("/slow")).error, HasSubstr("Timeout"));
}

}  // namespace
}  // namespace pelvaro
