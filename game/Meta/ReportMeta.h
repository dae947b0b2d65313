#pragma once
// The home screen's report button: opens the report window.
#include "engine/core/Core.h"

class ReportMeta : public engine::Behaviour {
public:
    void onClick();
    const char* typeName() const override { return "ReportMeta"; }
};
