// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a small file so that no crash, full disk or second writer leaves it half written: the
// bytes go to a new file of a name nobody else holds beside the target, reach the disk, and the
// new file is renamed over the target.
#pragma once

#include <string>

namespace support {

// Creates path and the folders above it that are missing, each with the given mode (0700 for a
// configuration folder); true when path is a folder afterwards.
bool makeFolders(const std::string& path, unsigned mode);
// Writes bytes to path: a new file "path.tmp-PID-N" created exclusively (never through a link),
// written, flushed to disk, renamed over path, then the folder flushed too. A path that is a link
// is written where the link points, so a linked file stays linked. On failure errorOut (when
// given) names the step that failed and path is untouched.
bool writeFileSafely(const std::string& path, const std::string& bytes, std::string* errorOut);

}  // namespace support
