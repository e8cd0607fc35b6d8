// The custom avatar and background: previewed from a typed address, stored when bought, and
// downloaded again whenever shown. The last good picture of each stays in the download cache,
// so a network that is down shows it; without one the standard picture shows for the run. A
// failed download never changes what the player bought.
#include "game/cases/CustomDefaultBox.h"

#include "engine/core/Log.h"
#include "engine/platform/Caching.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/Prefs.h"
#include "game/cases/CustomPictureErrors.h"
#include "game/core/SceneRefs.h"
#include "game/menu/AllScript.h"

#include <filesystem>

// Which fields one custom look works with.
struct CustomDefaultBox::Look {
    // Everything that differs between the avatar and the background sits in this table of keys and
    // member pointers, so one set of functions serves both. The entries are filled by position,
    // and a look that swaps two members of the same type, such as the load and buy buttons, still
    // compiles.
    const char* key;        // the stored address
    const char* cacheName;  // its last good picture in the download cache
    const char* caller;
    std::string CustomDefaultBox::*url;
    zv::Ref<zv::InputField> CustomDefaultBox::*link;
    zv::Ref<zv::Button> CustomDefaultBox::*loadButton;
    zv::Ref<zv::Button> CustomDefaultBox::*buyButton;
    zv::Ref<zv::Text> CustomDefaultBox::*error;
    zv::Ref<zv::Image> CustomDefaultBox::*preview;
    LookState CustomDefaultBox::*state;
    void (CustomDefaultBox::*show)(const std::shared_ptr<zv::Sprite>&);
    void (CustomDefaultBox::*showStandard)();
};

