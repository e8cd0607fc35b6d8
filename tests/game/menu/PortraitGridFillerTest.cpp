#include "game/menu/PortraitGridFiller.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/FileSystem.h"
#include "game/cases/BrawlerCatalogue.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using Assets::Scripts::BrawlerCatalogue;
using Assets::Scripts::BrawlerPictures;

class PortraitGridFillerTest : public ::testing::Test {
protected:
    PortraitGridFillerTest() {
        kit.SetPaintsAhead(true);  // as in a window: pictures are painted ahead on the workers
        zv::FileSystem::WriteAllTextAtomic(dir / "b.json", R"([
            {"id":0,"name":"а","description":"а","rarity":"Default"},
            {"id":1,"name":"б","description":"б","rarity":"Epic"},
            {"id":2,"name":"в","description":"в","rarity":"Legendary"}])");
        catalogue = BrawlerCatalogue::Load((dir / "b.json").string());
        pictures = BrawlerPictures(catalogue, kit);
        zv::GameObject* grid = zv::GameObject::Create("Grid");
        filler = grid->AddComponent<PortraitGridFiller>();
        filler->SetPictures(&pictures);
        for (int id = 0; id < 3; ++id) {
            images[id] = zv::GameObject::Create("Portrait", grid->transform())->AddComponent<zv::Image>();
            images[id]->SetColor(zv::Color(0.2f, 0.2f, 0.4f, 0.5f));  // the placeholder
            filler->Add(images[id], id);
        }
    }
    int Filled() const {
        int n = 0;
        for (const zv::Image* image : images) n += image->sprite() != nullptr ? 1 : 0;
        return n;
    }

    zv::test::TempDir dir;
    zv::Engine engine;
    game::art::ArtKit kit;
    BrawlerCatalogue catalogue;
    BrawlerPictures pictures;
    PortraitGridFiller* filler = nullptr;
    zv::Image* images[3] = {};
};

TEST_F(PortraitGridFillerTest, TakesWhatTheWorkersPaintedAllAtOnce) {
    kit.PreparePortraits(pictures.Requests());
    ASSERT_TRUE(engine.RunUntil([&] { return kit.pending() == 0; }, 200000));
    engine.RunFrames(1);
    EXPECT_EQ(Filled(), 3);
    EXPECT_TRUE(filler->Done());
    EXPECT_EQ(images[1]->sprite(), pictures[1]);
    EXPECT_EQ(images[1]->color(), zv::Color::White());
}

// Each picture shown is painted when it is first drawn, so at most one a frame lands on the main
// thread while the workers have nothing ready.
TEST_F(PortraitGridFillerTest, ShowsOneAFrameItselfWhileNothingArrivesAndThenStops) {
    for (int frame = 1; frame <= 3; ++frame) {
        engine.RunFrames(1);
        EXPECT_EQ(Filled(), frame);
    }
    EXPECT_EQ(images[0]->sprite(), pictures[0]);  // grid order: the first one first
    engine.RunFrames(1);
    EXPECT_FALSE(filler->enabled());
}

// Headless a picture is painted only for a screenshot: every one is shown on the first frame.
TEST_F(PortraitGridFillerTest, HeadlessShowsThemAllAtOnce) {
    kit.SetPaintsAhead(std::nullopt);
    engine.RunFrames(1);
    EXPECT_EQ(Filled(), 3);
    EXPECT_FALSE(pictures[2]->texture->IsPainted());
}

}  // namespace
