// The pickup sounds.
#include "feedback/audio_pickable_elements.h"

#include <algorithm>

#include "platform/engine/core/time.h"

namespace Core::Feedback {

namespace {

// Plays pickup sounds as one-shots and raises the pitch of the right-pick sound while picks follow
// closely. Awake has to run before the first right pick, because it reads the pitch that the later
// ones are computed from. The pick count and the time of the last pick carry the streak from call
// to call.
const Reflect::Registrar sound =
    Reflect::Class<AudioPickableElements::Sound>("Core::Feedback::AudioPickableElements::Sound")
        .Field("source", &AudioPickableElements::Sound::source)
        .Field("clip", &AudioPickableElements::Sound::clip);

} // namespace

const Reflect::Registrar AudioPickableElements::_registration =
    Reflect::Class<AudioPickableElements>("Core::Feedback::AudioPickableElements")
        .Base<Engine::Behaviour>()
        .Field("_wrongElement", &AudioPickableElements::_wrongElement)
        .Field("_trueElement", &AudioPickableElements::_trueElement)
        .Field("_dynamite", &AudioPickableElements::_dynamite)
        .Field("_crossbowBullet", &AudioPickableElements::_crossbowBullet)
        .Field("_gunMashineBullet", &AudioPickableElements::_gunMashineBullet)
        .Field("_catapultStone", &AudioPickableElements::_catapultStone)
        .Field("_keyPick", &AudioPickableElements::_keyPick)
        .Field("_inkPick", &AudioPickableElements::_inkPick)
        .Field("_streakSeconds", &AudioPickableElements::_streakSeconds)
        .Field("_pitchStep", &AudioPickableElements::_pitchStep)
        .Field("_maxPitchSteps", &AudioPickableElements::_maxPitchSteps);

void AudioPickableElements::Sound::Play() const {
    if (source && clip)
        source->PlayOneShot(clip.Get());
}

// Kept apart because PlayTrueElementSound overwrites the source's pitch; without this copy the
// steps would pile up on each other.
void AudioPickableElements::Awake() {
    if (_trueElement.source)
        _authoredPitch = _trueElement.source->pitch;
}

void AudioPickableElements::PlayTrueElementSound() {
    const float now = Engine::Time::GetTime();
    // The gap must exceed the limit: with the default 1.5, picks exactly 1.5 seconds apart
    // continue the streak.
    if (_countPickUpTrueElement > 0 && now - _timePickUpTrueElement > _streakSeconds)
        _countPickUpTrueElement = 0;
    _timePickUpTrueElement = now;
    // The count is read before it grows, so the first pick adds 0 steps. With the defaults the
    // third adds 0.12 and the ninth and later 0.48.
    const int steps = std::min(_countPickUpTrueElement, _maxPitchSteps);
    ++_countPickUpTrueElement;
    if (_trueElement.source)
        _trueElement.source->pitch = _authoredPitch + _pitchStep * static_cast<float>(steps);
    _trueElement.Play();
}

} // namespace Core::Feedback
