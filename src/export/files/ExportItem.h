#pragma once

#include "protocol/Downloadable.h"

#include <QtQml/qqmlregistration.h>

namespace lumetra {

enum class FileType { PDF, JPG, PNG, SVG, GBR, OTHER };
BOOST_DESCRIBE_ENUM(FileType, PDF, JPG, PNG, SVG, GBR, OTHER)

/// An exported file as a card or a row shows it, and what the user can do with it.
class ExportItem {
    Q_GADGET
    QML_VALUE_TYPE(exportItem)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString typeText READ typeText CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)
    Q_PROPERTY(QString sizeText READ sizeText CONSTANT)
    Q_PROPERTY(QString createdDate READ createdDate CONSTANT)
    Q_PROPERTY(QString createdTime READ createdTime CONSTANT)
    /// The server could not make the file, so there is nothing to fetch.
    Q_PROPERTY(bool failed READ hasFailed CONSTANT)

public:
    ExportItem() = default;
    explicit ExportItem(Downloadable downloadable) : m_downloadable(std::move(downloadable)) {}

    static FileType parseFileType(const QString& mimeType);
    /// To two decimals.
    static float convertToKb(int bytes);

    QString name() const { return m_downloadable.name; }
    FileType fileType() const { return parseFileType(m_downloadable.mimeType); }
    QString typeText() const { return PcbEnumParser::nameOf(fileType()); }
    QString icon() const;
    /// As in "1.5 kB".
    QString sizeText() const;
    QString createdDate() const;
    QString createdTime() const;
    bool hasFailed() const { return m_downloadable.getState() == Downloadable::State::ERROR; }
    QString url() const;

    /// Hands the address to the browser. Without one, the file is saved in the user's download folder.
    Q_INVOKABLE void open() const;
    Q_INVOKABLE void share() const;
    /// Only says that this is not possible yet.
    Q_INVOKABLE void remove() const;

    /// A path in `folder` for a file of that name that is not there yet, as in "board (2).zip".
    static QString freePathIn(const QString& folder, const QString& fileName);

private:
    void saveToDownloads() const;

    Downloadable m_downloadable;
};

} // namespace lumetra
