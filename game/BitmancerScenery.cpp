#include "game/Bitmancer.h"

using namespace BitmancerIds;

void Bitmancer::BuildScenery(WorldTables&) {}
