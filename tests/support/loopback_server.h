#pragma once

#include <httplib.h>

#include <atomic>

#include "support/patience.h"

namespace pelvaro {

// A web server on this machine, with a page for each way of going wrong: /slow, /error, /rubbish, /endless,
// /to-file and /in-circles, and whatever lies below them. Link PkgConfig::HTTPLIB to use it.
class LoopbackServer {
public:
    // `pages` are further paths, and what they hold.
    explicit LoopbackServer(const std::map<std::string, std::string>& pages = {}) {
        setenv("no_proxy", "127.0.0.1", 1);
        for (const auto& [path, body] : pages) {
            add(path, [body = body](Response& response) { response.set_content(body, kType); });
        }
        add("/slow", [this](Response&) { eventually([this] { return closing_.load(); }); });
        add("/error", [](Response& response) {
            response.status = 500;
            response.set_content("1/1/2030/0/0", kType);
        });
        add("/rubbish", [](Response& response) { response.set_content(std::string("\xFF<\0//", 5), kType); });
        add("/endless", [](Response& response) {
            response.set_chunked_content_provider(kType, [](std::size_t, httplib::DataSink& sink) {
                const std::string more(1 << 16, 'x');
                return sink.write(more.data(), more.size());
            });
        });
        add("/to-file", [](Response& response) { response.set_redirect("file:///etc/passwd"); });
        add("/to-rubbish", [](Response& response) { response.set_redirect("/rubbish"); });
        add("/in-circles", [](Response& response) { response.set_redirect("/in-circles"); });

        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        eventually([this] { return server_.is_running(); });
    }
    ~LoopbackServer() {
        closing_ = true;
        server_.stop();
        thread_.join();
    }

    // How many requests have come, so that a test can see that none was repeated.
    int requests() const { return requests_.load(); }

    std::string link(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    using Response = httplib::Response;
    static constexpr const char* kType = "application/octet-stream";

    void add(const std::string& path, std::function<void(Response&)> page) {
        server_.Get(path + "(/.*)?",
                    [this, page = std::move(page)](const httplib::Request&, Response& response) {
                        ++requests_;
                        page(response);
                    });
    }

    httplib::Server server_;
    int port_ = 0;
    std::atomic<bool> closing_ = false;
    std::atomic<int> requests_ = 0;
    std::thread thread_;
};

}  // namespace pelvaro
