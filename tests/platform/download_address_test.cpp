// SPDX-FileCopyrightText: The protoLink authors
// SPDX-License-Identifier: MIT

// What is asked for, and of whom.
#include "platform/linux/download_address.h"

#include <gtest/gtest.h>

#include "host/util/utf.h"

namespace {

std::string askedFor(const std::string& address) {
    const auto read = downloadAddress(utow(address));
    return read ? read->url : "none";
}

TEST(DownloadAddress, KeepsWhatStandsInARequest) {
    EXPECT_EQ(askedFor("http://host.example/a/b?c=d&e=f;g"), "http://host.example:80/a/b?c=d&e=f;g");
    EXPECT_EQ(askedFor("http://host.example"), "http://host.example:80/");
    EXPECT_EQ(askedFor("http://host.example:8080/a//b/../c"), "http://host.example:8080/a//b/../c");
    EXPECT_EQ(askedFor("http://[::1]:81/x"), "http://[::1]:81/x");
}

TEST(DownloadAddress, LooksAtNoSchemeButForItsPort) {
    EXPECT_EQ(askedFor("https://host.example/a"), "http://host.example:443/a");
    EXPECT_EQ(askedFor("ftp://host.example/a"), "http://host.example:21/a");
    EXPECT_EQ(askedFor("other://host.example/a"), "http://host.example:80/a");
}

TEST(DownloadAddress, LeavesOutWhoAsksAndWhereToLook) {
    EXPECT_EQ(askedFor("http://user:password@host.example/a#part"), "http://host.example:80/a");
}

TEST(DownloadAddress, EscapesAnew) {
    EXPECT_EQ(askedFor("http://host.example/a b"), "http://host.example:80/a%20b");
    EXPECT_EQ(askedFor("http://host.example/a%20b%25c%23d"), "http://host.example:80/a%20b%25c%23d");
    EXPECT_EQ(askedFor("http://host.example/%61%2F%C5%9B"), "http://host.example:80/a/%C5%9B");
    EXPECT_EQ(askedFor("http://host.example/\xC5\x9B?q=\"x\""), "http://host.example:80/%C5%9B?q=%22x%22");
}

TEST(DownloadAddress, IsNoneForWhatWouldBreakARequest) {
    for (const char* address : {"http://host.example/a%0D%0AHost: other", "http://host.example/?a%00b",
                                "host.example/a", "", "file:///etc/passwd", "http://host.example:99999/"})
        EXPECT_EQ(askedFor(address), "none") << address;
    using namespace std::string_literals;
    EXPECT_EQ(askedFor("http://host.example/\0x"s), "none");
}

TEST(DownloadAddress, HasRoomForSoMuchAndNoMore) {
    const std::string host = "http://host.example/";
    EXPECT_NE(askedFor(host + std::string(2046, 'a')), "none");
    EXPECT_EQ(askedFor(host + std::string(2047, 'a')), "none");
    EXPECT_EQ(askedFor("http://" + std::string(2048, 'a') + "/"), "none");
}

}  // namespace
