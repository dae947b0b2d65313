/*
 * Derives both star objects' visibility from one flag, storing no state.
 */
#include "Kestrum/UI/RatingStar.h"

#include "Kestrum/UI/UiWidgets.h"

void RatingStar::setActive(bool isActive) {
    UiWidgets::setShown(positive, isActive);
    UiWidgets::setShown(negative, !isActive || keepNegativeOnActive);
}
