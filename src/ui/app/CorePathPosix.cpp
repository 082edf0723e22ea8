#include "ui/app/CorePath.h"

#include <QFile>

namespace rtw::ui {

// The bytes of the file system, as the locale names them.
std::string corePath(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

QString qtPath(const std::string& corePathText) {
    return QFile::decodeName(QByteArray::fromStdString(corePathText));
}

} // namespace rtw::ui
