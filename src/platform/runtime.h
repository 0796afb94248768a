#pragma once

// All that a script's source file needs of the runtime. Headers include just the parts that they name.

#include "platform/base/strings.h"
#include "platform/components/animation.h"
#include "platform/components/audio_source.h"
#include "platform/components/camera.h"
#include "platform/components/collider.h"
#include "platform/components/particle_system.h"
#include "platform/components/renderer.h"
#include "platform/components/text_mesh.h"
#include "platform/components/trail.h"
#include "platform/data/library.h"
#include "platform/scene/script_registry.h"
#include "platform/scene/world.h"
