/*
 * Chooses between two dialog classes for each kind of export. The design is read at every call, so
 * a changed setting counts from the next dialog on.
 */
#include "export/ExportDialogs.h"

#include "app/dialogs/DialogManager.h"
#include "export/classic/DialogGerberExport.h"
#include "export/classic/DialogImageExport.h"
#include "export/classic/DialogPdfExport.h"
#include "platform/Configuration.h"

namespace lumetra::ExportDialogs {
namespace {

// The order of the types matters: swapping two names that differ only in word order could still
// compile and show the wrong design.
template <typename Current, typename Older>
void show(QObject* context) {
    if (Configuration::Instance().design == Design::New)
        DialogManager::Instance().show<Current>(context);
    else
        DialogManager::Instance().show<Older>(context);
}

} // namespace

void ShowGerberExportDialog(QObject* context) {
    show<GerberExportDialog, DialogGerberExport>(context);
}

void ShowImageExportDialog(QObject* context) {
    show<ImageExportDialog, DialogImageExport>(context);
}

void ShowPdfExportDialog(QObject* context) {
    show<PdfExportDialog, DialogPdfExport>(context);
}

} // namespace lumetra::ExportDialogs
