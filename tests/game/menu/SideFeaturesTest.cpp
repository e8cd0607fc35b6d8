// The menu's jokes: the bread clicker's count and its effects, the pretend chat, the side menu.
#include "game/menu/chat/InAPPChat.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/menu/side/BreadClicker.h"
#include "game/menu/side/JokeBox.h"
#include "engine/core/LogCapture.h"
#include "tests/game/menu/MenuFixture.h"

#include <fmt/format.h>

namespace menu_test {
namespace {

using Assets::Scripts::Chat::ChatMessage;
using Assets::Scripts::Chat::InAPPChat;

// Every test starts with a registered player in the open profile menu, so the bread can be tapped
// as a player would tap it.
class BreadTest : public MenuTest {
protected:
    void SetUp() override {
        Open(Registered);
        ASSERT_TRUE(Tap("OpenProfileMenu"));
    }
    // A tap on the bread after `before` earlier taps.
    ::testing::AssertionResult TapAfter(int before) {
        // The count is written straight into the stored preference and the tap then counts on from
        // it, so TapAfter(49) makes the fiftieth tap without 49 real ones. This works only while
        // the clicker reads its count from the preference at the tap.
        zv::Prefs::SetInt(BreadClicker::kClicksKey, before);
        return Tap("OnBreadClicked");
    }
    // A hidden window reads as "", whatever text its label still holds, so comparing with "" means
    // that no message is showing.
    std::string Said() const { return Shown("_infoWindow") ? TextOf(clicker()._infoWindowText) : ""; }
    static BreadClicker& clicker() { return *Find("bread")->GetComponent<BreadClicker>(); }
    static const char* MessageAt(int count) {
        for (const BreadClicker::Step& step : BreadClicker::Steps())
            if (step.count == count) return step.message;
        // No step has this count. The result is compared with a std::string, which must not be
        // given nullptr, so ask only for counts that have a step, as the tests do with 1 and 3.
        return nullptr;
    }
};

TEST_F(BreadTest, TheCountGoesUpAndTheMessagesComeAtTheirCounts) {
    EXPECT_EQ(Said(), "");
    ASSERT_TRUE(TapAfter(0));
    EXPECT_EQ(zv::Prefs::GetInt(BreadClicker::kClicksKey), 1);
    EXPECT_EQ(Said(), MessageAt(1));
    EXPECT_TRUE(Shown("breadCrumbs"));
    ASSERT_TRUE(Tap("OnBreadClicked"));  // 2 says nothing new
    // The window keeps the last message when a count has no step of its own, so after two taps the
    // text of 1 still stands.
    EXPECT_EQ(Said(), MessageAt(1));
    ASSERT_TRUE(Tap("OnBreadClicked"));
    EXPECT_EQ(Said(), MessageAt(3));
}

TEST_F(BreadTest, TheBoxComesAtFiftyOpensAtFiftyOneAndTheBreadComesBackAtSixty) {
    ASSERT_TRUE(TapAfter(49));
    EXPECT_TRUE(Shown("breadBox"));
    EXPECT_EQ(Said(), "Все, теперь хлеб под надежной защитой!");
    // This tap counts on from the 50 that the tap before it stored, which makes 51.
    ASSERT_TRUE(Tap("OnBreadClicked"));
    EXPECT_FALSE(Shown("breadBox"));
    EXPECT_TRUE(Shown("breadBoxOpen"));
    EXPECT_TRUE(Shown("breadBoxHandle"));
    EXPECT_EQ(Said(), "Все, теперь хлеб под надежной защитой!") << "51 adds no message";
    // Jumps from 51 to the 55th tap, which hides the bread. The taps 52 to 54 never happen, so the
    // effects of 55 must not depend on them.
    ASSERT_TRUE(TapAfter(54));
    EXPECT_FALSE(Shown("breadImage"));
    // 59 + 1 = 60, which brings the picture back and takes away the open box and its handle, both
    // showing since 51. Hiding the picture at 55 must leave something that takes the tap, or the
    // bread could never return.
    ASSERT_TRUE(TapAfter(59)) << "the bread's spot can still be tapped";
    EXPECT_TRUE(Shown("breadImage"));
    EXPECT_FALSE(Shown("breadBoxOpen"));
    EXPECT_FALSE(Shown("breadBoxHandle"));
}

TEST_F(BreadTest, AfterTheLastMessageTheCountStartsOver) {
    ASSERT_TRUE(TapAfter(64));
    EXPECT_EQ(Said(), "Это было последнее оригинальное сообщение, дальше они будут повторяться.");
    // The 65th tap shows the last message and stores 0 in the same step, so the next tap counts as
    // 1 and not as 66.
    EXPECT_EQ(zv::Prefs::GetInt(BreadClicker::kClicksKey), 0);
    ASSERT_TRUE(Tap("OnBreadClicked"));
    EXPECT_EQ(zv::Prefs::GetInt(BreadClicker::kClicksKey), 1);
    EXPECT_EQ(Said(), MessageAt(1));
}

class ChatTest : public MenuTest {
protected:
    void SetUp() override {
        Open(Registered);
        ASSERT_TRUE(Tap("OpenInappChatMenu"));
        // Taken after the menu has opened. The pointer belongs to the scene, and the tests only
        // borrow it.
        chat = Find("_inappChat")->GetComponent<InAPPChat>();
    }
    // The messages of a chat tab, oldest first.
    static std::vector<ChatMessage*> Messages(std::int32_t tab) {
        const zv::GameObject* view = Find(fmt::format("_chatTypes[{}]", tab));
        // The list is a snapshot: messages sent later are not in it, so the tests call this again
        // after each Send.
        return view->GetComponentsInChildren<ChatMessage>(true);
    }
    void Send(const std::string& text) {
        // Silences whatever played before, so that a sound heard after the call can only come from
        // this message.
        hub->myFx->Stop();
        chat->_playerChatInputField->SetText(text);
        ASSERT_TRUE(Tap("SendChatMessage"));
    }
    InAPPChat* chat = nullptr;
};

TEST_F(ChatTest, EachPartnerAnswersInItsOwnWay) {
    EXPECT_TRUE(Shown("_chatTypes[2]")) << "the picture partner first";
    // The tab may open with messages of its own. Indexes are counted from this size: the player's
    // message lands at [greeting] and the answer at [greeting + 1].
    const size_t greeting = Messages(2).size();
    Send("Привет!");
    std::vector<ChatMessage*> messages = Messages(2);
    ASSERT_EQ(messages.size(), greeting + 2);
    // The player's text is shown with a line break added, while the partners' answers below are
    // compared without one.
    EXPECT_EQ(TextOf(messages[greeting]->_messageField), "Привет!\n");
    EXPECT_EQ(TextOf(messages[greeting]->_friendName), "Вимо");
    // This partner answers with a picture, so the sprite is checked instead of a text. The
    // assertion comes first because the next line goes through the pointer.
    ASSERT_TRUE(messages[greeting + 1]->_tinkoffMeme);
    EXPECT_NE(messages[greeting + 1]->_tinkoffMeme->sprite(), nullptr);
    EXPECT_TRUE(hub->myFx->isPlaying());
    EXPECT_EQ(TextOf(chat->_playerChatInputField->textComponent()), "");

    // The first element spells out std::pair so that the list's type can be deduced from it; the
    // second then needs only braces.
    for (const auto& [tab, name] : {std::pair{0, "Тяночка"}, {1, "Кун"}}) {
        ASSERT_TRUE(Tap(fmt::format("SwitchChat({})", tab)));
        EXPECT_FALSE(Shown("_chatTypes[2]"));
        Send("Как дела?");
        messages = Messages(tab);
        const ChatMessage* reply = messages.back();
        EXPECT_EQ(TextOf(reply->_friendName), name);
        const auto& lines = tab == 0 ? chat->_tyanMessages : chat->_kunMessages;
        // The test does not know which line the partner picks, so it only asks that the answer is
        // one of that partner's own lines.
        EXPECT_NE(std::find(lines.begin(), lines.end(), TextOf(reply->_messageField)), lines.end());
    }
}

TEST_F(ChatTest, AnEmptyMessageAddsNothingAndMakesNoSound) {
    const size_t before = Messages(2).size();
    // Opening the chat may have made a sound, which must not be taken for one made by the empty
    // message.
    hub->myFx->Stop();
    ASSERT_TRUE(Tap("SendChatMessage"));
    EXPECT_EQ(Messages(2).size(), before);
    EXPECT_FALSE(hub->myFx->isPlaying());
}

TEST_F(ChatTest, ALongChatKeepsItsNewestMessages) {
    // Each Send adds two messages, the player's and the answer, so 30 rounds bring 60 on top of
    // the greeting.
    for (int i = 0; i < 30; ++i) Send(fmt::format("Сообщение {}", i));
    engine().RunFrames(1);  // the oldest are gone at the end of the frame
    const std::vector<ChatMessage*> messages = Messages(2);
    ASSERT_EQ(messages.size(), InAPPChat::kKeptMessages);
    // The last entry is the partner's answer, so the player's newest message is the one before it.
    EXPECT_EQ(TextOf(messages[messages.size() - 2]->_messageField), "Сообщение 29\n");
}

TEST_F(ChatTest, TheChatKeepsTheNicknameItWasOpenedWith) {
    data->SetNickname("Новое имя");
    Send("Это я");
    // Index 1 is the player's message, which relies on the picture partner's tab opening with
    // exactly one greeting.
    EXPECT_EQ(TextOf(Messages(2)[1]->_friendName), "Вимо");
}

class JokeBoxTest : public MenuTest {
protected:
    // The gems are added in the setup callback, on top of the registered player's data, and the
    // side menu is then opened with half a second to slide in before anything in it is tapped.
    void OpenWithGems(std::int32_t gems) {
        Open([gems](DataService& d) {
            Registered(d);
            d.AddGems(gems);
        });
        ASSERT_TRUE(Tap("OpenCloseAdidas"));
        engine().RunSeconds(0.5);
        box = Find("JokeBox")->GetComponent<JokeBox>();
    }
    JokeBox* box = nullptr;
};

TEST_F(JokeBoxTest, FiveGemsBuyAJokeThatOpensAndCountsOneCase) {
    OpenWithGems(5);
    ASSERT_TRUE(Tap("BuyCase"));
    EXPECT_EQ(data->Gems(), 0);
    EXPECT_TRUE(Shown("emergenceCase"));
    EXPECT_FALSE(Shown("jokePanel"));
    // The joke is drawn at the purchase: its text is already set while the panel that shows it is
    // still hidden.
    const std::string joke = TextOf(box->joke_text);
    EXPECT_NE(std::find(box->joke.begin(), box->joke.end(), joke), box->joke.end());

    ASSERT_TRUE(Tap("JokeBox/Open"));
    EXPECT_FALSE(Tap("JokeBox/Open")) << "refused while the case opens";
    // Long enough for the opening to finish, after which the same button closes the box instead of
    // opening it.
    engine().RunSeconds(2.0);
    EXPECT_TRUE(Shown("jokePanel"));
    EXPECT_FALSE(Shown("emergenceCase"));
    ASSERT_TRUE(Tap("JokeBox/Open"));
    EXPECT_FALSE(Shown("JokeBox"));
    // The event goes out twice in the whole round, while the case is counted once.
    EXPECT_EQ(Sent(Assets::Scripts::Services::AnalyticsEvents::kIsOpenJokes), 2);
    EXPECT_EQ(data->TotalNumberOfOpenCases(), 1);
}

TEST_F(JokeBoxTest, FourGemsBuyNothing) {
    OpenWithGems(4);
    // The tap itself succeeds: one gem short of the price of 5, the button still works and the
    // refusal comes as a notice.
    ASSERT_TRUE(Tap("BuyCase"));
    EXPECT_EQ(data->Gems(), 4);
    EXPECT_FALSE(Shown("JokeBox"));
    EXPECT_TRUE(Shown("shopNotice"));
}

TEST_F(JokeBoxTest, WithoutJokesNothingIsSoldOrDrawn) {
    OpenWithGems(50);
    // Emptied after the menu has opened, so the purchase itself has to notice that there is
    // nothing to draw, and has to do so before it takes any gems.
    box->joke.clear();
    zv::LogCapture log;
    box->BuyCase();
    EXPECT_EQ(data->Gems(), 50);
    EXPECT_FALSE(Shown("JokeBox"));
    EXPECT_TRUE(log.Contains(zv::LogLevel::Error, "No jokes"));
}

TEST_F(MenuTest, TheSideMenuSlidesInAndIsHiddenWhenItHasSlidOut) {
    Open(Registered);
    ASSERT_TRUE(hub->adidasMenu);
    EXPECT_FALSE(Shown("adidasMenu"));
    hub->OpenCloseAdidas();
    // The flag turns at the call, but the object is switched off only when the slide out ends. In
    // between, onOffAdidas is false while the menu is still active.
    EXPECT_TRUE(hub->onOffAdidas);
    EXPECT_TRUE(Shown("adidasMenu"));
    engine().RunSeconds(1.0);
    hub->OpenCloseAdidas();
    EXPECT_FALSE(hub->onOffAdidas);
    EXPECT_TRUE(Shown("adidasMenu")) << "still sliding out";
    engine().RunSeconds(1.0);
    EXPECT_FALSE(Shown("adidasMenu"));
}

}  // namespace
}  // namespace menu_test
