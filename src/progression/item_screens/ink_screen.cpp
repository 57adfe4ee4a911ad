// The ink splash.
#include "progression/item_screens/ink_screen.h"

#include "platform/tween/tweens.h"

namespace Core::UI {

const Reflect::Registrar InkScreen::_registration = Reflect::Class<InkScreen>("Core::UI::InkScreen")
                                                        .Base<Engine::Behaviour>()
                                                        .Field("_inkImages", &InkScreen::_inkImages)
                                                        .Field("_timeAppearance", &InkScreen::_timeAppearance)
                                                        .Field("_timeDeparture", &InkScreen::_timeDeparture)
                                                        .Field("_duration", &InkScreen::_duration)
                                                        .Field("_fullFade", &InkScreen::_fullFade);

void InkScreen::FadeAll(float alpha, float duration) {
    for (const Engine::Ref<Engine::Image>& ref : _inkImages)
        if (Engine::Image* image = ref.Get()) {
            // A fade still running (a short stay, or the splash before this one) would fight this one.
            Tween::Tweens::Kill(image);
            Tween::Tweens::Fade(image, alpha, duration);
        }
}

Engine::Routine InkScreen::Show() {
    // The routine runs on another component: it holds the screen by reference and stops if the screen goes.
    const Engine::Ref<InkScreen> self(this);
    const std::uint32_t splash = ++_splashes;
    _showing = true;
    FadeAll(_fullFade, _timeAppearance);
    co_await Engine::WaitSeconds{_duration};
    InkScreen* screen = self.Get();
    if (!screen || screen->_splashes != splash)
        co_return;
    screen->FadeAll(0.0f, screen->_timeDeparture);
    screen->_showing = false;
}

} // namespace Core::UI
