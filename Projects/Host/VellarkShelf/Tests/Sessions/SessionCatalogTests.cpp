#include "Support/TemporaryDirectory.hpp"
#include <VellarkDomain/Conversations/Assembly/ConversationAssembly.hpp>
#include <VellarkDomain/Conversations/Grouping/ConversationGrouping.hpp>
#include <VellarkDomain/Conversations/Tasks/ConversationTask.hpp>
#include <VellarkLocalization/LocalizationController.hpp>
#include <VellarkShelf/Sessions/RecordFile.hpp>
#include <VellarkShelf/Sessions/SessionCatalog.hpp>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <random>
#include <string>

namespace vellark {
namespace {

constexpr std::string_view secret = "ghp_16C7e42F292c6912E7710c838347Ae178B4a";

std::string line(std::string_view type, std::string_view more) {
    static int second = 0;
    second = (second + 1) % 60;
    const std::string moment =
        "2026-03-01T09:00:" + std::string(second < 10 ? "0" : "") + std::to_string(second) + ".000Z";
    return R"({"timestamp":")" + moment + R"(","type":")" + std::string(type) + "\"," + std::string(more) + "}\n";
}

std::string claudeSay(std::string_view role, std::string_view content, std::string_view more = "") {
    return line(role, R"("sessionId":"s1","cwd":"/p","message":{"role":")" + std::string(role) + R"(","content":)" +
                          std::string(content) + "}" + std::string(more));
}

std::string codexItem(std::string_view payload) {
    return line("response_item", "\"payload\":" + std::string(payload));
}

class SessionCatalogTests : public ::testing::Test {
protected:
    SessionCatalogTests() { LocalizationController::shared().apply("en"); }

    void write(std::string_view path, std::string_view text) const { testing::writeFile(home_ / path, text); }

    [[nodiscard]] std::vector<SessionCatalog::Home> homes() const {
        std::vector<SessionCatalog::Home> result;
        for (const char* agent : {"claude", "codex", "gemini"}) {
            result.push_back({agent, (home_ / ("." + std::string(agent))).string(), true});
        }
        return result;
    }

    [[nodiscard]] std::vector<ConversationSession> sessions() const {
        return SessionCatalog::sessions(homes(), home_.string());
    }

