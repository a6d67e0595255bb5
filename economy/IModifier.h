#pragma once
// A timed modifier: a value that lasts `Duration` seconds from `StartTime`, less any time it
// was paused. Nothing in the game creates one; the idle save still stores income modifiers.
#include "platform/Values.h"

namespace dusk {

class IModifier {
  public:
    virtual ~IModifier() = default;
    virtual double GetModifier() const = 0;
    virtual void SetModifier(double value) = 0;
    virtual double GetDuration() const = 0;
    virtual void SetDuration(double value) = 0;
    virtual double GetPauseDuration() const = 0;
    virtual void SetPauseDuration(double value) = 0;
    virtual platform::DateTime GetStartTime() const = 0;
    // Never for a duration of 0 or less; else once start + duration lies before now − pause.
    virtual bool IsExpired() const = 0;

    bool operator==(const IModifier&) const = default;

    // The device's local time now, as the records keep their start.
    static platform::DateTime LocalNow();
    // IsExpired's rule, shared by every kind of modifier.
    static bool Expired(double duration, double pauseDuration, platform::DateTime start,
                        platform::DateTime now);
};

// The members every modifier record holds, in stored order, and their accessors.
#define DUSK_MODIFIER_MEMBERS                                               \
    double Modifier = 0;                                                    \
    double Duration = 0;                                                    \
    double PauseDuration = 0;                                               \
    platform::DateTime StartTime;                                           \
    double GetModifier() const override { return Modifier; }                \
    void SetModifier(double value) override { Modifier = value; }           \
    double GetDuration() const override { return Duration; }                \
    void SetDuration(double value) override { Duration = value; }           \
    double GetPauseDuration() const override { return PauseDuration; }      \
    void SetPauseDuration(double value) override { PauseDuration = value; } \
    platform::DateTime GetStartTime() const override { return StartTime; }  \
    bool IsExpired() const override {                                       \
        return Expired(Duration, PauseDuration, StartTime, LocalNow());     \
    }

}  // namespace dusk
