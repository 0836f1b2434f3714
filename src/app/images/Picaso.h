#pragma once

#include <QImage>
#include <QQuickPaintedItem>

#include <memory>

namespace lumetra {

/// Loads a remote image and shows it. `ServerImage` and `Avatar` add the placeholders.
class Picaso : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// The complete address; without one, `imageUuid` names an image on the server.
    Q_PROPERTY(QString url MEMBER m_url NOTIFY sourceChanged)
    Q_PROPERTY(QString imageUuid MEMBER m_imageUuid NOTIFY sourceChanged)
    Q_PROPERTY(bool cachingEnabled MEMBER m_cachingEnabled NOTIFY sourceChanged)
    Q_PROPERTY(FitType fitType MEMBER m_fitType NOTIFY appearanceChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY appearanceChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)

public:
    enum class FitType {
        STRETCH,
        /// The image is as wide as the item, whose implicit height follows.
        FIT_HORIZONTAL,
        /// The image is as high as the item, whose implicit width follows.
        FIT_VERTICAL,
        /// All of the image shows.
        FIT_KEEP_RATIO,
        /// The image covers the item.
        CROP,
    };
    Q_ENUM(FitType)

    enum class Status { NoImage, Loading, Ready, Failed };
    Q_ENUM(Status)

    explicit Picaso(QQuickItem* parent = nullptr);

    /// It holds no secret: the session cookie authorises the request.
    static QString getDownloadUrlFromUuid(const QString& uuid);
    /// The size at which an image is drawn, centred, in `bounds`.
    static QSizeF fittedSize(FitType fitType, QSizeF image, QSizeF bounds);

    Status status() const { return m_status; }
    /// Starts over; a change of the source does so by itself.
    Q_INVOKABLE void load();

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void sourceChanged();
    void appearanceChanged();
    void statusChanged();
    /// The image is showing, or the reply held none.
    void loadFinished();

private:
    void componentComplete() override;
    void show(Status status, const QImage& image = {});
    void fit();

    QString m_url;
    QString m_imageUuid;
    bool m_cachingEnabled = true;
    FitType m_fitType = FitType::STRETCH;
    qreal m_radius = 0;
    Status m_status = Status::NoImage;
    QImage m_image;
    /// The context of the load under way. Replacing it drops that load, so a reused list row never gets an old image.
    std::unique_ptr<QObject> m_load;
};

} // namespace lumetra
