#include "ui/CorePath.h"

#include <QFile>

namespace rtw::ui {

#ifdef _WIN32

std::string corePath(const QString& fileName) {
    return fileName.toUtf8().toStdString();
}

QString qtPath(const std::string& corePathText) {
    return QString::fromUtf8(corePathText);
}

#else

// The bytes of the file system, as the locale names them.
std::string corePath(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

QString qtPath(const std::string& corePathText) {
    return QFile::decodeName(QByteArray::fromStdString(corePathText));
}

#endif

} // namespace rtw::ui
