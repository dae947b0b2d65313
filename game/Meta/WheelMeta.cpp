#include "Meta/WheelMeta.h"

#include "Helper/AnalyticHelper.h"
#include "Meta/MetaServices.h"

void WheelMeta::onClick() {
    MetaServices::showPopup(MetaWindow::Wheel);
    AnalyticHelper::logEventClickButton(enumName(AnalyticFeature::Wheel));
}
