/*
 * Converts file names between Qt and the core as UTF-8 in both directions.
 */
#include "ui/app/CorePath.h"

namespace rtw::ui {

std::string corePath(const QString& fileName) {
    return fileName.toUtf8().toStdString();
}

QString qtPath(const std::string& corePathText) {
    return QString::fromUtf8(corePathText);
}

} // namespace rtw::ui
