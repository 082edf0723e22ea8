/*
 * Sets up and runs the settings-file dialogs: Qt's own widget, the .pff and all-files filters with
 * .pff preselected, and pff as the default suffix. runFileDialog preselects the name last chosen
 * and returns the first selected file, which also becomes the new last name.
 */
#include "ui/files/FileDialogs.h"

#include "ui/window/uMain.h"

namespace rtw::ui {

void prepareFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode) {
    const QString pffFilter = TfMain::tr("Dialer RTW files (*.pff) (*.pff)");
    // Shown as "All files (*.*)"; the pattern matches names without a dot too.
    const QString allFilter = TfMain::tr("All files (*.*) (*)");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({pffFilter, allFilter});
    dialog.selectNameFilter(pffFilter);
    dialog.setDefaultSuffix(QStringLiteral("pff"));
    dialog.setSizeGripEnabled(true);
}

std::optional<QString> runFileDialog(QFileDialog& dialog, QString& lastName) {
    if (!lastName.isEmpty()) {
        dialog.selectFile(lastName);
    }
    // A cancel or an empty selection leaves lastName unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    lastName = dialog.selectedFiles().constFirst();
    return lastName;
}

} // namespace rtw::ui
