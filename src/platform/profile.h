#pragma once
// INI files with the rules of the Windows profile functions: sections and keys
// matched without regard to case and surrounding blanks, the first match wins,
// the default when the file, section or key is missing, values cut to the buffer.
// The file may be UTF-8 (with or without a byte-order mark) or in a code page;
// a write changes only the bytes of the key's own line.
#include <QString>

namespace platform {

// Value of `key` in `section`, cut to bufferSize - 1 characters; `def` with its
// trailing blanks removed when the file cannot be read or holds no such key.
// `codePage` decodes a file that is not UTF-8.
QString profileGetString(const QString& path, const QString& section, const QString& key,
                         const QString& def, const QString& codePage, int bufferSize = 1024);

// True when the file holds `key` in `section` (an empty value counts).
bool profileHasKey(const QString& path, const QString& section, const QString& key, const QString& codePage);

// Writes `key`=`value` into `section`, creating the file, the section or the key
// as needed. Returns false when the file could not be written.
bool profileWriteString(const QString& path, const QString& section, const QString& key,
                        const QString& value, const QString& codePage);

}  // namespace platform
