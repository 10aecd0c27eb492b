#include "Conversations/Redaction/MadeSecrets.hpp"
#include "Conversations/Redaction/PlainRedaction.hpp"
#include "Support/RandomInput.hpp"
#include <VellarkDomain/Conversations/Redaction/Redaction.hpp>
#include <VellarkDomain/Conversations/Redaction/SecretScanner.hpp>

#include <gtest/gtest.h>

#include <fstream>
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

TEST(RedactionTests, noSecretStaysReadable) {
    testing::RandomNumbers random(62);
    for (std::size_t pattern = 0; pattern < secretPatternCount; ++pattern) {
        for (int round = 0; round < 1'000; ++round) {
            const auto& [before, after] = random.oneOf(testing::secretSettings);
            const auto secret = testing::madeSecret(random, pattern);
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

// Little else is blanked: of 2,000 ordinary lines at most one in fifty, such as "const token = await lexer.next();".
TEST(RedactionTests, ordinaryLinesStay) {
    std::ifstream file(std::string(VELLARK_TEST_DATA) + "/Redaction/ordinary.tsv");
    std::size_t count = 0;
    std::size_t blanked = 0;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with('#')) continue;
        const std::string text = line.substr(line.find('\t') + 1);
        ++count;
        blanked += redact(text) == text ? 0U : 1U;
    }
    EXPECT_EQ(count, 2'000U);
    EXPECT_LE(blanked, count / 50);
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
