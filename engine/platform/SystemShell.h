#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zv {

// The desktop's services: opening a web address in the browser and writing the clipboard. In a
// window they go to the system through SDL; in headless runs they only are recorded. Both keep a
// history (in every run) so tests and scripts can check what was opened or copied. Main thread.
class SystemShell {
public:
    // Opens an address such as "https://…" or "market://…". SDL cannot tell whether an opener
    // exists, so the address is logged. Refuses (false, a warning) text that is not an absolute
    // address: no scheme, spaces or control characters.
    static bool OpenURL(std::string_view url);
    // False when the system refused (logged with SDL's reason).
    static bool SetClipboardText(std::string_view text);

    static const std::vector<std::string>& OpenedUrls();
    static const std::vector<std::string>& CopiedTexts();
    static void ClearHistory();

private:
    static bool UsesSystem();
};

}  // namespace zv
