#pragma once
// The zip archive library (over the compression library), loaded when an archive is first
// opened or created rather than at exec. Without it no archive opens; the failure says why.
#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <string>

namespace base {

struct ZipApi {
  // Reading.
  decltype(&::unzOpen64) unzOpen64;
  decltype(&::unzOpen2_64) unzOpen2_64;
  decltype(&::unzClose) unzClose;
  decltype(&::unzGoToFirstFile) unzGoToFirstFile;
  decltype(&::unzGoToNextFile) unzGoToNextFile;
  decltype(&::unzGetCurrentFileInfo64) unzGetCurrentFileInfo64;
  decltype(&::unzGetFilePos64) unzGetFilePos64;
  decltype(&::unzGoToFilePos64) unzGoToFilePos64;
  decltype(&::unzOpenCurrentFile) unzOpenCurrentFile;
  decltype(&::unzReadCurrentFile) unzReadCurrentFile;
  decltype(&::unzCloseCurrentFile) unzCloseCurrentFile;
  // Writing.
  decltype(&::zipOpen64) zipOpen64;
  decltype(&::zipOpenNewFileInZip4_64) zipOpenNewFileInZip4_64;
  decltype(&::zipWriteInFileInZip) zipWriteInFileInZip;
  decltype(&::zipCloseFileInZip) zipCloseFileInZip;
  decltype(&::zipClose) zipClose;
};

// The loaded library; null (the reason in *why) when it cannot be loaded. Safe on any thread.
const ZipApi* ZipLibrary(std::string* why = nullptr);

}  // namespace base
