// The tracking-consent window.
#include "composition/att_window.h"

// Only registers the component and its scene loader reference, adding no behaviour.
const Reflect::Registrar ATTWindow::_registration =
    Reflect::Class<ATTWindow>("ATTWindow")
        .Base<Engine::Behaviour>()
        .Field("sceneLoaderInitializationStep", &ATTWindow::sceneLoaderInitializationStep);
