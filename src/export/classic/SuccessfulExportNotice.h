#pragma once

#include "app/dialogs/PcbDialog.h"

namespace lumetra {

/// Shows the `SuccessfulExportPanel` over the editor of the older designs once the server has taken an export. Its OK
/// closes it; so do Escape and the back key.
class SuccessfulExportNotice : public PcbDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown after an export")

public:
    SuccessfulExportNotice() : PcbDialog(QUrl("qrc:/qt/qml/Lumetra/Export/SuccessfulExportNoticeView.qml")) {}
};

} // namespace lumetra
