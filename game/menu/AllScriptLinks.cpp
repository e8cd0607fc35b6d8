// The hub's links to the maker's pages, the news picture and the sign-out.
#include "game/menu/AllScript.h"

#include "engine/core/Random.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SystemShell.h"
#include "game/menu/MenuLinks.h"

void AllScript::OpenMusicVideo() {
    zv::SystemShell::OpenURL(MenuLinks::kMusicVideo);
}

void AllScript::PrivacyPolicy() {
    zv::SystemShell::OpenURL(MenuLinks::PrivacyPolicyFor(MenuLinks::kRunsOnIPhone));
}

void AllScript::OpenGooglePlay() {
    zv::SystemShell::OpenURL(MenuLinks::DeveloperPageFor(MenuLinks::kRunsOnIPhone));
}

void AllScript::OpenYouTube() {
    zv::SystemShell::OpenURL(MenuLinks::kVideoChannel);
}

void AllScript::OpenVk() {
    zv::SystemShell::OpenURL(MenuLinks::kSocialPage);
}

void AllScript::OpenTelegram() {
    zv::SystemShell::OpenURL(MenuLinks::kMessengerChannel);
}

void AllScript::OpenZorbVimo3d() {
    zv::SystemShell::OpenURL(MenuLinks::kZorbVimo3d);
}

// Each call draws again from the whole array, so the same picture can come up twice running. The
// empty check comes first because there would be no valid index to draw.
void AllScript::OpenNews() {
    if (!newsImg || newsImgArr.empty()) return;
    newsImg->SetSprite(newsImgArr[zv::Random::Range(0, newsImgArr.size())]);
}

// The login keys are removed outright, while the two numbers are kept and written back to 0. Only
// these four preferences are touched here, so purchases and other marks stored under their own
// keys outlive a sign-out. Background entry 0 serves as the signed-out picture.
void AllScript::Signout() {
    zv::Prefs::DeleteKey("email");
    zv::Prefs::DeleteKey("password");
    zv::Prefs::SetInt("Autorization", 0);
    zv::Prefs::SetInt("Age", 0);
    if (backGroundImage && !backGroundArray.empty()) backGroundImage->SetSprite(backGroundArray[0]);
    if (bgIconAnim) bgIconAnim->SetActive(true);
}
