/*
 * Reads files out of a zip archive held in memory, and packs a map of files into such an archive.
 * Opening wraps the bytes in a libzip buffer and yields an archive handle; reads and listings take
 * one mutex, because they share that handle. Packing adds the files in the map's order with one
 * fixed time stamp, closes the archive so that libzip writes it into the buffer, and then copies
 * the buffer out.
 */
#include "platform/resources/zip_source.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

#include <zip.h>

#include "platform/base/c_resource.h"
#include "platform/resources/files.h"

namespace platform {
namespace {

using Archive = CResource<zip_t, zip_discard>;
using Buffer = CResource<zip_source_t, zip_source_free>;

/// Bundles are downloaded, and an entry states its own size.
constexpr zip_uint64_t kLargestEntry = 256U << 20U;

// The archive and `buffer` each free one reference, so the buffer can still be read after
// `zip_close`. When opening fails, the reference stays with `buffer` alone.
Archive Open(const Buffer& buffer, int flags) {
    Archive archive(buffer ? zip_open_from_source(buffer.get(), flags, nullptr) : nullptr);
    if (archive) zip_source_keep(buffer.get());  // The archive has taken over one reference.
    return archive;
}

/// Archives hold local times, so this is the same stamp in every time zone.
std::time_t FixedStamp() {
    // `tm_year` counts from 1900, and a negative `tm_isdst` leaves daylight saving to the library.
    std::tm firstOf2000{.tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&firstOf2000);
}

void AddFile(zip_t* archive, const std::string& path, const std::string& contents) {
    // libzip does not copy the contents: they must live until the archive is closed.
    zip_source_t* const source = zip_source_buffer(archive, contents.data(), contents.size(), 0);
    const zip_int64_t index = zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // Only a successful add hands the source to the archive.
        zip_source_free(source);
        throw std::runtime_error("Cannot pack " + path + ": " + zip_strerror(archive));
    }
    zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), FixedStamp(), 0);
}

std::string ReadBack(zip_source_t* buffer) {
    zip_stat_t stat{};
    if (zip_source_stat(buffer, &stat) != 0 || zip_source_open(buffer) != 0) {
        throw std::runtime_error("Cannot read the archive back");
    }
    std::string bytes(stat.size, '\0');
    zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    return bytes;
}

}  // namespace

std::shared_ptr<ZipSource> ZipSource::FromBytes(std::string bytes) {
    if (bytes.empty()) return nullptr;
    // The constructor is private, which rules out `make_shared`.
    std::shared_ptr<ZipSource> source(new ZipSource(std::move(bytes)));
    return source->archive_ ? source : nullptr;
}

std::shared_ptr<ZipSource> ZipSource::FromFile(const std::filesystem::path& file) {
    return FromBytes(platform::ReadFile(file).value_or(""));
}

ZipSource::ZipSource(std::string bytes) : bytes_(std::move(bytes)) {
    // The buffer points into `bytes_`, which must stay unchanged while the archive is open; the
    // destructor discards the archive before the members go.
    const Buffer buffer(zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, nullptr));
    archive_ = Open(buffer, ZIP_RDONLY).release();
}

ZipSource::~ZipSource() {
    zip_discard(archive_);
}

std::optional<std::string> ZipSource::ReadFile(std::string_view path) const {
    if (!StaysInsideFolder(path)) return std::nullopt;

    const std::lock_guard lock(mutex_);
    zip_stat_t stat{};
    // The stated size is checked before it is allocated; above 256 MiB the entry counts as absent.
    if (zip_stat(archive_, std::string(path).c_str(), 0, &stat) != 0 || stat.size > kLargestEntry) return std::nullopt;
    // Declared after the lock, so it is closed while the mutex is still held.
    const CResource<zip_file_t, zip_fclose> file(zip_fopen_index(archive_, stat.index, 0));
    if (!file) return std::nullopt;

    std::string contents(stat.size, '\0');
    if (zip_fread(file.get(), contents.data(), stat.size) != static_cast<zip_int64_t>(stat.size)) return std::nullopt;
    // The checksum is compared only by a read that meets the end.
    if (char beyond = 0; zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
    return contents;
}

std::vector<std::string> ZipSource::List(std::string_view folder) const {
    std::string prefix(folder);
    // With the slash, "UI" does not match "UIOld/a.png".
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';

    const std::lock_guard lock(mutex_);
    std::vector<std::string> paths;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive_, 0); ++i) {
        const char* const name = zip_get_name(archive_, static_cast<zip_uint64_t>(i), 0);
        if (!name) continue;
        const std::string_view path = name;
        if (path.starts_with(prefix) && !path.ends_with('/') && StaysInsideFolder(path)) paths.emplace_back(path);
    }
    std::ranges::sort(paths);
    return paths;
}

std::string PackZip(const std::map<std::string, std::string>& files) {
    if (files.empty()) throw std::invalid_argument("Cannot pack an empty archive");

    const Buffer buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr));
    Archive archive = Open(buffer, ZIP_TRUNCATE);
    if (!archive) throw std::runtime_error("Cannot create an archive");
    for (const auto& [path, contents] : files) AddFile(archive.get(), path, contents);

    // On failure the handle is still ours, and `archive` discards it.
    if (zip_close(archive.get()) != 0) throw std::runtime_error(zip_strerror(archive.get()));
    std::ignore = archive.release();  // Closing has freed it.
    return ReadBack(buffer.get());
}

}  // namespace platform
