#pragma once
// What the interface sounds need of a research they hear bought: whether it reached its last
// tier. The research registers the one reader when the program starts.

namespace dusk {

class ResearchModifier;

class IResearchProgress {
  public:
    virtual ~IResearchProgress() = default;
    // Every tier of the research is bought.
    virtual bool AtMaxTier(const ResearchModifier& research) = 0;

    // The registered reader; null when none is.
    static IResearchProgress* Registered();
    static void Register(IResearchProgress* progress);
};

}  // namespace dusk
