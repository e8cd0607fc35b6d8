/*
 * Checks the shipped JSON content: the brawler catalogue, loading tips, disclaimer, jokes and
 * loading backgrounds. Each test reads its file afresh through Load, so no state passes between
 * tests, and a missing file or bad JSON throws, which fails that test alone. The small lookup
 * helpers turn an absent field into an empty string or a null, so one faulty entry is reported
 * with its id and the loop goes on to the next.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

using nlohmann::json;

// Ids run from 0 to 154 without gaps. Adding a brawler means raising this number together with the
// catalogue.
constexpr int kCatalogueSize = 155;

// Skin id -> the brawler it dresses; a skin shares its brawler's rarity.
const std::map<int, int> kSkins{{52, 0},  {154, 8},  {73, 9},  {150, 27}, {152, 36}, {74, 42},
                                {77, 44}, {151, 50}, {76, 64}, {75, 65},  {153, 113}};

// Names the skin chooser and its purchase keys are built around; they must not drift.
const std::map<int, std::string> kFixedNames{
    {0, "Блеон"},
    {52, "Красная Москва"},
    {8, "Пневматический сварочный станок для плитки (Мальвина) номер 314"},
    {154, "ПНЕВМАТИЧЕСКИЙ СВАРОЧНЫЙ СТАНОК ДЛЯ ПЛИТКИ (МАЛЬВИНА) НОМЕР 314 VER. 2.0"},
    {9, "Амогус"},
    {73, "Сусприм"},
    {27, "STEVE RAMBO"},
    {150, "Шпион"},
    {36, "Манки в автобусе"},
    {152, "Виталик, ты чего?"},
    {42, "Мшк Фреде"},
    {74, "Золотой дождь"},
    {44, "SAMURAI DOG"},
    {77, "Nijin"},
    {50, "Котольт"},
    {151, "KOTOLT"},
    {64, "Хуги Вуги"},
    {76, "Product Red"},
    {65, "Крабик"},
    {75, "Серега поднялся"},
    {113, "котёнок"},
    {153, "Каприз"},
};

json Load(const std::string& name) {
    const char* root = std::getenv("ZV_TEST_DATA");
    if (root == nullptr) throw std::runtime_error("ZV_TEST_DATA is not set");
    std::ifstream in(std::filesystem::path(root) / "assets" / name);
    if (!in) throw std::runtime_error("cannot open assets/" + name);
    return json::parse(in);  // also rejects strings that are not valid UTF-8
}

// Code points, not bytes: Cyrillic letters take two bytes each.
std::size_t CodePoints(const std::string& s) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so every byte except those starts a code
    // point. The letter Б is D0 91: D0 masks to C0 and counts, 91 masks to 80 and does not.
    // "Блеон" is 10 bytes and gives 5.
    std::size_t n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// The text under key, or empty when it is missing or not a string.
std::string TextOf(const json& object, const char* key) {
    // The key is tested first because operator[] on a const json must not be given a missing key.
    if (!object.contains(key) || !object[key].is_string()) return {};
    return object[key].get<std::string>();
}

// Field of the entry with this id, or null when the id is missing (reported by the id test).
json Field(const std::map<int, json>& byId, int id, const char* key) {
    // Two missing fields compare equal as nulls, so the skin rarity check relies on the catalogue
    // test to report an absent id or rarity.
    const auto it = byId.find(id);
    return it == byId.end() || !it->second.contains(key) ? json() : it->second[key];
}

std::map<int, json> LoadCatalogue() {
    const json list = Load("brawlers.json");
    EXPECT_TRUE(list.is_array());
    // Keyed by id, so the order of entries in the file does not matter. For a repeated id emplace
    // keeps the first entry and the expectation names the second. An entry without an
    // integer-readable id throws and ends the test.
    std::map<int, json> byId;
    for (const json& entry : list) {
        const int id = entry.at("id").get<int>();
        EXPECT_TRUE(byId.emplace(id, entry).second) << "id " << id << " appears twice";
    }
    return byId;
}

TEST(Content, CatalogueHoldsEveryIdOnceWithValidFields) {
    const std::map<int, json> byId = LoadCatalogue();
    // The loop finds gaps and the size check finds extras; only both together prove the ids are
    // exactly 0 to 154. With id 7 replaced by 200 the size is still 155, and the loop reports 7.
    for (int id = 0; id < kCatalogueSize; ++id) EXPECT_TRUE(byId.count(id)) << "id " << id << " missing";
    EXPECT_EQ(byId.size(), static_cast<std::size_t>(kCatalogueSize))
        << "ids outside 0.." << kCatalogueSize - 1;
    const std::set<std::string> rarities{"Default", "Epic", "Legendary", "Monochromatic"};
    std::set<std::string> names, descriptions;
    for (const auto& [id, entry] : byId) {
        const std::string name = TextOf(entry, "name");
        const std::string description = TextOf(entry, "description");
        EXPECT_FALSE(name.empty()) << "id " << id;
        EXPECT_FALSE(description.empty()) << "id " << id;
        EXPECT_LE(CodePoints(description), 200u) << "id " << id;
        EXPECT_TRUE(rarities.count(TextOf(entry, "rarity"))) << "id " << id;
        // Names are compared exactly, so a skin may differ from its base only in case or alphabet,
        // as ids 50 and 151 do.
        EXPECT_TRUE(names.insert(name).second) << "name repeated: " << name;
        EXPECT_TRUE(descriptions.insert(description).second) << "description repeated at id " << id;
    }
}

TEST(Content, FixedNamesStarterAndSkinRarities) {
    const std::map<int, json> byId = LoadCatalogue();
    // A missing name comes back as null, which never equals a string, so it fails here too.
    for (const auto& [id, name] : kFixedNames) EXPECT_EQ(Field(byId, id, "name"), name) << "id " << id;
    EXPECT_EQ(Field(byId, 9, "rarity"), "Default");  // everyone starts with slot 9
    for (const auto& [skin, base] : kSkins)
        EXPECT_EQ(Field(byId, skin, "rarity"), Field(byId, base, "rarity")) << "skin " << skin;
}

TEST(Content, TipsAndDisclaimerFitTheScreen) {
    const json tips = Load("loading_tips.json").at("tips");
    ASSERT_TRUE(tips.is_array());
    EXPECT_GE(tips.size(), 10u);
    for (const json& tip : tips) {
        // This has to stop the test, since get would throw on a value that is not a string.
        ASSERT_TRUE(tip.is_string());
        const std::string text = tip.get<std::string>();
        EXPECT_FALSE(text.empty());
        EXPECT_LE(CodePoints(text), 100u) << text;
    }
    const json disclaimer = Load("disclaimer.json");
    EXPECT_FALSE(TextOf(disclaimer, "title").empty());
    const std::string text = TextOf(disclaimer, "text");
    EXPECT_FALSE(text.empty());
    EXPECT_LE(CodePoints(text), 240u);  // read in about 2.5 seconds
}

// The joke box shows one at random on its panel: enough of them, none repeated, each short
// enough for the panel.
TEST(Content, JokesAreManyDistinctAndFitThePanel) {
    const json jokes = Load("jokes.json").at("jokes");
    ASSERT_TRUE(jokes.is_array());
    EXPECT_GE(jokes.size(), 20u);
    std::set<std::string> seen;
    for (const json& joke : jokes) {
        ASSERT_TRUE(joke.is_string());
        const std::string text = joke.get<std::string>();
        EXPECT_FALSE(text.empty());
        EXPECT_LE(CodePoints(text), 160u) << text;
        EXPECT_TRUE(seen.insert(text).second) << "twice: " << text;
    }
}

// WCAG relative luminance of an sRGB colour "#RRGGBB".
double Luminance(const std::string& hex) {
    double sum = 0;
    const double weights[3] = {0.2126, 0.7152, 0.0722};
    for (int i = 0; i < 3; ++i) {
        // Takes the two hex digits at offsets 1, 3 and 5. The caller must already have matched the
        // "#RRGGBB" form, because stoi throws on anything that is not hex.
        const double c = std::stoi(hex.substr(1 + 2 * static_cast<std::size_t>(i), 2), nullptr, 16) / 255.0;
        // Undoes the sRGB curve before weighting. For #FF8000 red gives 0.2126, green is 128/255 =
        // 0.502, which becomes 0.216 and adds 0.154, and blue adds 0: about 0.367 in all.
        sum += weights[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
}

TEST(Content, LoadingBackgroundsAreValidAndCarryWhiteText) {
    const json list = Load("loading_screens.json").at("backgrounds");
    ASSERT_TRUE(list.is_array());
    EXPECT_GE(list.size(), 5u);
    const std::regex colour("#[0-9A-Fa-f]{6}");
    const std::set<std::string> patterns{"dots", "stripes", "stars", "zigzag", "bubbles"};
    std::set<std::string> names;
    for (const json& bg : list) {
        const std::string name = TextOf(bg, "name");
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(names.insert(name).second) << "name repeated: " << name;
        EXPECT_TRUE(patterns.count(TextOf(bg, "pattern"))) << name;
        for (const char* key : {"top", "bottom"}) {
            const std::string hex = TextOf(bg, key);
            // Stops the test on a malformed colour, so Luminance below receives only valid ones.
            ASSERT_TRUE(std::regex_match(hex, colour)) << name << "." << key << " = " << hex;
            // Contrast ratio against white, whose luminance is 1. A ratio of 3 allows a luminance
            // of at most 1.05 / 3 - 0.05 = 0.30, so #FF8000 at 0.367 reaches only about 2.5 and
            // would fail. Both ends are checked because text may lie over either.
            EXPECT_GE(1.05 / (Luminance(hex) + 0.05), 3.0) << "white text too faint on " << hex;
        }
    }
}

}  // namespace
