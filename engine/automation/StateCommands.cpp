// Script commands on stored and reported state: preferences, the log, the clipboard, the device
// clock, and the game's profile and analytics through the hooks the game installs.
#include "engine/automation/AutomationHooks.h"
#include "engine/automation/CommandTable.h"
#include "engine/automation/DebugSwitches.h"
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/automation/ValueText.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SystemShell.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>
#include <optional>

namespace zv {
namespace {

using R = CommandResult;
// The "found" half of a failure when the game has installed no hook for the command.
constexpr const char* kNotAvailable = "not available";

// A stored preference as text, whatever its type.
std::optional<std::string> PrefText(const std::string& key) {
    // A missing key has to leave here, because the probes below cannot tell it from a key that
    // holds a string.
    if (!Prefs::HasKey(key)) return std::nullopt;
    // A typed value reads back the same whatever default is offered; another type gives the default.
    if (Prefs::GetInt(key, 1) == Prefs::GetInt(key, 2)) return std::to_string(Prefs::GetInt(key));
    // A stored float 0.5 makes the two GetInt calls answer 1 and 2, which differ, while both
    // GetFloat calls answer 0.5, so the result is "0.5". A stored string fails both probes and
    // falls through to GetString.
    if (Prefs::GetFloat(key, 1.0f) == Prefs::GetFloat(key, 2.0f))
        return fmt::format("{}", Prefs::GetFloat(key));
    return Prefs::GetString(key);
}

R ExpectPref(ScriptRunner&, const ScriptLine& line) {
    // The raw text after the key is used instead of args[1], so an unquoted value with spaces
    // stays whole: "expect-pref title Big Red" expects "Big Red".
    const std::string expected = line.TextAfter(1);
    const auto found = PrefText(line.args[0]);
    if (!found) return R::Fail(ValueText::Quote(expected), "no key " + line.args[0]);
    return ValueText::Matches(expected, *found)
               ? R::Pass()
               : R::Fail(ValueText::Quote(expected), ValueText::Quote(*found));
}

R SetPrefInt(ScriptRunner&, const ScriptLine& line) {
    int v = 0;
    // The whole word must be an integer, so "7.5" is refused, and the stored preference is
    // untouched after a refusal.
    if (!ValueText::ParseInt(line.args[1], v)) return R::Fail("an integer", line.args[1]);
    Prefs::SetInt(line.args[0], v);
    return R::Pass();
}

R SetPrefFloat(ScriptRunner&, const ScriptLine& line) {
    double v = 0;
    if (!ValueText::ParseNumber(line.args[1], v)) return R::Fail("a number", line.args[1]);
    // The number is parsed as a double and narrowed to the float that Prefs takes. PrefText later
    // prints the shortest text that identifies that float, so 0.1 reads back as "0.1".
    Prefs::SetFloat(line.args[0], static_cast<float>(v));
    return R::Pass();
}

R SetPrefString(ScriptRunner&, const ScriptLine& line) {
    // The command table asks for the key alone, so leaving the text out stores an empty string,
    // just as "" does.
    Prefs::SetString(line.args[0], line.TextAfter(1));
    return R::Pass();
}

R ExpectLog(const ScriptLine& line, bool wanted) {
    const std::string text = line.TextAfter(0);
    bool seen = false;
    // Looks through everything History holds, not just what was logged since the previous command,
    // so a line from an earlier step still counts. The search is for a case-sensitive substring.
    for (const LogLine& l : Log::History()) seen = seen || l.text.find(text) != std::string::npos;
    // Serves both expect-log and expect-no-log: the outcome passes when it equals the wanted one,
    // and the failure text is then worded for the side that was expected.
    if (seen == wanted) return R::Pass();
    return wanted ? R::Fail("a log line with " + ValueText::Quote(text), "none")
                  : R::Fail("no log line with " + ValueText::Quote(text), "one");
}

// The text the game last put on the clipboard, compared exactly.
R ExpectClipboard(ScriptRunner&, const ScriptLine& line) {
    const std::string expected = line.TextAfter(0);
    const std::vector<std::string>& copied = SystemShell::CopiedTexts();
    // This check must stay ahead of back(), which is undefined on an empty vector. It also keeps
    // "nothing was copied" apart from "an empty text was copied", which the command can ask for by
    // giving no text.
    if (copied.empty()) return R::Fail(ValueText::Quote(expected), "nothing copied");
    // The newest copy alone is compared; a match further back in the list does not pass.
    return copied.back() == expected ? R::Pass()
                                     : R::Fail(ValueText::Quote(expected), ValueText::Quote(copied.back()));
}

// Returns the game's profile hook, or null after filling in failure, so a caller that gets null
// just returns failure.
IProfileAccess* Profile(R& failure) {
    IProfileAccess* p = AutomationHooks::Get().profile();
    if (p == nullptr) failure = R::Fail("the player profile", kNotAvailable);
    return p;
}

R ExpectProfile(ScriptRunner&, const ScriptLine& line) {
    R failure;
    IProfileAccess* profile = Profile(failure);
    if (profile == nullptr) return failure;
    // The property is parsed before the profile is asked, so a malformed name is reported as a
    // script mistake and not as a profile error.
    const auto property = ProfileProperty::Parse(line.args[0]);
    if (!property) return R::Fail("a property like Gems or BrawlersArray[9]", line.args[0]);
    const std::string expected = line.TextAfter(1);
    std::string error;
    const auto found = profile->Get(*property, error);
    // When Get yields no value, the reason it left in error becomes the "found" half of the
    // message.
    if (!found) return R::Fail(ValueText::Quote(expected), error);
    return ValueText::Matches(expected, *found)
               ? R::Pass()
               : R::Fail(ValueText::Quote(expected), ValueText::Quote(*found));
}

R SetProfile(ScriptRunner&, const ScriptLine& line) {
    R failure;
    IProfileAccess* profile = Profile(failure);
    if (profile == nullptr) return failure;
    const auto property = ProfileProperty::Parse(line.args[0]);
    if (!property) return R::Fail("a property like Gems or BrawlersArray[9]", line.args[0]);
    const std::string value = line.TextAfter(1);
    std::string error;
    // The value is handed over as text, and Set's own error explains a refusal.
    if (!profile->Set(*property, value, error))
        return R::Fail(line.args[0] + " := " + ValueText::Quote(value), error);
    return R::Pass();
}

R ExpectEvent(const ScriptLine& line, bool wanted) {
    IAnalyticsProbe* probe = AutomationHooks::Get().analytics();
    // Without a probe both forms fail. Otherwise expect-no-event would pass merely because nothing
    // was there to record events.
    if (probe == nullptr) return R::Fail("analytics events", kNotAvailable);
    const std::string name = line.TextAfter(0);
    if (probe->WasSent(name) == wanted) return R::Pass();
    return wanted ? R::Fail("event " + ValueText::Quote(name) + " sent", "not sent")
                  : R::Fail("event " + ValueText::Quote(name) + " not sent", "sent");
}

// The device clock jumps to TIME and runs on from there, as --now starts it.
R SetClock(ScriptRunner& runner, const ScriptLine& line) {
    const std::optional<DateTime> time = DateTime::ParseRoundTrip(line.args[0]);
    // A time that does not parse leaves the clock as it was.
    if (!time) return R::Fail("an ISO-8601 date and time", line.args[0]);
    runner.engine().GetClock().SetFixed(*time);
    return R::Pass();
}

// A developer switch, only in the development environment (--dev), with a number for the
// switches that take one.
R DebugSwitch(ScriptRunner& runner, const ScriptLine& line) {
    if (!runner.engine().Config().development) return R::Fail("a run with --dev", "a run without it");
    DebugSwitches& switches = DebugSwitches::Get();
    // Describes the request for the failure message and gains " taking a number" below if a value
    // was given, so the reader sees which form of the switch was not accepted.
    std::string wanted = "a debug switch " + line.args[0];
    if (line.args.size() > 1) {
        int value = 0;
        const std::string& text = line.args[1];
        // from_chars stops at the first character it cannot use, so end has to reach the end of
        // the word: "12x" yields 12 but is refused. It takes no leading plus sign either, unlike
        // ValueText::ParseInt.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size())
            return R::Fail("a number", "'" + text + "'");
        if (switches.Set(line.args[0], value)) return R::Pass();
        wanted += " taking a number";
    } else if (switches.Set(line.args[0])) {
        return R::Pass();
    }
    // Both forms of Set arrive here after returning false. The message then lists the names the
    // switches report, or "none" when the list is empty.
    const std::vector<std::string> names = switches.Names();
    return R::Fail(wanted, names.empty() ? std::string("none") : fmt::format("{}", fmt::join(names, ", ")));
}

}  // namespace

// Each entry gives the usage text, the least and the greatest number of argument words, and the
// handler. The handlers index args without checking its size, so the least count must cover every
// index a handler reads unconditionally.
void AddStateCommands(CommandTable& t) {
    constexpr size_t kText = CommandTable::kAnyCount;
    t.Add("expect-pref", {"expect-pref KEY VALUE", 2, kText, ExpectPref});
    t.Add("set-pref-int", {"set-pref-int KEY VALUE", 2, 2, SetPrefInt});
    t.Add("set-pref-float", {"set-pref-float KEY VALUE", 2, 2, SetPrefFloat});
    t.Add("set-pref-string", {"set-pref-string KEY TEXT...", 1, kText, SetPrefString});
    t.Add("expect-log", {"expect-log TEXT...", 1, kText,
                         [](ScriptRunner&, const ScriptLine& l) { return ExpectLog(l, true); }});
    t.Add("expect-no-log", {"expect-no-log TEXT...", 1, kText,
                            [](ScriptRunner&, const ScriptLine& l) { return ExpectLog(l, false); }});
    t.Add("expect-clipboard", {"expect-clipboard TEXT...", 0, kText, ExpectClipboard});
    t.Add("expect-profile", {"expect-profile PROPERTY VALUE", 2, kText, ExpectProfile});
    t.Add("set-profile", {"set-profile PROPERTY VALUE", 2, kText, SetProfile});
    t.Add("expect-event", {"expect-event NAME", 1, kText,
                           [](ScriptRunner&, const ScriptLine& l) { return ExpectEvent(l, true); }});
    t.Add("expect-no-event", {"expect-no-event NAME", 1, kText,
                              [](ScriptRunner&, const ScriptLine& l) { return ExpectEvent(l, false); }});
    // The value is optional, which is why DebugSwitch looks at args.size() before reading args[1].
    t.Add("debug-switch", {"debug-switch NAME [VALUE]", 1, 2, DebugSwitch});
    t.Add("set-clock", {"set-clock TIME", 1, 1, SetClock});
}

}  // namespace zv
