#include "game/core/Utf8BomFile.h"

#include "engine/platform/FileSystem.h"

std::string Utf8BomFile::Read(const std::filesystem::path& path) {
    std::string text = zv::FileSystem::ReadAllText(path);
    if (std::string_view(text).starts_with(kBom)) text.erase(0, kBom.size());
    return text;
}

void Utf8BomFile::Write(const std::filesystem::path& path, std::string_view text) {
    std::string bytes;
    bytes.reserve(kBom.size() + text.size());
    bytes.append(kBom).append(text);
    zv::FileSystem::WriteAllTextAtomic(path, bytes);
}
