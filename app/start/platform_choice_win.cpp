// Windows has one platform, Qt's own: there is nothing to choose, and a DISPLAY
// in the environment (as Wine passes it on) names no platform of this build.
#include "platform_choice.h"

void applyPlatformChoice(const SessionEnvironment&) {}
