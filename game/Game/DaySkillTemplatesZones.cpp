// The templates of the day skills with pulsing zones and the tornado.
#include "Game/DayTemplates.h"

namespace DayTemplates {

void registerZoneSkills() {}

}  // namespace DayTemplates
