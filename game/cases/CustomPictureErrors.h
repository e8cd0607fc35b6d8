#pragma once

#include "engine/platform/PictureDownloader.h"

#include <string>

namespace Assets::Scripts::Custom {

// The short Russian text the custom-case screens show in their error labels when a picture
// download gave no picture; the log line with the reason comes from the downloader.
std::string PictureErrorText(const zv::PictureDownload& download);

}  // namespace Assets::Scripts::Custom
