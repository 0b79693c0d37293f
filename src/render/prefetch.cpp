// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up worker: decodes font sheets and pictures and checks the texture list's pictures
// while the main thread opens the window; the loaders take the results by file name.
#include "render/prefetch.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "render/text.h"
#include "render/textures.h"
#include "support/files.h"

namespace render {

namespace {

struct Job {
  std::string fileName;
  bool decode = false;          // else only checked
  bool fontSheet = false;       // decoded into the font sheet's luminance and alpha pairs
  bool done = false;
  bool opened = false;          // the file could be read whole
  bool passed = false;          // it decodes (or would)
  const char* message = nullptr;  // the refusal's message, if it has one
  DecodedImage image;           // the pixels of a decode, the size and depth of a check
  bool checkTaken = false;
  bool imageTaken = false;
};

struct Prefetch {
  std::thread worker;
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<Job> jobs;  // fixed once listed: only each job's results change, under the mutex
  bool active = false;    // a worker was started and not yet stopped
  bool listed = false;
  bool stopping = false;

  ~Prefetch() {
    if (!worker.joinable()) return;
    {
      std::lock_guard<std::mutex> lock(mutex);
      stopping = true;
    }
    worker.join();
  }
};

Prefetch prefetch;

// A check of every picture of the texture list the loader will check, in its order; the whole
// entries of the slots decodeSlots names are decoded ahead. The raw pictures are left to the loader.
void listPictures(const char* listFile, const std::vector<int>& decodeSlots, std::vector<Job>& jobs) {
  std::vector<TextureListEntry> entries;
  readTextureList(listFile, entries);
  for (const TextureListEntry& entry : entries) {
    if (entry.held < TextureListEntry::kSlotAndName) break;
    if (!hasThreeLetterExtension(entry.fileName)) continue;
    Job job;
    job.fileName = entry.fileName;
    job.decode = entry.held == TextureListEntry::kWhole &&
                 std::find(decodeSlots.begin(), decodeSlots.end(), entry.slot) != decodeSlots.end();
    jobs.push_back(std::move(job));
  }
}

void runJob(Job& job) {
  support::ByteReader file;
  if (!support::loadFile(file, job.fileName.c_str(), nullptr, nullptr)) return;
  job.opened = true;
  const auto* bytes = file.data.get();
  auto length = static_cast<std::size_t>(file.length);
  holdImageRefusals(true);
  if (job.decode) {
    job.image = job.fontSheet ? decodeFontSheet(bytes, length) : decodeTga(bytes, length);
    job.passed = job.image.pixels != nullptr;
  } else {
    job.passed = checkTga(bytes, length, job.image);
  }
  job.message = takeHeldImageRefusal();
  holdImageRefusals(false);
}

void work(std::string fontDirectory, int windowHeight, std::string listFile, std::vector<int> decodeSlots) {
  std::vector<Job> jobs;
  for (std::string& sheet : fontSheetFiles(fontDirectory.c_str(), windowHeight)) {
    Job job;
    job.fileName = std::move(sheet);
    job.decode = true;
    job.fontSheet = true;
    jobs.push_back(std::move(job));
  }
  listPictures(listFile.c_str(), decodeSlots, jobs);
  {
    std::lock_guard<std::mutex> lock(prefetch.mutex);
    prefetch.jobs = std::move(jobs);
    prefetch.listed = true;
  }
  prefetch.changed.notify_all();
  for (std::size_t i = 0;; ++i) {
    Job result;
    {
      std::lock_guard<std::mutex> lock(prefetch.mutex);
      if (prefetch.stopping || i >= prefetch.jobs.size()) break;
      result.fileName = prefetch.jobs[i].fileName;
      result.decode = prefetch.jobs[i].decode;
      result.fontSheet = prefetch.jobs[i].fontSheet;
    }
    runJob(result);
    {
      std::lock_guard<std::mutex> lock(prefetch.mutex);
      Job& job = prefetch.jobs[i];
      job.opened = result.opened;
      job.passed = result.passed;
      job.message = result.message;
      job.image = std::move(result.image);
      job.done = true;
    }
    prefetch.changed.notify_all();
  }
  // Whatever was not done stays undone: nobody waits once stopping.
}

// The first job for fileName of the kind asked for (a font sheet or a picture) that still has the
// wanted result, once done; null when there is none. A file that a font and the list both name has
// a job of each kind, as the two layouts differ.
Job* takeJob(std::unique_lock<std::mutex>& lock, const char* fileName, bool fontSheet, bool image) {
  if (!prefetch.active || !fileName) return nullptr;
  prefetch.changed.wait(lock, [] { return prefetch.listed; });
  for (Job& job : prefetch.jobs) {
    if (job.fileName != fileName || job.fontSheet != fontSheet) continue;
    if (image ? !job.decode || job.imageTaken : job.checkTaken) continue;
    prefetch.changed.wait(lock, [&job] { return job.done; });
    return &job;
  }
  return nullptr;
}

}  // namespace

void startPrefetch(const char* fontDirectory, int windowHeight, const char* textureListFile, const int* slots,
                   int slotCount) {
  if (prefetch.active) return;
  std::vector<int> decodeSlots;
  for (int i = 0; slots && i < slotCount; ++i) decodeSlots.push_back(slots[i]);
  prefetch.active = true;
  prefetch.listed = false;
  prefetch.stopping = false;
  prefetch.jobs.clear();
  prefetch.worker = std::thread(work, std::string(fontDirectory ? fontDirectory : ""), windowHeight,
                                std::string(textureListFile ? textureListFile : ""), std::move(decodeSlots));
}

// The decoded picture or font sheet of fileName, as takePrefetchedImage tells.
static bool takeDecoded(const char* fileName, bool fontSheet, DecodedImage& image) {
  const char* message = nullptr;
  {
    std::unique_lock<std::mutex> lock(prefetch.mutex);
    Job* job = takeJob(lock, fileName, fontSheet, true);
    if (!job) return false;
    job->imageTaken = true;
    job->checkTaken = true;
    if (!job->opened) return false;
    image = std::move(job->image);
    message = job->message;
  }
  if (message) reportImageRefusal(message);
  return true;
}

bool takePrefetchedImage(const char* fileName, DecodedImage& image) { return takeDecoded(fileName, false, image); }

bool takePrefetchedFontSheet(const char* fileName, DecodedImage& sheet) { return takeDecoded(fileName, true, sheet); }

bool takePrefetchedCheck(const char* fileName, DecodedImage& info, bool& passed) {
  const char* message = nullptr;
  {
    std::unique_lock<std::mutex> lock(prefetch.mutex);
    Job* job = takeJob(lock, fileName, false, false);
    if (!job) return false;
    job->checkTaken = true;
    if (!job->opened) return false;
    passed = job->passed;
    info.pixels.reset();
    info.width = job->image.width;
    info.height = job->image.height;
    info.bitsPerPixel = job->image.bitsPerPixel;
    message = job->message;
  }
  if (message) reportImageRefusal(message);
  return true;
}

void stopPrefetch() {
  if (!prefetch.active) return;
  {
    std::lock_guard<std::mutex> lock(prefetch.mutex);
    prefetch.stopping = true;
  }
  if (prefetch.worker.joinable()) prefetch.worker.join();
  prefetch.jobs.clear();
  prefetch.active = false;
  prefetch.listed = false;
}

}  // namespace render
