/*
 * Answers get and set requests for profile properties named by text. Both methods first fetch the
 * DataService, deal directly with names that need an index or are not integers, and look the rest
 * up in a table that pairs a reader with a setter. Where the service offers only add or remove
 * operations, the requested value is turned into the difference from the current one. A failure
 * returns nullopt or false with the reason in error, which is left alone on success.
 */
#include "game/core/ProfileScriptAccess.h"

#include "game/core/DataService.h"

#include <charconv>
#include <functional>
#include <map>

namespace Assets::Scripts::Services {
namespace {

// An integer property: how to read it and how to set it through the service.
struct IntProperty {
    std::function<std::int32_t(const DataService&)> get;
    std::function<void(DataService&, std::int32_t)> set;
};

// Counters without a setter are moved by the difference, as the game itself moves them.
template <typename Add, typename Get>
IntProperty ByDifference(Get get, Add add) {
    // The current value is read at the moment of the call, not when the table is built. Setting 7
    // over 10 calls add with -3.
    return {get, [get, add](DataService& d, std::int32_t v) { (d.*add)(v - get(d)); }};
}

// Balances move through their add and remove operations.
template <typename Get, typename Add, typename Remove>
IntProperty ByAddOrRemove(Get get, Add add, Remove remove) {
    // The amount passed on is never negative as long as the subtraction stays within range: going
    // from 50 to 80 adds 30, going from 80 to 50 removes 30. An equal value calls add with 0.
    return {get, [get, add, remove](DataService& d, std::int32_t v) {
                const std::int32_t now = get(d);
                if (v >= now) {
                    (d.*add)(v - now);
                } else {
                    (d.*remove)(now - v);
                }
            }};
}

// Get() and Set() share this table, so an integer property added here becomes both readable and
// settable. Entries without a helper pass the requested value straight to the service's method.
const std::map<std::string, IntProperty, std::less<>>& IntProperties() {
    using D = DataService;
    // Built on the first call and kept, so the iterators and references handed out stay valid.
    static const std::map<std::string, IntProperty, std::less<>> properties = {
        {"Gems", ByAddOrRemove([](const D& d) { return d.Gems(); }, &D::AddGems, &D::RemoveGems)},
        {"Coins", ByAddOrRemove([](const D& d) { return d.Coins(); }, &D::AddCoins, &D::RemoveCoins)},
        {"NoAdsTickets", ByAddOrRemove([](const D& d) { return d.NoAdsTickets(); }, &D::AddNoAdsTickets,
                                       &D::RemoveNoAdsTickets)},
        {"TotalNumberOfGems",
         ByDifference([](const D& d) { return d.TotalNumberOfGems(); }, &D::AddTotalNumberOfGems)},
        {"TotalNumberOfCoins",
         ByDifference([](const D& d) { return d.TotalNumberOfCoins(); }, &D::AddTotalNumberOfCoins)},
        {"TotalNumberOfOpenCases",
         ByDifference([](const D& d) { return d.TotalNumberOfOpenCases(); }, &D::AddTotalNumberOfOpenCases)},
        {"NumberOfAdsViewed",
         ByDifference([](const D& d) { return d.NumberOfAdsViewed(); }, &D::AddNumberOfAdsViewed)},
        {"TotalNumberOfFighters",
         {[](const D& d) { return d.TotalNumberOfFighters(); }, &D::ChangeTotalNumberOfFighters}},
        {"CurrentBrawler", {[](const D& d) { return d.CurrentBrawler(); }, &D::SetCurrentBrawler}},
        {"SelectedAvatar", {[](const D& d) { return d.SelectedAvatar(); }, &D::SelectAvatar}},
        {"HasEnteredShop", {[](const D& d) { return d.HasEnteredShop(); }, &D::SetEnteredShop}},
        {"ZorbPassLevel", {[](const D& d) { return d.ZorbPassLevel(); }, &D::ChangeZorbPassLevel}},
        {"Authorization", {[](const D& d) { return d.Authorization(); }, &D::SetAuthorization}},
        {"Age", {[](const D& d) { return d.Age(); }, &D::SetAge}},
    };
    return properties;
}

// The whole text must be one number: from_chars() stops at the first character that does not fit,
// so the end is compared too. "12x", "+5", " 5", empty text and values beyond 32 bits all give
// nullopt.
std::optional<std::int32_t> ParseInt(std::string_view text) {
    std::int32_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// Only these exact spellings count; "TRUE" or "yes" gives nullopt.
std::optional<bool> ParseBool(std::string_view text) {
    if (text == "true" || text == "True" || text == "1") return true;
    if (text == "false" || text == "False" || text == "0") return false;
    return std::nullopt;
}

// Must pass before *p.index is used, since the index is optional. For index 12 in a list of 10 the
// message reads "index 12 is outside 0..10-1". An empty list refuses every index.
bool InRange(const std::optional<int>& index, size_t size, std::string& error) {
    if (!index) {
        error = "an index is needed, e.g. [0]";
        return false;
    }
    if (*index < 0 || static_cast<size_t>(*index) >= size) {
        error = "index " + std::to_string(*index) + " is outside 0.." + std::to_string(size) + "-1";
        return false;
    }
    return true;
}

// Looked up anew for each request, so no pointer is kept between calls.
DataService* Service(std::string& error) {
    DataService* d = DataService::Instance();
    if (d == nullptr) error = "no DataService in the running scenes";
    return d;
}

}  // namespace

std::optional<std::string> ProfileScriptAccess::Get(const zv::ProfileProperty& p, std::string& error) {
    DataService* d = Service(error);
    if (d == nullptr) return std::nullopt;
    if (p.name == "BrawlersArray") {
        if (!InRange(p.index, d->BrawlersArray().size(), error)) return std::nullopt;
        return d->BrawlersArray()[static_cast<size_t>(*p.index)] ? "true" : "false";
    }
    if (p.name == "ViewedAds") {
        if (!InRange(p.index, d->ViewedAds.size(), error)) return std::nullopt;
        return std::to_string(d->ViewedAds[static_cast<size_t>(*p.index)]);
    }
    // This name, IsLoaded and the table names take no index; one that is given is ignored.
    if (p.name == "Nickname") return d->Nickname();
    if (p.name == "IsLoaded") return d->IsLoaded() ? "true" : "false";
    const auto it = IntProperties().find(p.name);
    if (it == IntProperties().end()) {
        error = "no profile property '" + p.name + "'";
        return std::nullopt;
    }
    return std::to_string(it->second.get(*d));
}

bool ProfileScriptAccess::Set(const zv::ProfileProperty& p, std::string_view value, std::string& error) {
    DataService* d = Service(error);
    if (d == nullptr) return false;
    if (p.name == "Nickname") {
        d->SetNickname(std::string(value));
        return true;
    }
    if (p.name == "BrawlersArray") {
        const auto owned = ParseBool(value);
        if (!owned) error = "expected true or false";
        // With a bad value InRange() is not run, so the message about true or false is not
        // overwritten.
        if (!owned || !InRange(p.index, d->BrawlersArray().size(), error)) return false;
        d->SetBrawlersArray(*p.index, *owned);
        return true;
    }
    // All names handled below take integers, so the value is parsed before the name is looked up.
    // An unknown name with a value that is not a number therefore reports the number.
    const auto number = ParseInt(value);
    if (!number) {
        error = "expected a whole number";
        return false;
    }
    if (p.name == "ViewedAds") {
        if (!InRange(p.index, d->ViewedAds.size(), error)) return false;
        // AddViewedAds() is given the difference: with 4 stored and 1 requested it receives -3.
        d->AddViewedAds(*p.index, *number - d->ViewedAds[static_cast<size_t>(*p.index)]);
        return true;
    }
    const auto it = IntProperties().find(p.name);
    if (it == IntProperties().end()) {
        error = "no settable profile property '" + p.name + "'";
        return false;
    }
    // The true returned next means that the setter was called; the new value is not read back.
    it->second.set(*d, *number);
    return true;
}

}  // namespace Assets::Scripts::Services
