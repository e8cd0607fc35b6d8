/*
 * Keeps the notification state in memory, fires entries as the clock passes them, and saves each
 * change to one file. The constructor loads that file and catches up on what came due between
 * runs; OnAnimate repeats the check while anything is scheduled. CatchUp records due entries as
 * displayed, saves, and then raises notificationDue if the game is in the foreground and the
 * permission is not denied. Save turns the state into text at once but leaves the disk write to
 * the writes_ lane, which shares only pending_ with the main thread.
 */
#include "engine/platform/LocalNotifications.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/NotificationFile.h"
#include "engine/platform/Paths.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace zv {
namespace {

const char* ToText(NotificationPermission p) {
    return p == NotificationPermission::Granted  ? "granted"
           : p == NotificationPermission::Denied ? "denied"
                                                 : "not asked";
}

std::string LocalText(DateTime t) {
    return t.ToLocalTime().ToRoundTripString();
}

std::string RepeatText(const Notification& n) {
    if (!n.repeatInterval) return "";
    return fmt::format(", then every {} s", n.repeatInterval->TotalSeconds());
}

// The first repetition after `nowUtc` (a notification that repeats fires once for all it missed).
DateTime NextAfter(DateTime fired, TimeSpan interval, DateTime nowUtc) {
    // Fired at 10:00 with a 10-minute interval and now 10:25: 25 / 10 gives 2 missed, so the next
    // is 10:00 + 3 * 10 = 10:30. At exactly 10:20 it is also 10:30, strictly after now. The
    // interval must not be zero, which Schedule ensures for new entries.
    const std::int64_t missed = (nowUtc - fired).Ticks() / interval.Ticks();
    return fired.AddTicks((missed + 1) * interval.Ticks());
}

// Empties the list with a log line; true when there was something to cancel.
template <typename T>
bool CancelAll(std::vector<T>& list, std::string_view operation, std::string_view what) {
    Log::Info("[LocalNotifications::{}] {} {} notifications cancelled", operation, list.size(), what);
    const bool had = !list.empty();
    list.clear();
    return had;
}

}  // namespace

LocalNotifications& LocalNotifications::Get() {
    return Engine::Current().System<LocalNotifications>();
}

LocalNotifications::LocalNotifications()
    : LocalNotifications(Paths::PersistentDataPath() / "notifications.json",
                         AnswerOf(std::getenv("ZV_NOTIFICATIONS"))) {}

LocalNotifications::LocalNotifications(std::filesystem::path file, NotificationPermission answer)
    : file_(std::move(file)), answer_(answer) {
    // Load may already call Save, so it runs in the body, once writes_ and pending_ exist.
    Load();
}

// Only "denied" denies. Unset and empty grant silently; any other text grants with a warning.
NotificationPermission LocalNotifications::AnswerOf(const char* setting) {
    const std::string_view value = setting != nullptr ? setting : "";
    if (value == "denied") return NotificationPermission::Denied;
    if (!value.empty() && value != "granted")
        Log::Warning("[LocalNotifications] ZV_NOTIFICATIONS='{}' is neither granted nor denied; granting",
                     value);
    return NotificationPermission::Granted;
}

void LocalNotifications::Load() {
    if (!FileSystem::Exists(file_)) return;
    NotificationFileRead read;
    try {
        read = NotificationFile::Read(FileSystem::ReadAllText(file_));
    } catch (const std::exception& e) {
        Log::Error("[LocalNotifications] Could not read '{}': {}", file_.string(), e.what());
        // A file that cannot be read at all takes the same path as a partly damaged one; `read`
        // then still holds its defaults.
        read.damaged = true;
    }
    if (read.damaged) {
        // Kept as evidence before the next save writes over it.
        std::filesystem::path aside = file_;
        // The time in the name keeps files set aside at different seconds from replacing each
        // other.
        aside += ".damaged-" + std::to_string(static_cast<long long>(Clock::UtcNow().ToUnixSeconds()));
        std::error_code ec;
        std::filesystem::rename(file_, aside, ec);
        Log::Error(
            "[LocalNotifications] '{}' could not be read whole; kept as '{}', loaded {} scheduled "
            "notifications",
            file_.string(), aside.string(), read.state.scheduled.size());
    }
    state_ = std::move(read.state);
    // Not foreground: these came due while the game was closed, and no handler can be registered
    // during construction.
    CatchUp(Clock::UtcNow(), false);
    // The old file was moved aside, so a new one is written even if nothing came due.
    if (read.damaged) Save();
}

NotificationPermission LocalNotifications::RequestPermission() {
    state_.permission = answer_;
    Log::Info("[LocalNotifications::RequestPermission] Notification permission: {}", ToText(answer_));
    Save();
    return answer_;
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto it = std::find_if(state_.channels.begin(), state_.channels.end(),
                           [&](const NotificationChannel& c) { return c.id == channel.id; });
    // Registering an unchanged channel again, for instance at each start, costs no write.
    if (it != state_.channels.end() && *it == channel) return;
    if (it != state_.channels.end()) {
        *it = channel;
    } else {
        state_.channels.push_back(channel);
    }
    Log::Info("[LocalNotifications::RegisterChannel] Channel {} (\"{}\", importance {})", channel.id,
              channel.name, static_cast<int>(channel.importance));
    Save();
}

