#pragma once

#include "export/package/DirectoryItem.h"

namespace lumetra::FileSystemUtil {

/// Where the files of an export wait to be packed, and where the archives stay.
inline constexpr DirectoryItem DIR_EXPORTED_TEMP{"exported_temp"};
inline constexpr DirectoryItem DIR_EXPORTED_ZIP{"exported_zip"};

/// The project's name as a part of a file name that stays in its folder and can be unpacked on any system.
QString safeName(QString projectName);

/// As in "gbr_demo_2024-05-01_14-03-22-517.zip".
QString getGerberExportZipFilenameUnique(const QString& projectName);

} // namespace lumetra::FileSystemUtil
