/*
 * Reads and writes ZIP archives in memory through libzip. Both extract functions share `extract`,
 * which opens the bytes as a source and inflates entry by entry through `readAll`; `pack` adds
 * each entry, closes the archive into a source and reads that source back with the same `readAll`.
 * The smart pointers release the libzip handles when an error is thrown, which works only if the
 * reference counts are kept as below.
 */
#include "base/ZipUtility.h"

#include <zip.h>

#include <memory>

namespace lumetra::ZipUtility {

namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using File = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

/// `data` must outlive the source.
Source sourceOf(const QByteArray& data) {
    // The 0 tells libzip not to free the buffer, which stays the caller's.
    Source source(zip_source_buffer_create(data.constData(), zip_uint64_t(data.size()), 0, nullptr), zip_source_free);
    if (!source)
        throw ZipError("out of memory");
    return source;
}

Archive open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    if (!archive)
        throw ZipError("not a ZIP archive");
    // On success the archive takes over the caller's reference. This adds one for `source`, whose
    // deleter would otherwise free what the archive still uses. On failure nothing was taken over,
    // so it must come after the check.
    zip_source_keep(source.get());
    return archive;
}

/// Counts what really comes out: the sizes that an archive states cannot be trusted.
template <typename Read>
QByteArray readAll(Read read, qsizetype limit) {
    QByteArray content;
    char chunk[16384];
    while (const zip_int64_t count = read(chunk, sizeof chunk)) {
        if (count < 0)
            throw ZipError("the archive is damaged");
        // Checked before appending, so `content` never grows beyond the limit.
        if (content.size() + count > limit)
            throw ZipError("the archive's content is too large");
        content.append(chunk, count);
    }
    return content;
}

std::vector<ZipEntry> extract(const QByteArray& data, qsizetype limit, zip_int64_t maxEntries) {
    if (data.isEmpty())
        throw ZipError("not a ZIP archive");
    // The temporary source ends with this statement, but the archive holds its own reference.
    // `data` has to stay alive as long as the archive.
    const Archive archive = open(sourceOf(data), ZIP_RDONLY);
    std::vector<ZipEntry> entries;
    // With `maxEntries` 1, later entries are not inflated at all.
    const auto count = zip_uint64_t(std::min(maxEntries, zip_get_num_entries(archive.get(), 0)));
    for (zip_uint64_t index = 0; index < count; ++index) {
        const File file(zip_fopen_index(archive.get(), index, 0), zip_fclose);
        if (!file)
            throw ZipError(zip_strerror(archive.get()));
        const auto read = [&file](char* buffer, size_t size) { return zip_fread(file.get(), buffer, size); };
        entries.push_back({QString::fromUtf8(zip_get_name(archive.get(), index, 0)), readAll(read, limit)});
        // The limit covers all entries together: with 100 bytes allowed and 60 used by the first
        // entry, 40 remain for the rest.
        limit -= entries.back().content.size();
    }
    return entries;
}

} // namespace

std::optional<QString> extractFirstEntryToString(const QByteArray& data, qsizetype limit) {
    const auto entries = extract(data, limit, 1);
    if (entries.empty())
        return std::nullopt;
    return QString::fromUtf8(entries.front().content);
}

std::vector<ZipEntry> extractAll(const QByteArray& data, qsizetype limit) {
    return extract(data, limit, ZIP_INT64_MAX);
}

QByteArray pack(const std::vector<ZipEntry>& entries) {
    // libzip writes nothing at all for an archive without entries; this is the bare end record.
    if (entries.empty())
        return QByteArray("PK\5\6") + QByteArray(18, '\0');

    const QByteArray nothing;
    // Starts as an empty buffer and receives the finished archive in `zip_close`.
    const Source target = sourceOf(nothing);
    Archive archive = open(target, ZIP_TRUNCATE);
    for (const ZipEntry& entry : entries) {
        const Source content = sourceOf(entry.content);
        const zip_int64_t index =
            zip_file_add(archive.get(), qUtf8Printable(entry.name), content.get(), ZIP_FL_ENC_UTF_8);
        // A name that occurs twice ends here, because libzip adds no duplicate unless told to
        // overwrite.
        if (index < 0)
            throw ZipError(zip_strerror(archive.get()));
        // The archive now owns one reference and `content` releases the other at the end of this
        // pass. libzip reads the bytes only in `zip_close`, so `entries` must stay unchanged until
        // then.
        zip_source_keep(content.get());
        // The default level, 9, takes several times as long on Gerber text and gains almost nothing.
        zip_set_file_compression(archive.get(), zip_uint64_t(index), ZIP_CM_DEFLATE, 6);
    }
    if (zip_close(archive.get()) != 0)
        throw ZipError(zip_strerror(archive.get()));
    // A successful `zip_close` has freed the archive, so the pointer must let go or `zip_discard`
    // would free it again. After a failure the archive still exists and is discarded as usual.
    std::ignore = archive.release();

    if (zip_source_open(target.get()) != 0)
        throw ZipError("the archive cannot be read back");
    const auto read = [&target](char* buffer, size_t size) { return zip_source_read(target.get(), buffer, size); };
    // In effect no limit; half the maximum keeps the sum in `readAll` from overflowing.
    return readAll(read, std::numeric_limits<qsizetype>::max() / 2);
}

} // namespace lumetra::ZipUtility
