#pragma once

class QObject;

/// Each opens the export dialog of the design in use, for the open board. The dialog closes when `context` goes; an
/// export that it has started carries on.
namespace lumetra::ExportDialogs {

void ShowGerberExportDialog(QObject* context);
void ShowImageExportDialog(QObject* context);
void ShowPdfExportDialog(QObject* context);

} // namespace lumetra::ExportDialogs
