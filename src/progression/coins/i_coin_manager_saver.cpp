// The coin balance's store interface.
#include "progression/coins/i_coin_manager_saver.h"

namespace Core::Coins {

const Reflect::Registrar ICoinManagerSaver::_registration =
    Reflect::Class<ICoinManagerSaver>("Core::Coins::ICoinManagerSaver");

} // namespace Core::Coins
