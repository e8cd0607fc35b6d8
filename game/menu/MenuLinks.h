/*
 * Gathers the web addresses behind the menu's links as compile-time constants, with a platform
 * flag and two selectors for the pages that vary. The selectors take the platform as an argument
 * instead of reading kRunsOnIPhone, so either variant can be asked for on any build; passing the
 * flag gives the address for the running one.
 */
#pragma once

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

// The addresses the main menu opens, fixed for each build.
namespace MenuLinks {

#if defined(__APPLE__) && TARGET_OS_IPHONE
// TargetConditionals.h defines TARGET_OS_IPHONE as 0 or 1, so its value is tested, not its
// presence. It is also 1 on iPad.
inline constexpr bool kRunsOnIPhone = true;
#else
inline constexpr bool kRunsOnIPhone = false;
#endif

inline constexpr const char* kMusicVideo = "https://video.zorbvimo.example/watch/zorb-vimo-anthem";
inline constexpr const char* kPrivacyPolicyIPhone = "https://zorbvimo.example/legal/privacy-ios.html";
inline constexpr const char* kPrivacyPolicy = "https://zorbvimo.example/legal/privacy.html";
inline constexpr const char* kDeveloperPageIPhone = "https://apps.zorbvimo.example/ios/developer/zorb-vimo";
inline constexpr const char* kDeveloperPage = "https://store.zorbvimo.example/apps/developer?id=ZorbVimo";
inline constexpr const char* kVideoChannel = "https://video.zorbvimo.example/@zorbvimo";
inline constexpr const char* kSocialPage = "https://social.zorbvimo.example/zorbvimo";
inline constexpr const char* kMessengerChannel = "https://chat.zorbvimo.example/zorbvimo";
inline constexpr const char* kZorbVimo3d =
    "https://store.zorbvimo.example/apps/details?id=example.zorbvimo.vimo3d";

// The privacy policy and the developer page differ on iPhone.
constexpr const char* PrivacyPolicyFor(bool iPhone) {
    return iPhone ? kPrivacyPolicyIPhone : kPrivacyPolicy;
}
constexpr const char* DeveloperPageFor(bool iPhone) {
    return iPhone ? kDeveloperPageIPhone : kDeveloperPage;
}

}  // namespace MenuLinks
