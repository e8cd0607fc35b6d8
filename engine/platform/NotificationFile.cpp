/*
 * Turns a NotificationState into indented JSON text and back, without touching the disk itself.
 * Writing goes through the ToJson overloads, which ListToJson picks by element type; reading
 * mirrors them with functions that throw on a bad value. ListFrom catches those throws entry by
 * entry, so a bad record costs only itself and sets the damaged flag that Read passes through its
 * lists. Key names have to match on both sides. The id counter is settled last, because it depends
 * on the ids that survived.
 */
#include "engine/platform/NotificationFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace zv {
namespace {

using Json = nlohmann::ordered_json;

const char* PermissionName(NotificationPermission p) {
    switch (p) {
        case NotificationPermission::Granted:
            return "granted";
        case NotificationPermission::Denied:
            return "denied";
        case NotificationPermission::NotAsked:
            break;
    }
    return "notAsked";
}

// Anything but the two strings tested here, including a missing or non-string value, counts as
// NotAsked. That fallback does not mark the read as damaged.
NotificationPermission PermissionFrom(const Json& value) {
    const std::string name = value.is_string() ? value.get<std::string>() : "";
    if (name == "granted") return NotificationPermission::Granted;
    if (name == "denied") return NotificationPermission::Denied;
    return NotificationPermission::NotAsked;
}

// A non-string value throws from get and unparsable text throws below; either way ListFrom drops
// the entry.
DateTime TimeFrom(const Json& value) {
    const std::optional<DateTime> t = DateTime::ParseRoundTrip(value.get<std::string>());
    if (!t) throw std::invalid_argument("not a date and time: " + value.get<std::string>());
    return *t;
}

// Ids start at 1 and stay below the largest value, so the next id always fits.
std::int32_t IdFrom(const Json& value) {
    // Read as 64 bits first, so that 4294967297 is refused instead of being narrowed to 1.
    const std::int64_t id = value.get<std::int64_t>();
    // The largest accepted id is 2147483646, which lets Read compute id + 1 without overflow.
    if (id < 1 || id >= std::numeric_limits<std::int32_t>::max())
        throw std::out_of_range("id " + std::to_string(id));
    return static_cast<std::int32_t>(id);
}

Json ToJson(const NotificationChannel& c) {
    return {{"id", c.id},
            {"name", c.name},
            {"description", c.description},
            {"importance", static_cast<int>(c.importance)}};
}

NotificationChannel ChannelFrom(const Json& j) {
    const int importance = j.at("importance").get<int>();
    // Refused before the cast, which does no range check of its own.
    if (importance < 0 || importance > 4) throw std::out_of_range("importance " + std::to_string(importance));
    return {j.at("id").get<std::string>(), j.at("name").get<std::string>(),
            j.at("description").get<std::string>(), static_cast<NotificationImportance>(importance)};
}

Json ToJson(const ScheduledNotification& s) {
    const Notification& n = s.notification;
    // No repeat interval is written as an explicit null rather than left out, because
    // ScheduledFrom looks the key up with at(), which throws when it is missing.
    Json repeat = nullptr;
    if (n.repeatInterval) repeat = n.repeatInterval->TotalSeconds();
    return {{"id", s.id},
            {"title", n.title},
            {"text", n.text},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon},
            {"fireTime", n.fireTime.ToRoundTripString()},
            {"repeatIntervalSeconds", repeat},
            {"channelId", n.channelId},
            {"nextFireTime", s.nextFireUtc.ToRoundTripString()}};
}

