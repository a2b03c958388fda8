/*
 * Saves files by way of a folder in the program's memory. ShowSaveFileDialog() asks the user
 * nothing: it makes the folder and returns a path in it at once. After the program has written and
 * closed its file, OfferSavedFiles() passes what lies there to the page and deletes it.
 */
#include "platform/web/web_save_dialog.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "platform/web/web_page.h"

namespace platform::web {

namespace {

const std::filesystem::path& DownloadFolder() {
  static const std::filesystem::path folder("/downloads");
  return folder;
}

}  // namespace

std::optional<std::string> ShowSaveFileDialog(const peer::SaveFileRequest& request) {
  std::error_code error;
  std::filesystem::create_directories(DownloadFolder(), error);
  if (error) return std::nullopt;
  return (DownloadFolder() / request.file_name).string();
}

void OfferSavedFiles() {
  std::error_code error;
  if (!std::filesystem::is_directory(DownloadFolder(), error)) return;
  // The paths are gathered first, because it is unspecified whether a directory_iterator notices
  // files removed while it walks the folder.
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(DownloadFolder(), error)) {
    if (entry.is_regular_file(error)) files.push_back(entry.path());
  }
  for (const std::filesystem::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    page::Download(file.filename().string(), bytes.data(), bytes.size());
    std::filesystem::remove(file, error);
  }
}

}  // namespace platform::web
