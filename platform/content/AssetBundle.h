#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

// A downloaded bundle: the files of its archive, held in memory by their paths. Nothing of
// it is ever written out under its own paths, and it is read only from archives whose
// every entry is a plain file or folder inside the bundle.
class AssetBundle {
public:
    // Entries and bytes one archive may unpack to; a bundle is a map and its icon.
    static constexpr std::size_t kMaxEntries = 64;

    // The archive's files, or null with `error` saying why it is refused: an unreadable
    // archive, an entry that is a link, an absolute path or one climbing out with "..",
    // more than kMaxEntries entries or more than `maxBytes` unpacked.
    static std::shared_ptr<AssetBundle> Read(const std::string& archive, const std::string& name,
                                             std::size_t maxBytes, std::string& error);
    // Read, after checking the archive against `crc` (0: no check).
    static std::shared_ptr<AssetBundle> Open(const std::string& archive, std::uint32_t crc,
                                             const std::string& name, std::size_t maxBytes,
                                             std::string& error);
    static std::uint32_t Crc32(const std::string& bytes);

    const std::string& name() const { return _name; }
    // The bytes of the file at `path`, or null when the bundle has none.
    const std::string* LoadAsset(const std::string& path) const;

private:
    std::string _name;
    std::map<std::string, std::string> _files;
};