    // All texts of the conversations' feeds, one a line.
    [[nodiscard]] std::string told() const {
        std::string text;
        const auto all = sessions();
        for (const auto& conversation : ConversationGrouping::conversations(all, {.now = {1'772'400'000}})) {
            auto feed = ConversationAssembly::feed(SessionCatalog::story(conversation, all).parts);
            for (const ConversationEntry& entry : feed) {
                text += entry.author.name + "|" + std::to_string(entry.kind.index()) + "|" + entry.text;
                if (const auto* activity = std::get_if<ConversationActivity>(&entry.kind)) text += activity->summary();
                text += "\n";
            }
        }
        return text;
    }

    testing::TemporaryDirectory home_;
};

TEST_F(SessionCatalogTests, claudeWithASubagentOfItsOwnRecord) {
    write(
        ".claude/projects/-p/s1.jsonl",
        claudeSay("user", R"("<command-name>/clear</command-name>")") +
            claudeSay("user", R"("Compare three libraries. Token: )" + std::string(secret) + "\"") +
            claudeSay(
                "assistant",
                R"([{"type":"tool_use","id":"c1","name":"Task","input":{"subagent_type":"researcher","description":"Compare libraries","prompt":"Compare them"}}])") +
            claudeSay("user", R"([{"type":"tool_result","tool_use_id":"c1","content":"B is best"}])",
                      R"(,"toolUseResult":{"agentId":"a7"})") +
            claudeSay("assistant", R"([{"type":"text","text":"Take B."}])") + "{\"type\":\"user\",\"mess");
    const std::string sidechain = R"(,"isSidechain":true,"agentId":"a7")";
    write(".claude/projects/-p/s1/subagents/agent-a7.jsonl",
          claudeSay("user", R"("Compare them")", sidechain) +
              claudeSay("assistant", R"([{"type":"text","text":"B is best, A is slow."}])", sidechain));
    const auto all = sessions();
    ASSERT_EQ(all.size(), 2U);
    const auto conversations = ConversationGrouping::conversations(all, {.now = {1'772'400'000}});
    ASSERT_EQ(conversations.size(), 1U);
    EXPECT_EQ(conversations[0].title.substr(0, 24), "Compare three libraries.");
    EXPECT_EQ(conversations[0].preview, "B is best, A is slow.") << "the latest words of all";
    EXPECT_EQ(conversations[0].previewAuthor, ConversationAuthor::subagent("researcher"));
    ASSERT_EQ(conversations[0].runs.size(), 1U);
    EXPECT_EQ(conversations[0].runs[0].name, "researcher");
    EXPECT_EQ(conversations[0].runs[0].delegationID, "c1");
    EXPECT_TRUE(conversations[0].runs[0].finished);
    auto feed = ConversationAssembly::feed(SessionCatalog::story(conversations[0], all).parts);
    const auto tasks = ConversationTask::tasks(feed, conversations[0].runs);
    ASSERT_EQ(tasks.size(), 1U) << told();
    EXPECT_EQ(tasks[0].title, "Compare libraries");
    EXPECT_EQ(tasks[0].outcome, ConversationTask::Outcome::done);
    EXPECT_EQ(told().find(secret), std::string::npos) << told();
    const auto whole = SessionCatalog::wholeText(*conversations[0].instructionLocation);
    ASSERT_TRUE(whole);
    EXPECT_TRUE(whole->starts_with("Compare three libraries. Token: ghp_••••")) << *whole;
}

TEST_F(SessionCatalogTests, codexRollout) {
    write(
        ".codex/sessions/2026/03/01/rollout-2026-03-01T09-00-00-s2.jsonl",
        line("session_meta", R"("payload":{"id":"s2","cwd":"/q"})") +
            codexItem(
                R"({"type":"message","role":"user","content":[{"type":"input_text","text":"<environment_context>x</environment_context>"}]})") +
            codexItem(R"({"type":"message","role":"user","content":[{"type":"input_text","text":"Fix the tests"}]})") +
            codexItem(
                R"({"type":"function_call","name":"shell","call_id":"1","arguments":"{\"command\":[\"bash\",\"-lc\",\"git commit -m x\"]}"})") +
            codexItem(
                R"({"type":"custom_tool_call","name":"apply_patch","input":"*** Begin Patch\n*** Update File: a.md\n*** End Patch"})") +
            codexItem(R"({"type":"message","role":"assistant","content":[{"type":"output_text","text":"Fixed."}]})") +
            line("event_msg", R"("payload":{"type":"turn_aborted"})"));
    const auto all = sessions();
    ASSERT_EQ(all.size(), 1U);
    EXPECT_EQ(all[0].instruction, "Fix the tests");
    EXPECT_EQ(all[0].cwd, "/q");
    EXPECT_TRUE(all[0].interrupted);
    const std::string feed = told();
    EXPECT_NE(feed.find("Fix the tests"), std::string::npos) << feed;
    EXPECT_NE(feed.find("Edited 1 file"), std::string::npos) << feed;
    EXPECT_NE(feed.find("Fixed."), std::string::npos) << feed;
}

// The end of a turn does not undo its failure; what the agent does next does.
TEST_F(SessionCatalogTests, howACodexSessionStands) {
    const std::string ask = codexItem(R"({"type":"message","role":"user","content":[{"text":"Fix it"}]})");
    const std::string answer = codexItem(R"({"type":"message","role":"assistant","content":[{"text":"Fixed."}]})");
    const auto event = [](std::string_view type) {
        return line("event_msg", R"("payload":{"type":")" + std::string(type) + R"("})");
    };
    const struct {
        std::string lines;
        bool finished, failed, interrupted;
    } rows[] = {
        {ask + answer, false, false, false},
        {ask + answer + event("task_complete"), true, false, false},
        {ask + event("error") + event("task_complete"), false, true, false},
        {ask + event("error") + answer + event("turn_complete"), true, false, false},
        {ask + event("error") + event("turn_aborted"), false, false, true},
        {ask + event("turn_aborted") + ask, false, false, false},
    };
    for (const auto& row : rows) {
        write(".codex/sessions/2026/03/01/rollout-1.jsonl",
              line("session_meta", R"("payload":{"id":"s2","cwd":"/q"})") + row.lines);
        const auto all = sessions();
        ASSERT_EQ(all.size(), 1U);
        EXPECT_EQ(all[0].finished, row.finished) << row.lines;
        EXPECT_EQ(all[0].failed, row.failed) << row.lines;
        EXPECT_EQ(all[0].interrupted, row.interrupted) << row.lines;
    }
}

TEST_F(SessionCatalogTests, geminiChat) {
    write(".gemini/tmp/hash/chats/session-1.json",
          R"({"sessionId":"s3","startTime":"2026-03-01T09:00:00.000Z","messages":[
        {"type":"user","timestamp":"2026-03-01T09:00:01.000Z","content":"Write a poem"},
        {"type":"gemini","timestamp":"2026-03-01T09:00:02.000Z","content":"","toolCalls":[{"name":"write_file","args":{"file_path":"/p/poem.md"}}]},
        {"type":"gemini","timestamp":"2026-03-01T09:00:09.000Z","content":"It is in poem.md."}]})");
    const auto all = sessions();
    ASSERT_EQ(all.size(), 1U);
    EXPECT_TRUE(all[0].finished);
    EXPECT_EQ(all[0].preview, "It is in poem.md.");
    EXPECT_NE(told().find("Edited 1 file"), std::string::npos) << told();
}

// Messages are read one at a time: a record may have its keys in any order, strange messages among the good ones, and
// an end that is still being written.
TEST_F(SessionCatalogTests, geminiChatsThatAreNotAsWritten) {
    const std::string user =
        R"({"type":"user","timestamp":"2026-03-01T09:00:01.000Z","content":"Write \ud83d a poem"})";
    const std::string strange = R"([1], "text", null, {}, {"type":7}, {"type":"user","content":"\q"})";
    const std::string padding = R"({"type":"info","content":")" + std::string(3 << 20, 'x') + R"("})";
    const std::string answer = R"({"type":"gemini","timestamp":"2026-03-01T09:00:09.000Z","content":"Here {it} is."})";
    const std::string messages = R"("messages" : [ )" + strange + " ,\n" + user + "," + padding + " , " + answer;
    write(".gemini/tmp/a/chats/session-1.json",
          R"({"startTime":null,"other":{"messages":[]},)" + messages + R"( ] ,"summary":"A poem","sessionId":"s1"})");
    write(".gemini/tmp/b/chats/session-2.json", R"({"sessionId":"s2",)" + messages + R"(, {"type":"gemini","conte)");
    write(".gemini/tmp/c/chats/session-3.json", R"({"sessionId":"s3",)");
    const auto all = sessions();
    ASSERT_EQ(all.size(), 2U);
    for (const ConversationSession& session : all) {
        EXPECT_EQ(session.instruction, "Write \uFFFD a poem") << session.threadID;
        EXPECT_EQ(session.preview, "Here {it} is.") << session.threadID;
    }
}

// A text cut inside a surrogate pair costs its half character, and no more.
TEST_F(SessionCatalogTests, halfCharacters) {
    write(".claude/projects/-p/s1.jsonl", claudeSay("user", R"("Fix \ud83d it \\ud83d \ud83d\ude00 \ude00")") +
                                              claudeSay("assistant", R"([{"type":"text","text":"Working on it."}])"));
    EXPECT_EQ(sessions().front().instruction, "Fix \uFFFD it \\ud83d 😀 \uFFFD");
}

// However many calls of tools stand behind the agent's last words, these are the preview.
TEST_F(SessionCatalogTests, theLatestWordsAreThePreview) {
    std::string text =
        claudeSay("user", R"("Fix it")") + claudeSay("assistant", R"([{"type":"text","text":"On it."}])");
    for (int call = 0; call < 40; ++call) {
        text += claudeSay("assistant", R"([{"type":"tool_use","id":"c","name":"Bash","input":{"command":"ls"}}])");
    }
    write(".claude/projects/-p/s1.jsonl", text);
    const auto all = sessions();
    EXPECT_EQ(all.front().preview, "On it.");
    EXPECT_FALSE(all.front().finished);
}

TEST_F(SessionCatalogTests, moreRecordsThanOpenFiles) {
    for (int number = 0; number < 1'200; ++number) {
        std::string text = claudeSay("user", R"("Hello")");
        text.replace(text.find("s1"), 2, "t" + std::to_string(number));
        write(".claude/projects/-p/t" + std::to_string(number) + ".jsonl", text);
    }
    EXPECT_EQ(sessions().size(), 1'200U);
}

TEST_F(SessionCatalogTests, unchangedFilesAreNotReadAgain) {
    const std::string path = ".claude/projects/-p/s1.jsonl";
    const std::string text = claudeSay("user", R"("Hello there")");
    write(path, text);
    ASSERT_EQ(sessions().size(), 1U);
    std::string cache = testing::readFile(home_ / "sessions.json");
    cache.replace(cache.find("Hello there"), 11, "Hello again");
    testing::writeFile(home_ / "sessions.json", cache);
    EXPECT_EQ(sessions().front().instruction, "Hello again") << "the cache was not asked";
    write(path, text + claudeSay("assistant", R"([{"type":"text","text":"Hi"}])"));
    EXPECT_EQ(sessions().front().instruction, "Hello there");
    testing::writeFile(home_ / "sessions.json", "{\"version\":1,");
    EXPECT_EQ(sessions().size(), 1U);
    std::filesystem::remove(home_ / path);
    EXPECT_TRUE(sessions().empty());
}

TEST_F(SessionCatalogTests, whatIsNoRecord) {
    std::filesystem::create_directories(home_ / ".claude/projects/-p/x.jsonl");
    ASSERT_EQ(::mkfifo((home_ / ".claude/projects/-p/pipe.jsonl").c_str(), 0600), 0);
    std::filesystem::create_symlink("loop.jsonl", home_ / ".claude/projects/-p/loop.jsonl");
    std::filesystem::create_directory_symlink(home_ / ".claude", home_ / ".claude/projects/-p/circle");
    std::mt19937_64 random(6);
    std::string noise(10'000, '\0');
    for (char& byte : noise) {
        byte = static_cast<char>(random());
    }
    write(".claude/projects/-p/noise.jsonl", noise);
    write(".gemini/tmp/h/chats/session-2.json", noise);
    write(".codex/sessions/rollout-1.jsonl",
          "[]\n5\n\"x\"\n{}\n{\"payload\":5}\n{\"payload\":{},\"type\":\"session_meta\"}\n");
    EXPECT_TRUE(sessions().empty());
}

// A record that is cut anywhere is read as far as it goes.
TEST_F(SessionCatalogTests, recordsAreReadWhileTheyAreWritten) {
    const std::string text =
        claudeSay("user", R"("Ask")") + claudeSay("assistant", R"([{"type":"text","text":"Answer"}])");
    for (std::size_t length = 0; length <= text.size(); ++length) {
        write(".claude/projects/-p/s1.jsonl", std::string_view(text).substr(0, length));
        (void)told();
    }
    EXPECT_NE(told().find("Answer"), std::string::npos);
}

TEST_F(SessionCatalogTests, longLinesArePassedOver) {
    write("record", "first\n" + std::string(RecordFile::longestLine + 1'000'000, 'x') + "\n\nlast\nhalf");
    const auto file = RecordFile::open((home_ / "record").string());
    ASSERT_TRUE(file);
    std::vector<std::string> lines;
    file->walk(0, [&lines](const RecordFile::Line& one) {
        lines.emplace_back(one.text);
        return true;
    });
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "last", "half"}));
    lines.clear();
    file->walk(6 + static_cast<std::int64_t>(RecordFile::longestLine) + 1'000'002,
               [&lines](const RecordFile::Line& one) {
                   lines.emplace_back(one.text);
                   return false;
               });
    EXPECT_EQ(lines, std::vector<std::string>{"last"});
}

}  // namespace
}  // namespace vellark
