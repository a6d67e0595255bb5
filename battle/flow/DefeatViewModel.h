#pragma once
// IDefeatViewModel and DefeatViewModel: what a defeat screen shows of the lost battle, the
// wave it ended in and the portrait of the enemy that dealt the last blow.
#include <cstdint>
#include <string>
#include <utility>

namespace dusk::battle {

class IDefeatViewModel {
  public:
    virtual ~IDefeatViewModel() = default;
    virtual int32_t DefeatedWave() const = 0;
    virtual const std::string& DefeatedBy() const = 0;  // a sprite name; empty for none
};

class DefeatViewModel : public IDefeatViewModel {
  public:
    int32_t defeatedWave = 0;
    std::string defeatedBy;

    DefeatViewModel() = default;
    DefeatViewModel(int32_t wave, std::string by) : defeatedWave(wave), defeatedBy(std::move(by)) {}
    int32_t DefeatedWave() const override { return defeatedWave; }
    const std::string& DefeatedBy() const override { return defeatedBy; }
};

}  // namespace dusk::battle
