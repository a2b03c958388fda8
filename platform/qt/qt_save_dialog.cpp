#include "platform/qt/qt_save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

namespace platform::qt {

std::optional<std::string> ShowSaveFileDialog(QWidget* owner, const peer::SaveFileRequest& request) {
  // The folder last saved to in this session, at first the user's pictures.
  static QString last_folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (!QDir(last_folder).exists()) last_folder = QDir::homePath();

  QFileDialog dialog(owner, QString::fromStdString(request.title));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  const QString extension = QString::fromStdString(request.extension);
  dialog.setNameFilter(QString::fromStdString(request.filter_name) + " (*." + extension + ")");
  dialog.setDefaultSuffix(extension);
  dialog.setDirectory(last_folder);
  dialog.selectFile(QString::fromStdString(request.file_name));
  // Replacing an existing file is confirmed by the dialog itself (QFileDialog's default).
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString path = dialog.selectedFiles().front();
  last_folder = QFileInfo(path).absolutePath();
  return path.toStdString();
}

}  // namespace platform::qt
