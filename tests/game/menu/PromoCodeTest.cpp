// Promo codes: typed as a finger would, paid once per device whatever the letter case, the special
// code's bonus, the shared code copied, and the code list itself against the game's other keys.
#include "engine/platform/FileSystem.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SystemShell.h"
#include "engine/ui/InputField.h"
#include "game/core/TextCase.h"
#include "game/menu/PromoCodeList.h"
#include "tests/support/TempDir.h"
#include "tests/game/menu/EconomyFixture.h"

#include <cstdlib>
#include <regex>
#include <set>

namespace menu_test {
namespace {

// Types codes into the shop's code menu and checks the notice, the gems, the saved profile and the
// preference that marks a code as used; further tests load broken lists and compare the real list
// with the game's other keys. A code is matched through its lower-case form, which is also its
// preference key, so a key shared with something else in the game could make a code look used. The
// tests go through OpenCodes, then Enter, then CloseNotice, and a paid code closes the code menu
// while a refused one leaves it open.
class PromoCodeTest : public EconomyTest {
protected:
    AllScript& OpenCodes() {
        AllScript& menu = OpenWith({});
        EXPECT_TRUE(Tap("OpenShop"));
        EXPECT_TRUE(Tap("OpenCodeMenu"));
        return menu;
    }
    // Types the code into the field and presses the button; the notice it answers with closes.
    void Enter(const std::string& code) {
        // The text has to be set before the button is tapped, as an empty field keeps the button
        // disabled and the tap would fail. An ASSERT here leaves this helper but not the test that
        // called it.
        ASSERT_TRUE(Tap("inputCode"));
        hub->inputCode->SetText(code);  // what the keyboard would type
        ASSERT_TRUE(Tap("CheakedCode"));
    }
    // Kept apart from Enter so a test can look at the notice before it goes.
    void CloseNotice() { ASSERT_TRUE(Tap("OffInfoMenu")); }
};

TEST_F(PromoCodeTest, ACodePaysOnceInWhateverCaseItIsTyped) {
    AllScript& menu = OpenCodes();
    EXPECT_FALSE(menu.codeButton->interactable()) << "an empty field keeps the button off";
    Enter("ZorbStart");
    EXPECT_TRUE(Shown("gemsCodeNotice"));
    EXPECT_EQ(TextOf(menu.gemsCode), "50 гемов");
    EXPECT_FALSE(Shown("codeMenu"));
    EXPECT_EQ(menu.inputCode->text(), "");
    EXPECT_EQ(data->Gems(), 50);
    EXPECT_EQ(data->TotalNumberOfGems(), 50);
    // The used mark is stored under the lower-case form, not under the code as typed.
    EXPECT_EQ(zv::Prefs::GetInt("zorbstart"), 1);
    EXPECT_EQ(TextOf(menu.gemsMenuShop), "50");
    EXPECT_EQ(TextOf(menu.statistics3), "50");
    EXPECT_EQ(Saved()->Gems, 50);
    CloseNotice();
    // The last spelling has spaces around it as well, so the input must be trimmed before it is
    // looked up.
    for (const char* again : {"ZorbStart", "zorbstart", "ZORBSTART", " zorbSTART "}) {
        SCOPED_TRACE(again);
        ASSERT_TRUE(Tap("OpenCodeMenu"));
        Enter(again);
        EXPECT_TRUE(Shown("codeEntered"));
        EXPECT_TRUE(Shown("codeMenu"));
        CloseNotice();
        // A refused code leaves the menu open, so it is closed here for the next round to open it
        // afresh.
        ASSERT_TRUE(Tap("ClosedCodeMenu"));
    }
    EXPECT_EQ(data->Gems(), 50);
}

TEST_F(PromoCodeTest, CyrillicCodesMatchInAnyCaseTooAndUnknownCodesPayNothing) {
    AllScript& menu = OpenCodes();
    // Lower-casing has to cover Cyrillic, Ё included; folding just the Latin letters would not
    // find this code.
    Enter("зорбёлка");  // listed as ЗОРБЁЛКА
    EXPECT_TRUE(Shown("gemsCodeNotice"));
    EXPECT_EQ(zv::Prefs::GetInt("зорбёлка"), 1);
    CloseNotice();
    ASSERT_TRUE(Tap("OpenCodeMenu"));
    Enter("зорбелка");  // Е is not Ё
    EXPECT_TRUE(Shown("codeNoticeError"));
    // An unknown code must leave no used mark behind. The 50 gems below are those of the first
    // code.
    EXPECT_FALSE(zv::Prefs::HasKey("зорбелка"));
    EXPECT_EQ(data->Gems(), 50);
    EXPECT_EQ(menu.inputCode->text(), "зорбелка") << "the typed code stays to be corrected";
}

TEST_F(PromoCodeTest, OnlyTheSpecialCodeTypedExactlyPaysItsBonus) {
    // All three spellings match the same code, but the bonus compares the text as typed:
    // "@plumbago" pays 1000, the others the usual 50.
    const struct {
        const char* typed;
        std::int32_t gems;
    } kCases[] = {{"@PLUMBAGO", 50}, {"@plumbago", 1000}, {"@Plumbago", 50}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.typed);
        // The code can be used once, so without a fresh start the second row would be refused as
        // already entered.
        FreshStart();
        AllScript& menu = OpenCodes();
        Enter(c.typed);
        EXPECT_EQ(data->Gems(), c.gems);
        EXPECT_EQ(data->TotalNumberOfGems(), c.gems);
        // The notice reads 50 for the bonus row too, although 1000 gems were paid.
        EXPECT_EQ(TextOf(menu.gemsCode), "50 гемов");
        EXPECT_EQ(zv::Prefs::GetInt("@plumbago"), 1);
    }
}

TEST_F(PromoCodeTest, TheSharedCodeIsTheLastOfTheListAndIsCopied) {
    // The copied texts are shared by the whole process, so they are cleared before the test and
    // again after it.
    zv::SystemShell::ClearHistory();
    OpenCodes();
    // Gives the menu a frame before the label is read.
    engine().RunFrames(1);
    const std::string last = PromoCodeList::Get().codes.back();
    EXPECT_EQ(TextOf("_promocodeText"), last);
    ASSERT_TRUE(Tap("CopyPromoCode"));
    ASSERT_FALSE(zv::SystemShell::CopiedTexts().empty());
    EXPECT_EQ(zv::SystemShell::CopiedTexts().back(), last);
    EXPECT_TRUE(Shown("_copyNotice"));
    zv::SystemShell::ClearHistory();
}

TEST(PromoCodeList, BrokenListsAreRefused) {
    zv::test::TempDir dir;
    // Each reason is a piece of the message the loader must throw. The third list holds two
    // spellings that become one in lower case and would share a used mark; the last one misspells
    // the field, so the message has to name "codes".
    const struct {
        const char* json;
        const char* reason;
    } kCases[] = {
        {R"({"codes": []})", "no code"},
        {R"({"codes": [{"code": ""}]})", "an empty code"},
        {R"({"codes": [{"code": "ЁЖ1"}, {"code": "ёж1"}]})", "listed twice"},
        {R"({"codez": []})", "codes"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.json);
        zv::FileSystem::WriteAllTextAtomic(dir / "codes.json", c.json);
        try {
            PromoCodeList::Load(dir / "codes.json");
            // Reached when the loader did not throw. It records a failure without throwing, so the
            // handler below does not swallow it.
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

// Every string the game's sources spell out, a superset of its preference keys, and the keys the
// first start writes (some are composed, some belong to screens still to come).
std::set<std::string> KeysOfTheGame() {
    const char* source = std::getenv("ZV_TEST_DATA");
    // The empty set returned here would make the key comparison pass with nothing checked; the
    // recorded failure and the caller's own check prevent that.
    if (source == nullptr) {
        ADD_FAILURE() << "ZV_TEST_DATA is not set";
        return {};
    }
    const std::filesystem::path root = std::filesystem::path(source) / "game";
    // Captures what stands between two quotes on one line, stepping over escaped characters, so \"
    // does not end the match. Escapes are kept as written. The raw string needs its own delimiter
    // because the pattern itself contains a bracket followed by a quote.
    const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        // Must be a named variable: the regex iterators point into this text and would dangle on a
        // temporary.
        const std::string text = zv::FileSystem::ReadAllText(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator();
             ++it)
            keys.insert((*it)[1].str());
    }
    // These keys are put together from a prefix and a number, so no single literal in the sources
    // spells them out.
    for (int i = 5; i <= 32; ++i) keys.insert("BuyBG" + std::to_string(i));
    for (int i = 0; i <= 9; ++i) keys.insert("url" + std::to_string(i));
    for (int i = 1; i <= 5; ++i) keys.insert("infoMiniGame" + std::to_string(i));
    for (int i = 1; i <= 3; ++i) keys.insert("MiniGame" + std::to_string(i) + "BestScore");
    for (int i = 1; i <= 3; ++i) keys.insert("MiniGame" + std::to_string(i) + "Score");
    for (const char* key : {"urlAvatar",
                            "urlBg",
                            "Music",
                            "DeathCount",
                            "VimoMan",
                            "NicknameColorButtonID",
                            "IdAvatar",
                            "IdBG",
                            "BuyRedMoscow",
                            "BuyAmogus",
                            "BuyFred",
                            "BuyPC",
                            "BuyXYGI",
                            "BuySAMURAIDOG",
                            "kotolt",
                            "shpion",
                            "racer",
                            "cry",
                            "ver2",
                            "QuantityViewAds",
                            "LVL",
                            "SelectedAvatar",
                            "ChooseMiniGame",
                            "VimoBirdBestScore",
                            "VimoBirdScore",
                            "ZorbPongBestScore",
                            "ZorbPongScore",
                            "NicknameColorR",
                            "NicknameColorG",
                            "NicknameColorB",
                            "Birthday",
                            "zorbPass2PriseMassTake",
                            "email",
                            "password",
                            "Autorization",
                            "Age"})
        keys.insert(key);
    return keys;
}

TEST(PromoCodeList, TheGamesListKeepsClearOfEveryOtherKey) {
    const PromoCodeList& list = PromoCodeList::Get();
    ASSERT_GE(list.codes.size(), 8u);
    EXPECT_EQ(list.firstStartCodes.size(), 7u);
    const auto plumbago = std::find(list.codes.begin(), list.codes.end(), "@plumbago");
    ASSERT_NE(plumbago, list.codes.end());
    EXPECT_NE(plumbago, list.codes.end() - 1) << "the last code is shown to everybody";
    const std::set<std::string> codes(list.codes.begin(), list.codes.end());
    const std::set<std::string> keys = KeysOfTheGame();
    // Looks for a key known to be in the sources, since a scan that found nothing would clear
    // every code.
    ASSERT_TRUE(keys.contains("zorbPassPriseMassTake")) << "the sources were read";
    for (const std::string& code : list.codes) {
        const std::string key = PromoCodeList::UsedKey(code);
        EXPECT_EQ(key, game::ToLowerCase(code));
        // A lower-case form that is itself a listed code may also appear in the sources, because
        // the game can name its own codes. Any other match is a clash.
        EXPECT_TRUE(codes.contains(key) || !keys.contains(key))
            << code << " is kept under a key the game uses";
    }
    std::vector<std::string> firstStart = list.FirstStartKeys();
    // Copying into a set drops duplicates, so a size of 7 means seven different keys.
    EXPECT_EQ(std::set<std::string>(firstStart.begin(), firstStart.end()).size(), 7u);
}

}  // namespace
}  // namespace menu_test
