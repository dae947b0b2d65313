#pragma once
// A driver whose run is over once its pilot's report says so; the report is made with the driver.
#include <memory>

#include "Autoplay/AutoplayDriver.h"

namespace vessim {

template <class Report>
class ReportDriver : public AutoplayDriver {
public:
    bool finished() const override { return report_->done; }

protected:
    std::shared_ptr<Report> report_ = std::make_shared<Report>();
};

}  // namespace vessim
