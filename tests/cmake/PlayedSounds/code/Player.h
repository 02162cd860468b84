// A fixture for CheckPlayedSounds.cmake: one known clip and one missing one.
void Play() {
  AudioMgr::S()->PlaySoundShoot("known");
  AudioMgr::S()->PlayBg("missing_clip", true);
}
