// The hub's sound: the menu music and its switch, the voice clip, one-shot effects.
#include "game/menu/AllScript.h"

#include "engine/platform/Prefs.h"

void AllScript::MusicOff() {
    if (!music) return;
    const bool on = music->isOn();
    if (musicFx) {
        if (on) {
            musicFx->Play();
        } else {
            musicFx->Stop();
        }
    }
    zv::Prefs::SetString(kMusicKey, on ? "True" : "False");
}

void AllScript::SetMusicVolume(float value) {
    if (musicFx) musicFx->SetVolume(value);
}

void AllScript::SetSoundOneShot(const std::shared_ptr<zv::AudioClip>& sound, float volume) {
    if (_extraAudioSource && sound) _extraAudioSource->PlayOneShot(sound, volume);
}

void AllScript::audioStupidMarrow() {
    if (myFx) myFx->Play();
}