ScheduledNotification ScheduledFrom(const Json& j) {
    ScheduledNotification s;
    s.id = IdFrom(j.at("id"));
    Notification& n = s.notification;
    n.title = j.at("title").get<std::string>();
    n.text = j.at("text").get<std::string>();
    n.smallIcon = j.at("smallIcon").get<std::string>();
    n.largeIcon = j.at("largeIcon").get<std::string>();
    n.fireTime = TimeFrom(j.at("fireTime"));
    const Json& repeat = j.at("repeatIntervalSeconds");
    if (!repeat.is_null()) {
        const double seconds = repeat.get<double>();
        // The negated comparison refuses zero and negative values, and would refuse NaN too, which
        // "seconds <= 0.0" would let through.
        if (!(seconds > 0.0)) throw std::out_of_range("repeat interval " + std::to_string(seconds));
        n.repeatInterval = TimeSpan::FromSeconds(seconds);
    }
    n.channelId = j.at("channelId").get<std::string>();
    s.nextFireUtc = TimeFrom(j.at("nextFireTime")).ToUniversalTime();
    return s;
}

Json ToJson(const DisplayedNotification& d) {
    return {{"id", d.id},
            {"title", d.title},
            {"firedAt", d.firedUtc.ToRoundTripString()},
            {"shownInGame", d.shownInGame}};
}

DisplayedNotification DisplayedFrom(const Json& j) {
    return {IdFrom(j.at("id")), j.at("title").get<std::string>(), TimeFrom(j.at("firedAt")).ToUniversalTime(),
            j.at("shownInGame").get<bool>()};
}

template <typename T>
Json ListToJson(const std::vector<T>& items) {
    // Starting from array() makes an empty vector come out as [] and not as null, which ListFrom
    // would report as damage.
    Json list = Json::array();
    for (const T& item : items) list.push_back(ToJson(item));
    return list;
}

// Every entry that can be read; the others are skipped and make the read damaged.
template <typename T, typename From>
std::vector<T> ListFrom(const Json& root, const char* key, From from, bool& damaged) {
    std::vector<T> items;
    const auto it = root.find(key);
    // A missing key means an empty list and no damage; a key that holds something other than an
    // array is damage.
    if (it == root.end() || !it->is_array()) {
        damaged = damaged || it != root.end();
        return items;
    }
    for (const Json& entry : *it) {
        try {
            items.push_back(from(entry));
        } catch (const std::exception&) {
            damaged = true;
        }
    }
    return items;
}

}  // namespace

std::string NotificationFile::Write(const NotificationState& state) {
    const Json root = {{"permission", PermissionName(state.permission)},
                       {"nextId", state.nextId},
                       {"channels", ListToJson(state.channels)},
                       {"scheduled", ListToJson(state.scheduled)},
                       {"displayed", ListToJson(state.displayed)}};
    // Invalid UTF-8 in a title or text is replaced in the output. The default error handler would
    // throw instead, and one bad string would stop the whole state from being written.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

NotificationFileRead NotificationFile::Read(std::string_view text) {
    NotificationFileRead read;
    // With exceptions off, a syntax error gives a discarded value. That is not an object, so the
    // next test covers both broken text and valid JSON of another kind, such as [].
    const Json root = Json::parse(text, nullptr, false);
    if (!root.is_object()) {
        read.damaged = true;
        return read;
    }
    NotificationState& s = read.state;
    s.permission = PermissionFrom(root.value("permission", Json()));
    s.channels = ListFrom<NotificationChannel>(root, "channels", ChannelFrom, read.damaged);
    s.scheduled = ListFrom<ScheduledNotification>(root, "scheduled", ScheduledFrom, read.damaged);
    s.displayed = ListFrom<DisplayedNotification>(root, "displayed", DisplayedFrom, read.damaged);
    // Ids are never reused, whatever the stored counter says.
    std::int32_t next = 1;
    for (const ScheduledNotification& n : s.scheduled) next = std::max(next, n.id + 1);
    for (const DisplayedNotification& n : s.displayed) next = std::max(next, n.id + 1);
    try {
        // If the surviving ids are 4 and 9, next is 10: a stored counter of 7 then gives 10, and a
        // stored 12 stays 12. A missing counter reads as 1 and is no damage.
        s.nextId = std::max(next, IdFrom(root.value("nextId", Json(1))));
    } catch (const std::exception&) {
        s.nextId = next;
        read.damaged = true;
    }
    return read;
}

}  // namespace zv
