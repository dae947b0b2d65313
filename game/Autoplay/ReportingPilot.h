#pragma once
// A pilot that writes its run into a report of its mode's kind, shared with the run's driver.
#include <memory>

#include "Autoplay/AutoplayPilot.h"

namespace vessim {

template <class Report>
class ReportingPilot : public AutoplayPilot {
public:
    std::shared_ptr<Report> report;
};

}  // namespace vessim
