/*
 * Passes addresses and clipboard text to SDL and appends to a history list what was accepted. A
 * refused call returns false before reaching the list, so the history holds successes only. When
 * the system is not used, SDL is skipped and recording alone counts as success.
 */
#include "engine/platform/SystemShell.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace zv {
namespace {

std::vector<std::string>& Opened() {
    static std::vector<std::string> urls;
    return urls;
}

std::vector<std::string>& Copied() {
    static std::vector<std::string> texts;
    return texts;
}

// scheme ":" rest, as RFC 3986 spells a scheme, and nothing a shell or opener could misread.
bool IsAbsoluteAddress(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == url.size()) return false;
    if (std::isalpha(static_cast<unsigned char>(url[0])) == 0) return false;
    const auto schemeChar = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
    };
    if (!std::all_of(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(colon), schemeChar)) return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed, and
        // be refused as control characters.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
}

}  // namespace

bool SystemShell::UsesSystem() {
    // Without a current engine, calls are only recorded, as in a headless run.
    return Engine::HasCurrent() && !Application::isHeadless();
}

bool SystemShell::OpenURL(std::string_view url) {
    if (!IsAbsoluteAddress(url)) {
        Log::Warning("[SystemShell::OpenURL] Not an address, not opened: '{}'", url);
        return false;
    }
    if (!UsesSystem()) {
        // SDL needs a terminated string, which a string_view does not promise, hence the copy.
        Log::Info("[SystemShell::OpenURL] Headless, recorded: {}", url);
    } else if (const std::string text(url); SDL_OpenURL(text.c_str()) != 0) {
        Log::Warning("[SystemShell::OpenURL] Could not open {}: {}", url, SDL_GetError());
        return false;
    } else {
        Log::Info("[SystemShell::OpenURL] Opened {}", url);
    }
    Opened().emplace_back(url);
    return true;
}

bool SystemShell::SetClipboardText(std::string_view text) {
    if (const std::string copy(text); UsesSystem() && SDL_SetClipboardText(copy.c_str()) != 0) {
        Log::Warning("[SystemShell::SetClipboardText] Could not write the clipboard: {}", SDL_GetError());
        return false;
    }
    Copied().emplace_back(text);
    return true;
}

// This is the live list, not a copy: later calls to OpenURL() or ClearHistory() change it and can
// invalidate references to its elements.
const std::vector<std::string>& SystemShell::OpenedUrls() {
    return Opened();
}
const std::vector<std::string>& SystemShell::CopiedTexts() {
    return Copied();
}

void SystemShell::ClearHistory() {
    Opened().clear();
    Copied().clear();
}

}  // namespace zv
