// The custom case's end-to-end scripts (custom/*.zvs.in) need a picture server: this test starts
// one on 127.0.0.1, writes each script with the server's address in place of @PICTURES@, and runs
// the game headless on them one after the other over one data folder, as one registered
// player's sessions.
// The scripts, their output and their pictures stay in the build's work/custom and
// work/custom_looks folders.
#include "tests/support/GameProcess.h"
#include "tests/support/PictureServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The script `name` of custom/ with every @PICTURES@ replaced by `address`, written into `folder`.
fs::path WriteScript(const std::string& name, const std::string& address, const fs::path& folder) {
    std::string text = ReadText(fs::path(ZV_SOURCE_DIR) / "tests/e2e/custom" / (name + ".zvs.in"));
    const std::string mark = "@PICTURES@";
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + address.size()))
        text.replace(at, mark.size(), address);
    const fs::path script = folder / (name + ".zvs");
    std::ofstream(script, std::ios::binary) << text;
    return script;
}

// A fresh folder `name` in the work folder with one registered player's data.
fs::path PlayerFolder(const std::string& name) {
    const fs::path folder = fs::path(ZV_WORK_DIR) / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy(fs::path(ZV_SOURCE_DIR) / "tests/e2e/data/registered", folder / "data",
             fs::copy_options::recursive);
    return folder;
}

// Runs the script `name` headless on the player's data in `folder`; its output is kept beside it.
void RunScript(const std::string& name, const std::string& address, const fs::path& folder) {
    const fs::path script = WriteScript(name, address, folder);
    zv::test::GameProcess game(
        folder, {ZV_GAME_BINARY, "--headless", "--data-dir", (folder / "data").string(), "--scene",
                 "SampleScene", "--size", "1080x1920", "--seed", "7", "--script", script.string()});
    const int status = game.Wait();
    fs::rename(folder / "out.txt", folder / (name + ".out.txt"));
    ASSERT_EQ(status, 0) << name << ":\n" << ReadText(folder / (name + ".out.txt"));
}

TEST(CustomCaseScripts, TenSlotsFromTheServerThenTheCaseOpenedThenItsBrawlerChosen) {
    const zv::test::PictureServer server;
    const fs::path folder = PlayerFolder("custom");
    for (const std::string name : {"fill_ten_slots", "open_custom_case", "choose_custom_brawler"}) {
        RunScript(name, server.Url(""), folder);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

TEST(CustomCaseScripts, TheCustomLooksBoughtStayChosenWithTheServerStopped) {
    std::optional<zv::test::PictureServer> server;
    server.emplace();
    const std::string address = server->Url("");
    const fs::path folder = PlayerFolder("custom_looks");
    RunScript("custom_looks_bought", address, folder);
    if (::testing::Test::HasFatalFailure()) return;
    server.reset();  // the network is down from here on
    RunScript("custom_looks_offline", address, folder);
}

}  // namespace
