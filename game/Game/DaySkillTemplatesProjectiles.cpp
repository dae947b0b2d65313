// The templates of the day skills with travelling projectiles, chains and meteors.
#include "Game/DayTemplates.h"

namespace DayTemplates {

void registerProjectileSkills() {}

}  // namespace DayTemplates
