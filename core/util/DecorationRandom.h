#pragma once
// Draws of the scene decorations' own (which traveller crosses the sky, its pace): a decoration
// must not move the shared stream the game's outcomes come from, so a seeded run keeps its
// battles, loot and summons whatever the screens show. Fixed seed, new at each process reset.
namespace dusk {

class DecorationRandom {
  public:
    // [min, max): max is never returned; min when the range is empty.
    static int Range(int min, int max);
    // [min, max], both ends included.
    static float Range(float min, float max);
};

}  // namespace dusk