namespace {

using game::SetText;

using game::Show;

using game::SetInteractable;

void ClearField(const zv::Ref<zv::InputField>& field) {
    if (field) field->SetText("");
}

std::filesystem::path CachedPicture(const char* name) {
    return zv::Caching::CachePath() / (std::string(name) + ".png");
}

// Holds the address the cached picture came from. ShowCachedLook compares it with the stored one,
// so a picture left from an earlier choice is not shown for a new one.
std::filesystem::path CachedAddress(const char* name) {
    return zv::Caching::CachePath() / (std::string(name) + ".url");
}

std::shared_ptr<zv::Sprite> SpriteOf(std::shared_ptr<zv::Texture> texture) {
    return zv::Sprite::Create(std::move(texture), "CustomPicture", {0.0f, 0.0f});
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    // Text of blanks alone must end here: substr throws when it starts at npos. Otherwise "  abc "
    // has its first character at 2 and its last at 4, so 4 - 2 + 1 = 3 characters are kept.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

const CustomDefaultBox::Look& CustomDefaultBox::AvatarLook() {
    // Being static, the look outlives every download callback and task, which is why those may
    // keep a plain reference to it.
    static const Look look{"urlAvatar",
                           "CustomAvatar",
                           "CustomDefaultBox::Avatar",
                           &CustomDefaultBox::urlAvatar,
                           &CustomDefaultBox::linkAvatar,
                           &CustomDefaultBox::loadCustomAvatar,
                           &CustomDefaultBox::buyCustomAvatar,
                           &CustomDefaultBox::errorTextAvatar,
                           &CustomDefaultBox::avatarEditeCustomAvatar,
                           &CustomDefaultBox::_avatar,
                           &CustomDefaultBox::ShowAvatar,
                           &CustomDefaultBox::ShowStandardAvatar};
    return look;
}

const CustomDefaultBox::Look& CustomDefaultBox::BackgroundLook() {
    static const Look look{"urlBg",
                           "CustomBackground",
                           "CustomDefaultBox::Background",
                           &CustomDefaultBox::urlBg,
                           &CustomDefaultBox::linkBg,
                           &CustomDefaultBox::loadCustomBg,
                           &CustomDefaultBox::buyCustomBg,
                           &CustomDefaultBox::errorTextBg,
                           &CustomDefaultBox::bgSetting,
                           &CustomDefaultBox::_background,
                           &CustomDefaultBox::ShowBackground,
                           &CustomDefaultBox::ShowStandardBackground};
    return look;
}

void CustomDefaultBox::CheakedAvatarUrl() {
    CheakedLookUrl(AvatarLook());
}
void CustomDefaultBox::LoadAvatar() {
    PreviewLook(AvatarLook());
}
bool CustomDefaultBox::RenewalCustomAvatar() {
    // RenewalLook decides first; on false the panels stay as they are, so the player can still
    // load a picture.
    if (!RenewalLook(AvatarLook())) return false;
    Show(profile, true);
    Show(settingAvatar, false);
    Show(chooseAvatar, false);
    return true;
}
void CustomDefaultBox::RenewalStartCustomAvatar() {
    LookLoader(AvatarLook());
}
void CustomDefaultBox::CheakedBgUrl() {
    CheakedLookUrl(BackgroundLook());
}
void CustomDefaultBox::LoadBG() {
    PreviewLook(BackgroundLook());
}
bool CustomDefaultBox::RenewalCustomBG() {
    if (!RenewalLook(BackgroundLook())) return false;
    Show(settingBg, false);
    return true;
}
void CustomDefaultBox::RenewalStartCustomBG() {
    LookLoader(BackgroundLook());
}

void CustomDefaultBox::OpenSettingAvatar() {
    Show(settingAvatar, true);
    // The field may still hold text from the last visit, so the buttons are set from it again on
    // opening.
    CheakedAvatarUrl();
}
void CustomDefaultBox::CloseSettingAvatar() {
    Show(settingAvatar, false);
}
void CustomDefaultBox::OpenSettingBg() {
    Show(settingBg, true);
    CheakedBgUrl();
}
void CustomDefaultBox::CloseSettingBg() {
    Show(settingBg, false);
}

// Sets the buttons from whether the field holds text. Text can enable loading but never buying:
// the buy button is only switched off here, and a successful preview in PreviewLook switches it
// on. Blanks count as text at this point, since trimming happens when the preview starts.
void CustomDefaultBox::CheakedLookUrl(const Look& look) {
    const zv::Ref<zv::InputField>& field = this->*look.link;
    const bool typed = field && !field->text().empty();
    SetInteractable(this->*look.loadButton, typed);
    if (!typed) SetInteractable(this->*look.buyButton, false);
}

void CustomDefaultBox::PreviewLook(const Look& look) {
    const zv::Ref<zv::InputField>& field = this->*look.link;
    this->*look.url = Trimmed(field ? field->text() : std::string());
    // Off while the download runs; CheakedLookUrl switches it on again when the field holds text.
    SetInteractable(this->*look.loadButton, false);
    // The callback needs the address this download was started for, and the member may already
    // hold a newer one when it runs.
    const std::string url = this->*look.url;
    (this->*look.state)
        .preview.Start(
            url,
            [this, &look, url](const zv::PictureDownload& download) {
                LookState& state = this->*look.state;
                if (!download.ok()) {
                    // An earlier preview stays in the state with its own address. If A was
                    // previewed and B then fails, previewedUrl is A while the current address is
                    // B, and RenewalLook refuses.
                    SetText(this->*look.error, Assets::Scripts::Custom::PictureErrorText(download));
                    ClearField(this->*look.link);
                    return;
                }
                // The picture and its address change together, because RenewalLook relies on the
                // pair matching.
                state.previewed = SpriteOf(download.texture);
                state.previewedUrl = url;
                if (zv::Image* preview = (this->*look.preview).Get()) preview->SetSprite(state.previewed);
                SetInteractable(this->*look.buyButton, true);
                SetText(this->*look.error, "");
            },
            _downloadLimits);
}

// Accepts the choice only if the previewed picture belongs to the current address, then stores the
// address, shows the picture, caches it and starts a regular load. All checks come before the
// first change, so false means that nothing was stored or shown.
bool CustomDefaultBox::RenewalLook(const Look& look) {
    const LookState& state = this->*look.state;
    const std::string& url = this->*look.url;
    if (!state.previewed || state.previewedUrl != url || url.empty()) {
        zv::Log::Error("[{}] No picture was previewed from the address: nothing is set up", look.caller);
        return false;
    }
    // Must come before LookLoader, which reads the address back from the preferences.
    zv::Prefs::SetString(look.key, url);
    // What the player bought shows at once and is the last good picture from now on.
    (this->*look.show)(state.previewed);
    zv::StartTask(this, WriteCachedLook(look, state.previewed, url));
    LookLoader(look);
    return true;
}

// Starts two sources for the stored address: the cached picture, for a quick or offline result,
// and a fresh download, which wins whenever it succeeds. The generation number tells both whether
// their run is still the latest.
void CustomDefaultBox::LookLoader(const Look& look) {
    LookState& state = this->*look.state;
    const std::string url = zv::Prefs::GetString(look.key);
    zv::Log::Info("[{}] Stored address: {}", look.caller, zv::PictureDownloader::LoggableUrl(url));
    // Raised even when no address turns out to be stored, so results of an earlier run can no
    // longer replace the standard picture shown below.
    const std::uint64_t generation = ++state.generation;
    state.showingCached = false;
    if (url.empty()) {
        zv::Log::Warning("[{}] No address is stored: the standard picture is shown", look.caller);
        (this->*look.showStandard)();
        return;
    }
    zv::StartTask(this, ShowCachedLook(look, url, generation));
    state.loader.Start(
        url,
        [this, &look, generation](const zv::PictureDownload& download) {
            LookState& current = this->*look.state;
            // A newer run has taken over; its own callback sets the picture, the field and the
            // error text.
            if (current.generation != generation) return;
            // A failure leaves the generation unchanged. If the cached picture is read only after
            // the download failed, it still passes its check and replaces the standard picture.
            if (!download.ok()) {
                SetText(this->*look.error, Assets::Scripts::Custom::PictureErrorText(download));
                ClearField(this->*look.link);
                // The choice stays bought; only this run shows something else.
                if (!current.showingCached) (this->*look.showStandard)();
                return;
            }
            // If this run had generation 3, it is now 4, so a ShowCachedLook still waiting with 3
            // ends without showing its picture.
            ++current.generation;  // a cached picture read later is older than this one
            const std::shared_ptr<zv::Sprite> picture = SpriteOf(download.texture);
            (this->*look.show)(picture);
            // RenewalLook starts a new run after storing an address, so a callback that passed the
            // generation check still finds the address it was started for.
            zv::StartTask(this, WriteCachedLook(look, picture, zv::Prefs::GetString(look.key)));
            ClearField(this->*look.link);
            SetText(this->*look.error, "");
        },
        _downloadLimits);
}

// Reads the cached picture on the file lane and shows it if the run is still current. The address
// and generation are taken by value because the task goes on after LookLoader has returned.
zv::Task<> CustomDefaultBox::ShowCachedLook(const Look& look, std::string url, std::uint64_t generation) {
    // The paths and address are copied into the job, so it touches no member of the component
    // while it runs on the lane.
    auto read = [picture = CachedPicture(look.cacheName), address = CachedAddress(look.cacheName),
                 url]() -> std::shared_ptr<zv::Texture> {
        try {
            // A missing address file or one for another address counts as no cached picture.
            if (!zv::FileSystem::Exists(address) || zv::FileSystem::ReadAllText(address) != url)
                return nullptr;
            return zv::ImageCodec::Decode(zv::FileSystem::ReadAllBytes(picture)).texture;
        } catch (const std::exception&) {
            return nullptr;  // a cache that cannot be read is only a cache: the download decides
        }
    };
    std::shared_ptr<zv::Texture> texture = co_await _cacheFiles.Run(std::move(read));
    LookState& state = this->*look.state;
    // Checked after the wait, since a finished download or a newer run may have raised the
    // generation meanwhile.
    if (!texture || state.generation != generation) co_return;
    // Tells the download callback that a good picture is on screen, so a later failure does not
    // put the standard one over it.
    state.showingCached = true;
    (this->*look.show)(SpriteOf(std::move(texture)));
}

// Saves the picture and its address for ShowCachedLook. It shares that task's lane, so reading and
// writing these files do not overlap.
zv::Task<> CustomDefaultBox::WriteCachedLook(const Look& look, std::shared_ptr<zv::Sprite> picture,
                                             std::string url) {
    auto write = [texture = picture->texture, file = CachedPicture(look.cacheName),
                  address = CachedAddress(look.cacheName), url]() -> std::string {
        try {
            zv::ImageCodec::SavePng(*texture, file);
            // Written last: a new address reaches the disk only after its picture was saved, and a
            // failed save leaves the old address in place.
            zv::FileSystem::WriteAllTextAtomic(address, url);
            return {};
        } catch (const std::exception& e) {
            // The error travels back as text and is logged after the wait; an empty string means
            // success.
            return e.what();
        }
    };
    const std::string error = co_await _cacheFiles.Run(std::move(write));
    if (!error.empty()) zv::Log::Warning("[{}] The picture is not kept for later: {}", look.caller, error);
}

void CustomDefaultBox::ShowAvatar(const std::shared_ptr<zv::Sprite>& picture) {
    // Includes the picture on the avatar settings panel, so it matches the menu and the profile
    // after a purchase or a load.
    for (const zv::Ref<zv::Image>& image : {avatarMenu, avatarProfile, avatarEditeCustomAvatar})
        if (image) image->SetSprite(picture);
}

void CustomDefaultBox::ShowBackground(const std::shared_ptr<zv::Sprite>& picture) {
    for (const zv::Ref<zv::Image>& image : {bg, bgSetting})
        if (image) image->SetSprite(picture);
    // The shader object is hidden while a custom background shows; ShowStandardBackground leaves
    // it as it is.
    Show(bgShader, false);
}

void CustomDefaultBox::ShowStandardAvatar() {
    if (!_allScript || _allScript->avatars.empty()) return;
    // The settings panel's picture is left out, so a preview there stays visible.
    for (const zv::Ref<zv::Image>& image : {avatarMenu, avatarProfile})
        if (image) image->SetSprite(_allScript->avatars[0]);
}

void CustomDefaultBox::ShowStandardBackground() {
    // Without a standard picture to show, the current background stays.
    if (!_allScript || _allScript->backGroundArray.empty()) return;
    if (bg) bg->SetSprite(_allScript->backGroundArray[0]);
}
