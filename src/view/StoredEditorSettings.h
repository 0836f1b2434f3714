#pragma once

#include "base/Service.h"

#include <QObject>

namespace lumetra {

/// Brings back the mode, layer and raster with which the open project was left, and shows the whole board. That happens
/// once for each opening, so a visit to the other editor changes none of them.
class StoredEditorSettings : public QObject, public Service<StoredEditorSettings> {
public:
    StoredEditorSettings();

    /// A project without stored settings gets a tool that places nothing.
    void applyOnce();

private:
    QString m_projectUuid;
    bool m_applied = false;
};

} // namespace lumetra
