/*
 * Ends the process after flushing all C output streams, or starts another program detached from an
 * absolute path without waiting for it.
 */
#include "kit/qt_program_ui.h"

#include <QFile>
#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace corvane {

void QtProgram::exitNow(int code) {
    std::fflush(nullptr);
    std::exit(code);
}

bool QtProgram::startDetached(const std::string& absolutePath, const std::vector<std::string>& arguments) {
    if (absolutePath.empty() || !std::filesystem::path(absolutePath).is_absolute()) return false;
    QStringList list;
    // Arguments are decoded with the local file-name encoding, as the path is.
    for (const std::string& a : arguments) list << QFile::decodeName(QByteArray::fromStdString(a));
    return QProcess::startDetached(QFile::decodeName(QByteArray::fromStdString(absolutePath)), list);
}

}  // namespace corvane
