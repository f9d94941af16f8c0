#pragma once

// All that a screen's source file needs of the toolkit.
#include "engine/animation/tween.h"
#include "engine/scene/bind.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll.h"
