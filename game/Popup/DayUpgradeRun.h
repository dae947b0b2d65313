#pragma once
// The day run as the level-up pick reads it: its hero and the one redraw by ad a run allows. The day
// controller implements it; the window finds it through ModeControllers, so it reads no mode.
class UpgradePickHero;

class DayUpgradeRun {
public:
    virtual ~DayUpgradeRun() = default;
    // The run's hero; none before it is up or once it is gone.
    virtual UpgradePickHero* upgradePickHero() const = 0;
    virtual bool hasAlreadyRefreshedUpgrade() const = 0;
    virtual void setRefreshedUpgrade() = 0;
};
