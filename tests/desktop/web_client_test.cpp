#include "desktop/web/web_client.h"

#include <gmock/gmock.h>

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

TEST(WebClient, AnswersLinksWithoutAHostItself) {
    WebClient web = client();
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
    EXPECT_EQ(reply.body, std::string("\xFF<\0//", 5));
}

TEST(WebClient, ReportsWhatGoesWrongAndKeepsNoBody) {
    const LoopbackServer server;
    WebClient web = client({.bytes = 200000});
    const std::map<std::string, std::string> errors{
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

    const std::weak_ptr<const WebRequest> abandoned = std::exchange(slow, nullptr);
    patient.poll();
    EXPECT_TRUE(abandoned.expired());

    WebClient hasty = client({.time = std::chrono::milliseconds(100)});
    EXPECT_THAT(fetch(hasty, server.link("/slow")).error, HasSubstr("Timeout"));
}

}  // namespace
}  // namespace pelvaro