std::int32_t LocalNotifications::Schedule(const Notification& notification) {
    const bool known =
        std::any_of(state_.channels.begin(), state_.channels.end(),
                    [&](const NotificationChannel& c) { return c.id == notification.channelId; });
    if (!known) {
        Log::Warning("[LocalNotifications::Schedule] \"{}\" is refused: no channel {} is registered",
                     notification.title, notification.channelId);
        return 0;
    }
    if (notification.repeatInterval && notification.repeatInterval->Ticks() <= 0) {
        Log::Warning("[LocalNotifications::Schedule] \"{}\" is refused: it repeats every {} s",
                     notification.title, notification.repeatInterval->TotalSeconds());
        return 0;
    }
    // The id is taken only after both refusals, so a refused request uses none up. nextId is saved
    // with the rest, and cancelling does not reset it.
    const ScheduledNotification entry{state_.nextId++, notification, notification.fireTime.ToUniversalTime()};
    state_.scheduled.push_back(entry);
    Log::Info("[LocalNotifications::Schedule] Notification {} \"{}\" on channel {} fires at {}{}", entry.id,
              notification.title, notification.channelId, LocalText(entry.nextFireUtc),
              RepeatText(notification));
    Save();
    return entry.id;
}

void LocalNotifications::CancelAllScheduled() {
    if (CancelAll(state_.scheduled, "CancelAllScheduled", "scheduled")) Save();
}

void LocalNotifications::CancelAllDisplayed() {
    if (CancelAll(state_.displayed, "CancelAllDisplayed", "shown")) Save();
}

void LocalNotifications::OnAnimate() {
    if (state_.scheduled.empty()) return;
    CatchUp(Clock::UtcNow(), !Engine::Current().IsPaused());
}

void LocalNotifications::CatchUp(DateTime nowUtc, bool foreground) {
    // Copies, because the loop changes and erases the scheduled entries and handlers may do so
    // later. A handler that cancels everything therefore does not stop the remaining due entries
    // from being raised.
    std::vector<ScheduledNotification> due;
    for (auto it = state_.scheduled.begin(); it != state_.scheduled.end();) {
        if (it->nextFireUtc > nowUtc) {
            ++it;
            continue;
        }
        // Copied before nextFireUtc moves on, so the copy keeps the time at which it came due.
        due.push_back(*it);
        if (it->notification.repeatInterval) {
            it->nextFireUtc = NextAfter(it->nextFireUtc, *it->notification.repeatInterval, nowUtc);
            ++it;
        } else {
            it = state_.scheduled.erase(it);
        }
    }
    if (due.empty()) return;
    // NotAsked passes here as well; only an explicit denial blocks.
    const bool allowed = state_.permission != NotificationPermission::Denied;
    const bool inGame = foreground && allowed;
    for (const ScheduledNotification& n : due) {
        state_.displayed.push_back({n.id, n.notification.title, n.nextFireUtc, inGame});
        Log::Info("[LocalNotifications] Notification {} \"{}\" came due at {}{}", n.id, n.notification.title,
                  LocalText(n.nextFireUtc),
                  inGame     ? ""
                  : !allowed ? "; not shown: the permission is denied"
                             : "; shown by the system");
    }
    // Drops the entries added first: with 53 in the list, the first 3 go.
    if (state_.displayed.size() > kMaxDisplayed)
        state_.displayed.erase(state_.displayed.begin(),
                               state_.displayed.end() - static_cast<std::ptrdiff_t>(kMaxDisplayed));
    Save();
    // Handlers may schedule or cancel: they run once the state is whole.
    if (inGame)
        for (const ScheduledNotification& n : due) notificationDue.Raise(n);
}

void LocalNotifications::Save() {
    // Only the latest state matters: a save that has not started yet is overtaken, not queued twice.
    bool queued = false;
    {
        // Text still present means a submitted job has not picked it up yet. Three saves before
        // the lane runs submit one job, and it writes the third text.
        std::lock_guard lock(pending_->mutex);
        queued = pending_->text.has_value();
        pending_->text = NotificationFile::Write(state_);
    }
    if (queued) return;
    // Captures the path and the shared state by value, not `this`, so the job does not depend on
    // the object's lifetime.
    auto write = [file = file_, pending = pending_] {
        std::string text;
        {
            std::lock_guard lock(pending->mutex);
            text = std::move(*pending->text);
            // A moved-from optional still has a value; without the reset the next Save would
            // believe a job was waiting and submit none.
            pending->text.reset();
        }
        try {
            // Runs outside the lock, so a Save on the main thread does not wait for the disk.
            FileSystem::WriteAllTextAtomic(file, text);
        } catch (const std::exception& e) {
            // The state in memory is unaffected, and the next Save writes all of it again.
            Log::Error("[LocalNotifications] Could not write '{}': {}", file.string(), e.what());
        }
    };
    writes_.Submit(std::move(write));
}

}  // namespace zv
