#include "Conversations/Redaction/PlainRedaction.hpp"
#include "Support/RandomInput.hpp"
#include <VellarkDomain/Conversations/Redaction/Redaction.hpp>
#include <VellarkDomain/Conversations/Redaction/SecretScanner.hpp>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace vellark {
namespace {

using Redaction::redact;

const testing::PlainRedaction& plain() {
    static const testing::PlainRedaction redaction;
    return redaction;
}

std::string randomOf(testing::RandomNumbers& random, std::string_view alphabet, std::size_t length) {
    std::string text;
    while (text.size() < length)
        text += alphabet[random.below(alphabet.size())];
    return text;
}

constexpr std::string_view alphanumeric = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// A secret of the pattern's form; `secret` is what must not be readable afterwards.
struct Made {
    std::string text;
    std::string secret;
};

Made made(testing::RandomNumbers& random, std::size_t pattern) {
    const auto token = [&](std::string_view start, std::size_t least) {
        const std::string run = randomOf(random, alphanumeric, least + random.below(30));
        return Made{std::string(start) + run, run};
    };
    const std::vector<std::string> kinds = {"p", "o", "u", "s", "r"};
    switch (pattern) {
        case 0: {
            const std::string body = randomOf(random, alphanumeric, 64) + "\n" + randomOf(random, alphanumeric, 40);
            const std::string label = random.below(2) != 0 ? "RSA PRIVATE KEY" : "PGP PRIVATE KEY BLOCK";
            const std::string end = random.below(4) != 0 ? "\n-----END " + label + "-----" : "";
            return {"-----BEGIN " + label + "-----\n" + body + end, body};
        }
        case 1:
            return token(random.below(2) != 0 ? "sk_live_" : "rk_test_", 8);
        case 2:
            return token(random.below(2) != 0 ? "sk-ant-" : "pk-", 16);
        case 3:
            return token("whsec_", 16);
        case 4:
            return token("gh" + random.oneOf(kinds) + "_", 20);
        case 5:
            return token("github_pat_", 20);
        case 6:
            return token("xoxb-", 10);
        case 7:
            return token("npm_", 20);
        case 8:
            return token("ya29.", 20);
        case 9:
            return token("GOCSPX-", 16);
        case 10: {
            const std::string run = randomOf(random, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 16);
            return {"AKIA" + run, run};
        }
        case 11:
            return token("AIza", 30);
        case 12:
            return token("glpat-", 16);
        case 13:
            return token("hf_", 24);
        case 14: {
            const std::string run = randomOf(random, alphanumeric, 20) + "." + randomOf(random, alphanumeric, 30) +
                                    "." + randomOf(random, alphanumeric, 43);
            return {"eyJ" + run, run};
        }
        case 15: {
            const std::string run = "9" + randomOf(random, alphanumeric, 12 + random.below(20));
            return {(random.below(2) != 0 ? "Authorization: Basic " : "\"proxy-authorization\":\"") + run, run};
        }
        case 16: {
            const std::string run = "9" + randomOf(random, alphanumeric, 20 + random.below(20));
            return {"Bearer " + run, run};
        }
        default: {
            const std::string run = randomOf(random, alphanumeric, 6 + random.below(20));
            return {"postgres://user:" + run + "@host/db", run};
        }
    }
}

// Around what secrets stand in: prose, JSON, shell, addresses, headers, environment files.
const std::vector<std::pair<std::string, std::string>> settings = {
    {"I used the key ", " and it worked."},
    {"{\"key\": \"", "\"}"},
    {"curl -H 'X: ", "' https://example.org"},
    {"https://example.org/?q=", "&r=1"},
    {"열쇠는 ", " 입니다"},
    {"VALUE=", "\n"},
    {"(", ")"},
    {"line\n", "\nline"},
    {"export A=\"", "\""},
    {"> ", "…"},
};

TEST(RedactionTests, noSecretStaysReadable) {
    testing::RandomNumbers random(62);
    for (std::size_t pattern = 0; pattern < secretPatternCount; ++pattern) {
        for (int round = 0; round < 1'000; ++round) {
            const auto& [before, after] = settings[random.below(settings.size())];
            const Made secret = made(random, pattern);
            const std::string text = before + secret.text + after;
            const std::string redacted = redact(text);
            ASSERT_EQ(redacted.find(secret.secret), std::string::npos) << secretPatterns[pattern].name << ": " << text;
            ASSERT_EQ(redact(redacted), redacted) << text;
            ASSERT_EQ(redacted, plain().redact(text)) << text;
        }
    }
}

// The pieces of which the expressions are made, whole and broken.
const std::vector<std::string> pieces = {"-----BEGIN ", "-----END ",
                                         "PRIVATE KEY", " BLOCK",
                                         "-----",       "RSA ",
                                         "sk_live_",    "sk-",
                                         "whsec_",      "ghp_",
                                         "github_pat_", "xoxb-",
                                         "npm_",        "ya29.",
                                         "GOCSPX-",     "AKIA",
                                         "ABCDEFGH",    "AIza",
                                         "glpat-",      "hf_",
                                         "eyJ",         "eyJhbGciOi",
                                         ".",           "Authorization",
                                         "proxy-",      "authoriZation",
                                         ": ",          "=",
                                         "Bearer ",     "Basic\t",
                                         "Token ",      "a1b2c3d4e5f6g7h8",
                                         "://",         "@",
                                         "/",           "user:",
                                         "password",    "apiKey",
                                         "API_KEY",     "secretName",
                                         "token",       "\"",
                                         "'",           " ",
                                         "\n",          ";",
                                         "&",           "abc",
                                         "••••",        "é",
                                         "\u0301",      "\u3000",
                                         "\u200D",      "한",
                                         "_",           "-",
                                         "\xFF",        "z"};

TEST(RedactionTests, scannersFindWhatTheExpressionsFind) {
    for (const std::string& text : testing::randomTexts(18, 40'000, 9, pieces)) {
        for (std::size_t pattern = 0; pattern < secretPatternCount; ++pattern) {
            const auto expected = plain().targets(text, pattern);
            ASSERT_EQ(SecretScanner::targets(text, pattern), expected)
                << secretPatterns[pattern].name << ": " << ::testing::PrintToString(text);
            ASSERT_TRUE(expected.empty() || SecretScanner::candidates(text)[pattern]) << text;
        }
    }
}

TEST(RedactionTests, theWholeIsAsOnTheEngine) {
    for (const std::string& text : testing::randomTexts(19, 60'000, 12, pieces)) {
        const std::string redacted = redact(text);
        ASSERT_EQ(redacted, plain().redact(text)) << ::testing::PrintToString(text);
        ASSERT_EQ(redact(redacted), redacted) << ::testing::PrintToString(text);
    }
}

struct Row {
    std::string_view text;
    std::string_view expected;
};

TEST(RedactionTests, keysDecide) {
    const Row rows[] = {
        {"password=abc", "password=••••"},
        {"password=ab", "password=ab"},
        {"password: abcdefg", "password: abcdefg"},
        {"password: abcdefgh", "password: abcdefgh"},
        {"password: abcdefg1", "password: ••••"},
        {"'password' = 'x y'", "'password' = '••••'"},
        {"{\"clientSecret\":\"x\"}", "{\"clientSecret\":\"••••\"}"},
        {"secretName=abcdef", "secretName=abcdef"},
        {"export DB_PASSWORD=\"it's\"", "export DB_PASSWORD=\"••••\""},
        {"a=1&token=xyz&b=2", "a=1&token=••••&b=2"},
        {"password=password=abc", "password=password=••••"},
        {"sk-short", "sk-short"},
        {"://:!!@", "://:!!@"},
        {"", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(redact(row.text), row.expected);
    const std::string longest(256, 'x');
    EXPECT_EQ(redact("pwd='" + longest + "'"), "pwd='••••'");
    EXPECT_EQ(redact("pwd='" + longest + "x'"), "pwd='" + longest + "x'");
}

TEST(RedactionTests, secretsOfAnySize) {
    const std::string run(1'000'000, 'a');
    EXPECT_TRUE(redact("sk-" + run) == "sk-aaa••••");
    const std::string log = "line of an ordinary log\n";
    std::string text = "-----BEGIN PRIVATE KEY-----\n" + run;
    EXPECT_TRUE(redact(log + text) == log + "••••");
    EXPECT_TRUE(redact("password=" + run + " b") == "password=•••• b");
    std::string chain;
    while (chain.size() < 1'000'000)
        chain += "password=";
    EXPECT_TRUE(redact(chain + "abc") == chain + "••••");
    std::string addresses;
    while (addresses.size() < 1'000'000)
        addresses += "://a:";
    EXPECT_EQ(redact(addresses).size(), addresses.size());
}

}  // namespace
}  // namespace vellark
