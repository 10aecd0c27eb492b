#include "Support/PythonPeer.hpp"
#include "Support/RandomInput.hpp"
#include <VellarkDomain/Documents/Rendering/DocumentWebsiteURL.hpp>

#include <gtest/gtest.h>

namespace vellark {
namespace {

using DocumentWebsiteURL::validated;

TEST(DocumentWebsiteURL, acceptsPlainAddresses) {
    const std::string longest = "https://example.com/" + std::string(2'028, 'a');
    const std::string accepted[] = {
        "https://example.com",
        "HTTPS://Example.COM/",
        "http://a",
        "http://example.com:80/x",
        "http://example.com:",
        "http://example.com:65535",
        "http://example.com:00000000000000000000080",
        "http://[::1]:8080/",
        "http://127.0.0.1/?q#f",
        "http://example.com?q=/?:@",
        "http://example.com#a/?b",
        "http://example.com/%ED%95%9C;a=1,b/(c)'*!$&+=:@",
        "http://example.com//",
        longest,
    };
    for (const std::string& text : accepted) {
        EXPECT_EQ(validated(text), text);
    }
}

TEST(DocumentWebsiteURL, refusesTheRest) {
    const std::string refused[] = {
        "",
        "https",
        "https:",
        "https://",
        "https:///path",
        "https:/example.com",
        "example.com",
        "ftp://example.com",
        "httpss://example.com",
        "file:///etc/hosts",
        "javascript:alert(1)",
        "https://name@example.com",
        "https://name:word@example.com",
        "https://@example.com",
        "https://example.com:0",
        "https://example.com:000",
        "https://example.com:65536",
        "https://example.com:18446744073709551617",
        "https://example.com:8o",
        "https://example.com:80:80",
        "https://exam%70le.com",
        "https://exam\\ple.com",
        "https://example.com\\@evil.com",
        "https://example.com/a b",
        " https://example.com",
        "https://example.com\n",
        "https://example.com/\x7F",
        "https://예시.kr",
        "https://example.com/한글",
        "https://example.com/\xFF",
        "https://example.com/%",
        "https://example.com/%4",
        "https://example.com/%4G",
        "https://example.com/a\"b",
        "https://example.com/<a>",
        "https://example.com/[a]",
        "https://example.com/#a#b",
        "https://[",
        "https://[]",
        "https://[::1",
        "https://[::1]a",
        "https://[fe80::1%25en0]",
        "https://example.com/" + std::string(2'029, 'a'),
        std::string("https://example.com/\0", 21),
    };
    for (const std::string& text : refused) {
        EXPECT_EQ(validated(text), std::nullopt) << text;
    }
    EXPECT_EQ(validated(std::nullopt), std::nullopt);
}

TEST(DocumentWebsiteURL, isTheRegularLanguageOfItsExpression) {
    const std::vector<std::string> pieces = {
        "http",   "https", "HtTp", "S",    ":",           "//", "/", "?",   "#",   "@",  "%",
        "%41",    "a",     "Z9",   "-._~", "!$&'()*+,;=", "[",  "]", "::1", ":80", ":0", ":65535",
        ":65536", "\\",    "é",    "\"",   "^",           "`",  "{", "|",   "f"};
    auto texts = testing::randomTexts(3, 20'000, 9, pieces);
    for (std::string& text : testing::randomTexts(4, 40'000, 7, pieces))
        texts.push_back("https://a" + text);
    const auto answers = testing::PythonPeer::answers(R"python(
import re
path = r"(?:[A-Za-z0-9\-._~!$&'()*+,;=:@/]|%[0-9A-Fa-f]{2})*"
query = r"(?:[A-Za-z0-9\-._~!$&'()*+,;=:@/?]|%[0-9A-Fa-f]{2})*"
host = r"(?:\[[0-9A-Fa-f:.]+\]|[A-Za-z0-9\-._~!$&'()*+,;=]+)"
whole = re.compile(("[Hh][Tt][Tt][Pp][Ss]?://" + host + r"(?::([0-9]*))?(?:/" + path + r")?(?:\?" + query + ")?(?:#" + query + ")?").encode())
def answer(case):
    found = whole.fullmatch(case)
    return b'1' if found and (not found[1] or 1 <= int(found[1]) <= 65535) else b'0')python",
                                                      texts);
    if (!answers) GTEST_SKIP() << "no python3";
    for (std::size_t index = 0; index < texts.size(); ++index) {
        ASSERT_EQ(validated(texts[index]).has_value() ? "1" : "0", (*answers)[index]) << texts[index];
    }
}

}  // namespace
}  // namespace vellark
