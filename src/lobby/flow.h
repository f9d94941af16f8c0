#pragma once

// What the source file of every flow and screen needs.
#include "backend/server_network_manager.h"
#include "base/clock.h"
#include "base/log.h"
#include "core/balance/balance_tables.h"
#include "core/balance/rules_context.h"
#include "core/managers/option_manager.h"
#include "core/managers/sound_manager.h"
#include "core/managers/texts.h"
#include "core/ui/ui_manager.h"
#include "engine/device/preferences.h"
#include "engine/ui/ui.h"
#include "lobby/outgame_controller.h"
#include "screens/common/texts.h"
#include "screens/heroes_shop_account/lobby_view/ui_view_outgame_main.h"
