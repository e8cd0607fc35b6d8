/*
 * Joins the byte-order mark and the text in one buffer, so a single atomic write covers both.
 */
#include "game/core/Utf8BomFile.h"

#include "engine/platform/FileSystem.h"

#include <string>

void Utf8BomFile::Write(const std::filesystem::path& path, std::string_view text) {
    std::string bytes;
    bytes.reserve(kBom.size() + text.size());
    bytes.append(kBom).append(text);
    zv::FileSystem::WriteAllTextAtomic(path, bytes);
}
