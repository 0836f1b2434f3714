#pragma once

#include "app/device/ScaleableGraphicalElement.h"

namespace lumetra {

/// The enlargers of the classic main menu. Their sizes and places are `ClassicScaler`'s, which the screens take while
/// `ClassicScaler.enlarged`; each of these looks up the parts of its area that it changes and logs the ones that are
/// missing, whose ordinary look then stays.
class PcbDrawerScaler : public lumetra::ScaleableGraphicalElement {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PcbDrawerScaler(QObject* parent = nullptr) : ScaleableGraphicalElement("PcbDrawerScaler", parent) {}

protected:
    void upscale() override;
};

class ProjectPanelScaler : public lumetra::ScaleableGraphicalElement {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ProjectPanelScaler(QObject* parent = nullptr) : ScaleableGraphicalElement("ProjectPanelScaler", parent) {}

protected:
    void upscale() override { require("projectGrid"); }
};

class ProjectCardScaler : public lumetra::ScaleableGraphicalElement {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ProjectCardScaler(QObject* parent = nullptr) : ScaleableGraphicalElement("ProjectCardScaler", parent) {}

protected:
    void upscale() override;
};

class AboutPanelScaler : public lumetra::ScaleableGraphicalElement {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AboutPanelScaler(QObject* parent = nullptr) : ScaleableGraphicalElement("AboutPanelScaler", parent) {}

protected:
    void upscale() override;
};

class AccountPanelScaler : public lumetra::ScaleableGraphicalElement {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AccountPanelScaler(QObject* parent = nullptr) : ScaleableGraphicalElement("AccountPanelScaler", parent) {}

protected:
    void upscale() override;
};

} // namespace lumetra
