/*
 * Fetches an image and paints it scaled to the item. A change of source leads to load(), whose
 * outcome passes through show(): it stores the image and status and calls fit() to update the
 * implicit size and request a repaint. Changes of size or appearance go straight to fit(), without
 * another download.
 */
#include "app/images/Picaso.h"

#include "app/images/ImageDownloader.h"
#include "protocol/ApiPaths.h"
#include "sync/net/RequestBuilder.h"
#include "sync/session/LoginDataHolder.h"

#include <QPainter>

namespace lumetra {

Picaso::Picaso(QQuickItem* parent) : QQuickPaintedItem(parent) {
    connect(this, &Picaso::sourceChanged, this, &Picaso::load);
    for (const auto changed : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(this, changed, this, &Picaso::fit);
    connect(this, &Picaso::appearanceChanged, this, &Picaso::fit);
}

QString Picaso::getDownloadUrlFromUuid(const QString& uuid) {
    return RequestBuilder::get(ApiPaths::GET_IMAGE)
        .addUrlParam("imageuuId", uuid)
        .addUrlParam("email", LoginDataHolder::Instance().email())
        .build()
        .url;
}

// For an image of 400x200 in bounds of 100x100, FIT_HORIZONTAL and FIT_KEEP_RATIO give 100x50,
// FIT_VERTICAL and CROP give 200x100, and STRETCH gives 100x100. The image must not be empty,
// because its sides are divisors; callers test for a null image first.
QSizeF Picaso::fittedSize(FitType fitType, QSizeF image, QSizeF bounds) {
    switch (fitType) {
    case FitType::FIT_HORIZONTAL:
        return image * (bounds.width() / image.width());
    case FitType::FIT_VERTICAL:
        return image * (bounds.height() / image.height());
    case FitType::FIT_KEEP_RATIO:
        return image.scaled(bounds, Qt::KeepAspectRatio);
    case FitType::CROP:
        return image.scaled(bounds, Qt::KeepAspectRatioByExpanding);
    case FitType::STRETCH:
        break;
    }
    return bounds;
}

void Picaso::load() {
    // QML sets properties one by one while it builds the item. Waiting for componentComplete()
    // starts one load with all of them in place.
    if (!isComponentComplete())
        return;
    // This comes before the test for an empty source, so clearing the source also drops a load
    // under way.
    m_load = std::make_unique<QObject>();
    if (m_url.isEmpty() && m_imageUuid.isEmpty())
        return show(Status::NoImage);

    const QString url = m_url.isEmpty() ? getDownloadUrlFromUuid(m_imageUuid) : m_url;
    ImageDownloader::getWWW(m_load.get(), m_cachingEnabled, url, [this](const ImageDownloader::Result& result) {
        if (result.failed)
            return show(Status::Failed);
        show(result.image.isNull() ? Status::NoImage : Status::Ready, result.image);
        Q_EMIT loadFinished();
    });
    // Passing no image clears the previous one while the new one loads.
    show(Status::Loading);
}

void Picaso::paint(QPainter* painter) {
    if (m_image.isNull())
        return;
    QRectF target({}, fittedSize(m_fitType, m_image.size(), size()));
    target.moveCenter(boundingRect().center());
    const QRectF shown = target & boundingRect();
    // The size in device pixels decides how finely to scale. An empty result ends here, which also
    // keeps the divisions below away from zero.
    const QSize pixels = painter->deviceTransform().mapRect(shown).size().toSize();
    if (pixels.isEmpty())
        return;

    // Maps item coordinates to image pixels, so that only the visible part is scaled. With CROP,
    // 400x200 in a 100x100 item has its target at x = -50, 200 wide; the visible 0 to 100 becomes
    // 50 to 150, then image columns 100 to 300.
    const QTransform toImage =
        QTransform::fromTranslate(-target.x(), -target.y()) *
        QTransform::fromScale(m_image.width() / target.width(), m_image.height() / target.height());
    // The painter's own scaling skips pixels, which breaks up thin tracks.
    QBrush brush(m_image.copy(toImage.mapRect(shown).toAlignedRect() & m_image.rect())
                     .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // The brush holds device pixels, so it is scaled back to item units and moved to where the
    // visible part begins.
    brush.setTransform(QTransform::fromTranslate(shown.x(), shown.y())
                           .scale(shown.width() / pixels.width(), shown.height() / pixels.height()));
    painter->setRenderHint(QPainter::Antialiasing, m_radius > 0);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRoundedRect(shown, m_radius, m_radius);
}

void Picaso::componentComplete() {
    QQuickPaintedItem::componentComplete();
    load();
}

void Picaso::show(Status status, const QImage& image) {
    m_image = image;
    fit();
    if (std::exchange(m_status, status) != status)
        Q_EMIT statusChanged();
}

// The implicit height depends on the width alone, and the implicit width on the height alone, so
// the size change that this may cause settles on the next call.
void Picaso::fit() {
    if (!m_image.isNull() && m_fitType == FitType::FIT_HORIZONTAL)
        setImplicitHeight(fittedSize(m_fitType, m_image.size(), size()).height());
    else if (!m_image.isNull() && m_fitType == FitType::FIT_VERTICAL)
        setImplicitWidth(fittedSize(m_fitType, m_image.size(), size()).width());
    update();
}

} // namespace lumetra
