#pragma once

#include <QQuickImageProvider>

namespace lumetra {

/// Draws "image://icons/<name>/<aarrggbb>" in that colour: resources/icons/<name>.svg if there is one, else the glyph
/// of that name in the Material icon font.
class IconProvider : public QQuickImageProvider {
public:
    IconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace lumetra
