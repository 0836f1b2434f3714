#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace lumetra {

/// Enlarges one area of a screen on a physically small display: the scene calls `upscaleScalableElement` once when it
/// starts there (`PcbSceneScaler::upscaleScene`). The subclass looks up the parts of its area by object name below the
/// item that it is declared in, logs each one that is missing, and records a scale or a spacing for each one that it
/// reached. The area's bindings read them, so that its layout still flows with the window; a part that was not reached
/// keeps its ordinary look. Nothing is undone later.
class ScaleableGraphicalElement : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each area has its own")
    Q_PROPERTY(bool enlarged READ enlarged NOTIFY enlargedChanged)
    /// Of the area itself.
    Q_PROPERTY(qreal scale READ scale NOTIFY enlargedChanged)
    /// By part name, of the parts that were enlarged: `scales[name] ?? 1`, `spacings[name] ?? normal`.
    Q_PROPERTY(QVariantMap scales READ scales NOTIFY enlargedChanged)
    Q_PROPERTY(QVariantMap spacings READ spacings NOTIFY enlargedChanged)

public:
    bool enlarged() const { return m_enlarged; }
    qreal scale() const { return scaleOf({}); }
    QVariantMap scales() const { return m_scales; }
    QVariantMap spacings() const { return m_spacings; }

    /// Runs once; again it changes nothing.
    void upscaleScalableElement();

    /// Of that part, in both directions; 1 unless it was enlarged.
    qreal scaleOf(const QString& name) const { return m_scales.value(name, 1).toReal(); }
    /// Between the children of that part; `normal` unless it was enlarged.
    qreal spacingOf(const QString& name, qreal normal) const { return m_spacings.value(name, normal).toReal(); }

Q_SIGNALS:
    void enlargedChanged();

protected:
    explicit ScaleableGraphicalElement(const char* logTag, QObject* parent = nullptr)
        : QObject(parent), m_logTag(logTag) {}

    /// The steps, in their order.
    virtual void upscale() = 0;

    /// The item that the element is declared in.
    QQuickItem* area() const;
    /// Below `area`, or `below` when that is given; null when there is none.
    QQuickItem* find(const QString& name, const QQuickItem* below = nullptr) const;
    /// Among everything that the scene shows.
    QQuickItem* findInScene(const QString& name) const;
    /// The item itself when it is a vertical layout, or else its first child that is one.
    static QQuickItem* verticalLayoutOf(QQuickItem* item);
    /// Whether `name` is there; logs `missing` when not.
    bool require(const QString& name, const QString& missing, const QQuickItem* below = nullptr) const;
    /// The usual line for a missing part: it names it.
    bool require(const QString& name) const { return require(name, name + " cannot be found"); }

    /// An empty name stands for the area itself.
    void setScale(const QString& name, qreal scale) { m_scales.insert(name, scale); }
    void setSpacing(const QString& name, qreal spacing) { m_spacings.insert(name, spacing); }

    void log(const QString& line) const;

private:
    const char* m_logTag;
    bool m_enlarged = false;
    QVariantMap m_scales;
    QVariantMap m_spacings;
};

} // namespace lumetra
