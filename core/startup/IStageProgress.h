#pragma once
// How far the player got in the campaign, for the start-up chain to tell a new player. The
// campaign registers the one source when the program starts.
#include <cstdint>

namespace dusk {

class IStageProgress {
  public:
    virtual ~IStageProgress() = default;
    // Stages cleared over every kingdom and difficulty.
    virtual int32_t StagesCleared() = 0;

    // The registered source; null when none is.
    static IStageProgress* Registered();
    // The same; std::logic_error, as the campaign gives without its manager, when none is.
    static IStageProgress& Get();
    static void Register(IStageProgress* progress);
};

}  // namespace dusk
