#pragma once
// A mode's run that the pause window hands control back to when it closes. The tower-defence and
// survivor-style controllers implement it; the window finds the one of the mode being played
// through ModeControllers, so it reads no mode of its own.
class PausableRun {
public:
    virtual ~PausableRun() = default;
    virtual void resumeGame() = 0;
};
