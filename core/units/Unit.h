#pragma once
// A built unit model: the base values with the config's overrides, and the combat numbers of
// one level and rank.
#include <cstdint>
#include <stdexcept>

#include "core/units/IUnit.h"
#include "core/units/RankModifiers.h"
#include "core/units/UnitBase.h"
#include "core/units/UnitHelper.h"

namespace dusk {

template <class TType, class TBase, class TConfig, class TDef>
class Unit : public UnitBase<TType>, public battle::enemies::IUnit {
  public:
    int32_t level = 0;
    int32_t rank = 0;
    double damage = 0;
    double health = 0;
    double moveSpeed = 0;
    int32_t _typeInfo = 0;  // nothing reads it

    explicit Unit(const TBase* baseValues) : Unit(baseValues, nullptr) {}
    // Copies the base record, then each config value that is set. Throws
    // std::invalid_argument naming "baseValues" without a base record.
    Unit(const TBase* baseValues, const TConfig* config) {
        if (!baseValues) throw std::invalid_argument("baseValues");
        this->type = baseValues->Type();
        this->portrait = baseValues->Portrait();
        this->baseDamage = baseValues->BaseDamage();
        this->baseHealth = baseValues->BaseHealth();
        this->baseMoveSpeed = baseValues->BaseMoveSpeed();
        this->displayName = baseValues->DisplayName();
        this->releaseDate = baseValues->ReleaseDate();
        if (!config) return;
        if (config->BaseDamage != 0) this->baseDamage = config->BaseDamage;
        if (config->BaseHealth != 0) this->baseHealth = config->BaseHealth;
        if (config->BaseMoveSpeed != 0) this->baseMoveSpeed = config->BaseMoveSpeed;
        if (!config->DisplayName.empty()) this->displayName = config->DisplayName;
        if (config->ReleaseDate) this->releaseDate = *config->ReleaseDate;
    }

    int32_t TypeInfo() const override { return static_cast<int32_t>(this->type); }
    double MoveSpeed() const override { return moveSpeed; }

    // Level, rank, damage, health and move speed for `definition`; returns this unit.
    virtual Unit& CombatStats(const TDef& definition, const RankModifiers& rankProvider,
                              double statGrowth) {
        const int32_t r =
            definition.ForcedRank() ? definition.Rank() : rankProvider.Rank(definition.Level());
        level = definition.Level();
        rank = r;
        moveSpeed = this->baseMoveSpeed;
        const double m = rankProvider.Modifier(r);
        damage = UnitHelper::Stat(this->baseDamage, m, statGrowth, level, r);
        health = UnitHelper::Stat(this->baseHealth, m, statGrowth, level, r);
        return *this;
    }

    virtual int32_t Level() const { return level; }
    virtual int32_t Rank() const { return rank; }
    double Damage() const override { return damage; }
    double Health() const override { return health; }

    BOOST_DESCRIBE_CLASS(Unit, (UnitBase<TType>), (level, rank, damage, health, moveSpeed), (), ())
};

}  // namespace dusk
