/*
 * Checks the label on a case tile that tells how many of the case's slots the player owns. The
 * fixture builds a world with a game core and 60 brawler slots, and each test marks slots as owned
 * before creating a tile. The counter reads those flags when it starts and again when the core's
 * event carries its own case's lower id, so changing a flag alone leaves the label as it was.
 */
#include "game/cases/CountOfAvailableBrawlers.h"

#include "engine/core/LogCapture.h"
#include "engine/ui/Text.h"
#include "tests/support/GameWorld.h"

#include <initializer_list>

namespace Assets::Scripts {
namespace {

using Case::CaseType;
using Case::NewCase;

class CountOfAvailableBrawlersTest : public game::test::WorldTest {
protected:
    CountOfAvailableBrawlersTest() {
        core = AddGameCore();
        data = LoadedDataService(60);
    }
    // A case tile with its counter, started on the next frame.
    CountOfAvailableBrawlers* Tile(CaseType type, int lowerId) {
        zv::GameObject* tile = zv::GameObject::Create("Case");
        auto* box = tile->AddComponent<NewCase>();
        box->CaseType = type;
        box->LowerID = lowerId;
        // Both bounds are inclusive: a Mega case from 40 ends at 59 and holds 20 slots, any other
        // type from 10 ends at 19 and holds 10.
        box->HigherID = lowerId + (type == CaseType::Mega ? 19 : 9);
        auto* counter = tile->AddComponent<CountOfAvailableBrawlers>();
        counter->_newCase = box;
        counter->_brawlersCountText =
            zv::GameObject::Create("Count", tile->transform())->AddComponent<zv::Text>();
        // The counter starts in this frame, so its case and its text have to be set before it.
        engine().RunFrames(1);
        return counter;
    }
    void Own(std::initializer_list<int> slots) {
        // Writes the flags without raising the core's event, which lets a test see that the label
        // waits for it.
        for (int slot : slots) data->SetBrawlersArray(slot, true);
    }
    static std::string Label(const CountOfAvailableBrawlers* c) { return c->_brawlersCountText->text(); }

    GameCore* core = nullptr;
    Services::DataService* data = nullptr;
};

TEST_F(CountOfAvailableBrawlersTest, CountsTheOwnedSlotsOfItsOwnCaseWhenItStartsAndWhenItsCaseIsOpened) {
    Own({9, 10, 12, 19, 20});
    CountOfAvailableBrawlers* classic = Tile(CaseType::Classic, 10);
    EXPECT_EQ(Label(classic), "3");  // 10, 12 and 19; not 9 or 20

    Own({11});
    // The argument is the lower id of the opened case; 20 is not this tile's 10, so the newly
    // owned slot 11 stays uncounted.
    core->OnUpdateCountOfOpenedBrawlersHandler.Raise(20);  // another case: no change
    EXPECT_EQ(Label(classic), "3");
    core->OnUpdateCountOfOpenedBrawlersHandler.Raise(10);
    EXPECT_EQ(Label(classic), "4");
}

TEST_F(CountOfAvailableBrawlersTest, AFullCaseReadsTenAFullMegaCaseTwentyAndAnEmptyOneZero) {
    for (int slot = 30; slot < 60; ++slot) data->SetBrawlersArray(slot, true);
    EXPECT_EQ(Label(Tile(CaseType::Classic, 30)), "10");
    EXPECT_EQ(Label(Tile(CaseType::Mega, 40)), "20");
    EXPECT_EQ(Label(Tile(CaseType::Classic, 0)), "0");
}

TEST_F(CountOfAvailableBrawlersTest, StopsListeningWhenDestroyed) {
    // Compared as a difference, so listeners already on the event do not matter.
    const size_t before = core->OnUpdateCountOfOpenedBrawlersHandler.Count();
    CountOfAvailableBrawlers* counter = Tile(CaseType::Classic, 0);
    EXPECT_EQ(core->OnUpdateCountOfOpenedBrawlersHandler.Count(), before + 1);
    zv::Object::Destroy(counter->gameObject());
    // Destruction is given a frame to finish before the listeners are counted again.
    engine().RunFrames(1);
    EXPECT_EQ(core->OnUpdateCountOfOpenedBrawlersHandler.Count(), before);
    core->OnUpdateCountOfOpenedBrawlersHandler.Raise(0);  // nothing left to call
}

TEST_F(CountOfAvailableBrawlersTest, ACaseReachingPastTheSlotsCountsWhatExistsAndSaysSo) {
    Own({50, 59});
    // Capturing has to begin before the tile is built, because the error is logged while the
    // counter starts.
    zv::LogCapture log;
    EXPECT_EQ(Label(Tile(CaseType::Mega, 50)), "2");  // slots 60 to 69 do not exist
    EXPECT_TRUE(log.Contains(zv::LogLevel::Error, "Case slots 50 to 69 reach outside the 60 slots"));
}

}  // namespace
}  // namespace Assets::Scripts
