// The custom case editor against a picture server of the test's own: which addresses give a
// picture and which are refused with which text, downloads that land in their own slot, the free
// and the paid changes, and what is kept across a restart.
#include "engine/core/LogCapture.h"
#include "tests/game/cases/CustomCaseFixture.h"

#include <string>

namespace cases_test {
namespace {

TEST_F(CustomCaseTest, AddressesGiveAPictureOrTheirRefusalsText) {
    OpenMenu();
    box->_downloadLimits.timeoutSeconds = 0.5;
    OpenCustomCase();
    OpenSlot(0);
    const struct {
        std::string url;
        std::string error;  // empty: the picture is taken
        int width = 0;
    } cases[] = {
        {server.Url("/pic.png"), "", 8},
        {server.Url("/pic.jpg"), "", 24},
        {"file:///etc/hostname", "Адрес должен начинаться с http:// или https://"},
        {"ftp://127.0.0.1/pic.png", "Адрес должен начинаться с http:// или https://"},
        {server.Url("/to-file"), "Сайт отправил на недопустимый адрес"},
        {server.Url("/hops/6"), "Слишком много перенаправлений"},
        {server.Url("/missing"), "Сайт ответил ошибкой 404"},
        {server.Url("/huge-chunked"), "Файл больше 16 МБ"},
        {server.Url("/slow"), "Сайт слишком долго не отвечает"},
        {server.Url("/page.html"), "По адресу не картинка PNG или JPEG"},
        {server.Url("/truncated.png"), "Картинка повреждена"},
        {server.Url("/wide.png"), "Картинка больше 4096 × 4096 точек"},
        {server.Url("/claims-4097.png"), "Картинка больше 4096 × 4096 точек"},
        {zv::test::LocalHttpServer::ClosedUrl("/pic.png"), "Не удалось связаться с сайтом"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        ASSERT_TRUE(Shown("urlMenu"));
        zv::LogCapture log;
        LoadPicture(c.url);
        EXPECT_EQ(TextOf("errorText"), c.error);
        if (c.error.empty()) {
            EXPECT_EQ(zv::Prefs::GetString("url0"), c.url);
            EXPECT_EQ(StoredWidth(0), c.width);
            EXPECT_EQ(box->brawler->sprite()->texture->width(), c.width);
            EXPECT_FALSE(Shown("urlMenu"));  // the picture came: the address card goes
            box->BrawlerSetting(0);          // back to the address, as reopening the slot does
            continue;
        }
        // Refused: the field is cleared, the slot keeps what it had, the log says why.
        EXPECT_EQ(FieldText("link"), "");
        EXPECT_EQ(zv::Prefs::GetString("url0"), server.Url("/pic.jpg"));
        EXPECT_EQ(StoredWidth(0), 24);
        EXPECT_TRUE(log.Contains(zv::LogLevel::Warning, "refused:"));
    }
    server.gate.Release();
}

// The editor's own rule on top of the downloader's: a result lands in the slot it was started for.
TEST_F(CustomCaseTest, ASlotSwitchedMidDownloadKeepsItsOwnPicture) {
    OpenMenu();
    OpenCustomCase();
    OpenSlot(1);
    ASSERT_TRUE(Type("link", server.Url("/brawler/1.png")));
    ASSERT_TRUE(Tap("load"));  // on its way: it lands on the next frame
    box->BrawlerSetting(2);    // the player is already in slot 2
    Land();
    EXPECT_EQ(zv::Prefs::GetString("url1"), server.Url("/brawler/1.png"));
    EXPECT_EQ(StoredWidth(1), 41);
    EXPECT_EQ(zv::Prefs::GetString("url2"), "");
    EXPECT_EQ(StoredWidth(2), 0);
    EXPECT_EQ(box->brawler->sprite(), box->_defaultBrawler) << "slot 2's preview shows slot 2";
    EXPECT_TRUE(Shown("urlMenu")) << "slot 2 still waits for its address";
    // Slot 2 gets its own, and the case screen shows both.
    LoadPicture(server.Url("/brawler/2.png"));
    EXPECT_EQ(StoredWidth(2), 42);
    EXPECT_EQ(box->brawlersCase[1]->sprite()->texture->width(), 41);
    EXPECT_EQ(box->brawlersCase[2]->sprite()->texture->width(), 42);
}

TEST_F(CustomCaseTest, ASlotsLaterAddressWinsOverOneStillOnItsWay) {
    OpenMenu();
    OpenCustomCase();
    OpenSlot(4);
    zv::LogCapture log;
    box->link->SetText(server.Url("/brawler/7.png"));
    box->LoadImage();
    box->link->SetText(server.Url("/brawler/4.png"));
    box->LoadImage();
    Land();
    EXPECT_EQ(zv::Prefs::GetString("url4"), server.Url("/brawler/4.png"));
    EXPECT_EQ(StoredWidth(4), 44);
    EXPECT_TRUE(log.Contains("/brawler/7.png: the result is dropped"));
}

TEST_F(CustomCaseTest, AnIncompleteCaseIsEditedForFreeAndCountsItsCompleteSlots) {
    OpenMenu();
    OpenCustomCase();
    int fullRaised = 0;
    store->OnCustomCaseSetupFullCompleteHandler.Add([&fullRaised] { ++fullRaised; });
    for (int slot = 0; slot < 9; ++slot) FillSlot(slot);
    EXPECT_EQ(TextOf("countCompleteBrawlers"), "9/10");
    EXPECT_FALSE(box->IsFullComplete);
    EXPECT_EQ(fullRaised, 0);
    EXPECT_FALSE(Shown("OpenBrawlerDescription(-1)")) << "the chooser's tiles wait for a full case";
    // Editing a slot of an incomplete case changes it for nothing.
    OpenSlot(3);
    EXPECT_EQ(FieldText("settingMenu/Body/name"), "Боец 3");
    NameAndSave(" и ко", "");
    EXPECT_EQ(box->_names[3], "Боец 3 и ко");
    EXPECT_EQ(data->Gems(), 500);
    EXPECT_FALSE(Shown("_infoPanel"));

    FillSlot(9);
    EXPECT_EQ(TextOf("countCompleteBrawlers"), "10/10");
    EXPECT_TRUE(box->IsFullComplete);
    EXPECT_EQ(fullRaised, 1);
    EXPECT_TRUE(Shown("createMenu"));
    for (int slot = 0; slot < 10; ++slot) EXPECT_EQ(StoredWidth(slot), 40 + slot) << slot;
    EXPECT_TRUE(zv::FileSystem::Exists(CustomPictureFile(9)));
}

TEST_F(CustomCaseTest, ACompleteCaseChangesOnlyForGemsAndTakesTheBrawlerAway) {
    StoreCompleteCase();
    OpenMenu([](DataService& d) { d.SetCurrentBrawler(-3); });  // wears custom brawler 2
    ASSERT_TRUE(box->IsFullComplete);
    chooser->SaveCustomBrawler(2, false);
    OpenCustomCase();

    // Saving without a change is free.
    OpenSlot(2);
    ASSERT_TRUE(Tap("save"));
    EXPECT_FALSE(Shown("_infoPanel"));
    EXPECT_EQ(data->Gems(), 500);

    // A new description asks first; cancelled, nothing changes.
    OpenSlot(2);
    ASSERT_TRUE(Type("settingMenu/Body/description", "!"));
    ASSERT_TRUE(Tap("save"));
    ASSERT_TRUE(Shown("_infoPanel"));
    ASSERT_TRUE(Tap("CloseInfoPanel"));
    EXPECT_EQ(data->Gems(), 500);
    EXPECT_EQ(box->_descriptions[2], "Описание 2");

    // Confirmed: 15 gems, in the profile file at once; the brawler goes and slot 9 is worn.
    ASSERT_TRUE(Tap("save"));
    ASSERT_TRUE(Tap("_infoPanel/Card/SaveBrawlerInfo"));
    EXPECT_EQ(data->Gems(), 485);
    Settle();
    EXPECT_EQ(ProfileOnDisk().Gems, 485);
    EXPECT_EQ(box->_descriptions[2], "Описание 2!");
    EXPECT_EQ(PreferenceArrays::GetStringArray("descriptions")[2], "Описание 2!");
    EXPECT_FALSE(OwnedCustom()[2]);
    EXPECT_EQ(data->CurrentBrawler(), 9);
    EXPECT_EQ(TextOf("OpenBrawlerDescription(-3)/Name"), "???");

    // Without 15 gems the notice shows and the slot keeps its values.
    data->RemoveGems(data->Gems() - 14);
    OpenSlot(5);
    ASSERT_TRUE(Type("settingMenu/Body/name", "!"));
    ASSERT_TRUE(Tap("save"));
    ASSERT_TRUE(Tap("_infoPanel/Card/SaveBrawlerInfo"));
    EXPECT_TRUE(Shown("_notEnoughGemsPanel"));
    EXPECT_EQ(data->Gems(), 14);
    EXPECT_EQ(box->_names[5], "Боец 5");
}

TEST_F(CustomCaseTest, ANewPictureForACompleteCaseWaitsForThePaidSave) {
    StoreCompleteCase();
    OpenMenu();
    OpenCustomCase();
    const std::string stored = server.Url("/brawler/1.png");
    const std::string fresh = server.Url("/brawler/11.png");

    // Shown at once, stored only once paid for.
    OpenSlot(1);
    LoadPicture(fresh);
    EXPECT_EQ(box->brawler->sprite()->texture->width(), 51);
    EXPECT_EQ(zv::Prefs::GetString("url1"), stored);
    EXPECT_EQ(StoredWidth(1), 41);
    ASSERT_TRUE(Tap("save"));
    ASSERT_TRUE(Shown("_infoPanel"));

    // Cancelling drops it, and another slot's paid change cannot carry it over.
    ASSERT_TRUE(Tap("CloseInfoPanel"));
    EXPECT_EQ(box->brawler->sprite()->texture->width(), 41) << "the preview is the slot's own again";
    ASSERT_TRUE(Tap("CloseSettingMenu"));
    OpenSlot(6);
    ASSERT_TRUE(Type("settingMenu/Body/name", "!"));
    ASSERT_TRUE(Tap("save"));
    ASSERT_TRUE(Tap("_infoPanel/Card/SaveBrawlerInfo"));
    EXPECT_EQ(zv::Prefs::GetString("url6"), server.Url("/brawler/6.png"));
    EXPECT_EQ(StoredWidth(6), 46);
    EXPECT_EQ(zv::Prefs::GetString("url1"), stored);

    // Loaded and paid for, it replaces the slot's picture and address.
    OpenSlot(1);
    LoadPicture(fresh);
    ASSERT_TRUE(Tap("save"));
    ASSERT_TRUE(Tap("_infoPanel/Card/SaveBrawlerInfo"));
    EXPECT_EQ(zv::Prefs::GetString("url1"), fresh);
    EXPECT_EQ(StoredWidth(1), 51);
    EXPECT_EQ(data->Gems(), 470);
}

TEST_F(CustomCaseTest, WhatWasSavedIsThereAfterARestart) {
    OpenMenu();
    OpenCustomCase();
    FillSlot(0);
    FillSlot(3);
    Settle();
    Restart();
    OpenMenu();
    EXPECT_EQ(box->_names[0], "Боец 0");
    EXPECT_EQ(box->_descriptions[3], "Описание 3");
    EXPECT_EQ(box->_url[3], server.Url("/brawler/3.png"));
    EXPECT_EQ(TextOf("countCompleteBrawlers"), "2/10");
    // The pictures come from their files, not from the server.
    EXPECT_EQ(StoredWidth(0), 40);
    EXPECT_EQ(StoredWidth(3), 43);
    EXPECT_TRUE(zv::FileSystem::Exists(CustomPictureFile(3)));
}

TEST_F(CustomCaseTest, ASlotWhosePictureCannotBeHadLowersTheCountAndTheCaseStaysShut) {
    StoreCompleteCase();
    std::filesystem::remove(CustomPictureFile(7));
    zv::Prefs::SetString("url7", server.Url("/missing"));
    OpenMenu();
    EXPECT_EQ(box->complete, 9);
    EXPECT_EQ(TextOf("countCompleteBrawlers"), "9/10");
    OpenCustomCase();
    ASSERT_TRUE(Tap("oooopen"));
    EXPECT_TRUE(Shown("completeNotice"));
    EXPECT_EQ(data->Gems(), 500);
}

TEST_F(CustomCaseTest, LongTextsAreCutToWhatTheStoreKeeps) {
    OpenMenu();
    OpenCustomCase();
    OpenSlot(0);
    LoadPicture(server.Url("/pic.png"));
    std::string cyrillic;
    for (int i = 0; i < 300; ++i) cyrillic += "ж";
    std::string faces;
    for (int i = 0; i < 200; ++i) faces += "\U0001F600";  // two code units each in the store
    NameAndSave(cyrillic, faces);
    const std::vector<std::string> names = PreferenceArrays::GetStringArray("names");
    const std::vector<std::string> texts = PreferenceArrays::GetStringArray("descriptions");
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names[0], cyrillic.substr(0, 255 * 2));
    EXPECT_EQ(texts[0], faces.substr(0, 127 * 4));
    EXPECT_EQ(box->_names[0], names[0]);
}

}  // namespace
}  // namespace cases_test
