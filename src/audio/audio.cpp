#include "audio/audio.h"

// The OpenAL device arrives with the sound pack; until then sound is unavailable, which every
// operation already handles by doing nothing.
namespace audio {

SoundState sound;

void initSound() { sound.soundEnabled = 0; }
void createSources() {}
void playSound(unsigned&, int, int, float, float, float, int) {}
void attachBuffer(unsigned&, int) {}
void deleteSource(unsigned& source) { source = 0; }
void stopAllSounds() {
  deleteSource(sound.sourceCentre);
  deleteSource(sound.sourceLeft);
  deleteSource(sound.sourceRight);
}
void toggleMute() {}
void shutdownSound() { stopAllSounds(); }

}  // namespace audio
