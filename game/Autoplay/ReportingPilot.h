#pragma once
// A pilot that writes its run into a report of its mode's kind, shared with the run's driver. Its
// type name is written once, in its class head (`ReportingPilot<DayReport, "DayPilot">`).
#include <algorithm>
#include <cstddef>
#include <memory>

#include "Autoplay/AutoplayPilot.h"

namespace vessim {

// A text as a template argument: the pilot's type name.
template <size_t N>
struct PilotName {
    constexpr PilotName(const char (&text)[N]) { std::copy_n(text, N, chars); }
    char chars[N];
};

template <class Report, PilotName Name>
class ReportingPilot : public AutoplayPilot {
public:
    std::shared_ptr<Report> report;

    const char* typeName() const final { return Name.chars; }

protected:
    // The frame of a run in two halves: until the report says the run is entered, one step of the
    // way in; from then on, one frame of the run itself. A run that is over plays no more. A
    // pilot whose way in depends on more than that plays its own frame instead.
    void play() override {
        Report& r = *report;
        if (r.done) return;
        if (!r.entered) {
            enter(r);
            return;
        }
        playRun(r);
    }
    virtual void enter(Report&) {}
    virtual void playRun(Report&) {}
};

}  // namespace vessim
