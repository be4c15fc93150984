/*
 * Sets the WinINet proxy and reads it back, then lets a loopback server play a proxy that demands
 * a login.
 */
#include "support/internet_settings.h"
#include "support/loopback_server.h"

#include <util/proxy.h>

#include <gtest/gtest.h>

namespace {

TEST(ProxyTest, GivesBackWhatWasSet) {
    const test::PrivateInternetSettings settings;
    char proxy[16] = "";
    EXPECT_EQ(SetWinetProxy("127.0.0.1:8080", nullptr, nullptr, nullptr), 1);
    // The address has 14 characters and needs a fifteenth place for the closing zero.
    EXPECT_EQ(GetWinetProxy(proxy, 14), 0);
    EXPECT_EQ(GetWinetProxy(proxy, 15), 1);
    EXPECT_STREQ(proxy, "127.0.0.1:8080");

    // A null address takes the proxy away, and reading then reports that there is none.
    EXPECT_EQ(SetWinetProxy(nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(GetWinetProxy(proxy, sizeof(proxy)), 0);
}

TEST(ProxyTest, TestPageProvesTheCredentials) {
    const test::PrivateInternetSettings settings;
    const test::LoopbackServer server([](const test::HttpRequest& request) {
        if (request.head.find("Proxy-Authorization: Basic dXNlcjpzZWNyZXQ=") != std::string::npos)
            return test::HttpAnswer("page");
        // Any request without the expected login gets 407, as from a real proxy.
        return test::HttpAnswer("", 407, "Proxy-Authenticate: Basic realm=\"office\"\r\n");
    });
    const std::string proxy = "127.0.0.1:" + std::to_string(server.Port());

    // Names under .invalid never resolve, so the page can only come through the proxy.
    EXPECT_EQ(SetWinetProxy(proxy.c_str(), "user", "wrong", "http://page.invalid/"), 0);
    EXPECT_EQ(SetWinetProxy(proxy.c_str(), "user", "secret", "http://page.invalid/"), 1);
    ASSERT_FALSE(server.Requests().empty());
    // A full address in the request line is the form used towards a proxy.
    EXPECT_TRUE(server.Requests().back().Line().starts_with("GET http://page.invalid"));
}

} // namespace
