#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lumetra {

/// The scale for editor controls that are laid out at a fixed design height: the smaller the display, the larger the
/// share of it that they take.
class PcbEditorScaler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The height at which the controls are laid out; while it is not positive they are not scaled.
    Q_PROPERTY(float designHeight MEMBER designHeight NOTIFY changed)
    /// Of the primary display unless set.
    Q_PROPERTY(float displayHeightInCentimeters MEMBER displayHeightInCentimeters NOTIFY changed)
    Q_PROPERTY(float scaling READ scaling NOTIFY changed)
    /// For a second group of controls that grows with the first but never shrinks.
    Q_PROPERTY(float receiverScaling READ receiverScaling NOTIFY changed)
    Q_PROPERTY(int caretWidth READ caretWidth NOTIFY changed)

public:
    explicit PcbEditorScaler(QObject* parent = nullptr);

    /// An implausible density is taken as 150 dpi.
    static float toCentimeters(double pixels, double dpi);

    float scaling() const;
    float receiverScaling() const { return std::max(scaling(), 1.0f); }
    int caretWidth() const;

    float designHeight = 0;
    float displayHeightInCentimeters = 0;

Q_SIGNALS:
    void changed();
};

} // namespace lumetra
