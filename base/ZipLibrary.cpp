#include "base/ZipLibrary.h"

#include "base/SharedLibrary.h"

namespace base {

const ZipApi* ZipLibrary(std::string* why) {
  // Kept for the whole run: open archives live as long as their readers and writers.
  static const LibraryApi<ZipApi> library("libminizip.so.1", [](SharedLibrary& s, ZipApi& a) {
#define BIND(field) s.Bind(#field, a.field)
    return BIND(unzOpen64) & BIND(unzOpen2_64) & BIND(unzClose) & BIND(unzGoToFirstFile) &
           BIND(unzGoToNextFile) & BIND(unzGetCurrentFileInfo64) & BIND(unzGetFilePos64) &
           BIND(unzGoToFilePos64) & BIND(unzOpenCurrentFile) & BIND(unzReadCurrentFile) &
           BIND(unzCloseCurrentFile) & BIND(zipOpen64) & BIND(zipOpenNewFileInZip4_64) &
           BIND(zipWriteInFileInZip) & BIND(zipCloseFileInZip) & BIND(zipClose);
#undef BIND
  });
  return library.get(why);
}

}  // namespace base
