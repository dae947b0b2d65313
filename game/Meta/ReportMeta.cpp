#include "Meta/ReportMeta.h"

#include "Meta/MetaServices.h"

void ReportMeta::onClick() { MetaServices::showPopup(MetaWindow::Report); }
