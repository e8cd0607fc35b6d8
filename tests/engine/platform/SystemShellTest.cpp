/*
 * Checks which strings the shell takes as addresses and what it keeps of opened addresses and
 * copied texts. That history is static and outlives a test, so the fixture clears it before and
 * after each one, and the tests read it back in call order.
 */
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/SystemShell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zv {
namespace {

class SystemShellTest : public ::testing::Test {
protected:
    SystemShellTest() { SystemShell::ClearHistory(); }
    ~SystemShellTest() override { SystemShell::ClearHistory(); }
    Engine engine;  // headless
};

TEST_F(SystemShellTest, HeadlessRunsRecordAddressesAndClipboardTextsInOrder) {
    LogCapture log;
    EXPECT_TRUE(SystemShell::OpenURL("https://example.org/privacy?lang=ru"));
    EXPECT_TRUE(SystemShell::OpenURL("market://details?id=game"));
    EXPECT_TRUE(SystemShell::SetClipboardText("ПРОМО-2024"));
    EXPECT_EQ(SystemShell::OpenedUrls(),
              (std::vector<std::string>{"https://example.org/privacy?lang=ru", "market://details?id=game"}));
    EXPECT_EQ(SystemShell::CopiedTexts(), (std::vector<std::string>{"ПРОМО-2024"}));
    EXPECT_TRUE(log.Contains("https://example.org/privacy?lang=ru"));  // SDL cannot confirm, so it is logged
}

TEST_F(SystemShellTest, TextThatIsNotAnAddressIsRefusedAndNotRecorded) {
    // Covers a missing or empty scheme, one starting with a digit or a dash, nothing after the
    // colon, and blanks or a line break inside.
    for (const char* bad : {"", "example.org", ":nothing", "1http://x", "https:", "https://a b",
                            "https://x\n--help", "-x:y", "ht tp://x"}) {
        // A fresh capture per string, so an earlier warning cannot satisfy this one.
        LogCapture log;
        EXPECT_FALSE(SystemShell::OpenURL(bad)) << bad;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Not an address")) << bad;
    }
    EXPECT_TRUE(SystemShell::OpenedUrls().empty());
}

}  // namespace
}  // namespace zv
