#pragma once
// Managers that are scene objects with a save record of their own (ST). When the object starts
// it waits for requiredForStartup, loads its record from the save store, runs Initialize over as
// many frames as it needs, and from then on IsReady is true.
//
// A subclass declares `static constexpr const char* StaticKey`, returns it from SAVE_FILE, is
// declared with DUSK_SAVE_PROVIDER(Class, Record), and calls Save() after every change that must
// persist. CreateSaveData may return the manager's own live record: the store writes the state
// at the moment of writing.
#include <memory>
#include <string>

#include "core/save/DataManager.h"
#include "core/save/IDataProvider.h"
#include "core/save/IPersistantManager.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Reset.h"
#include "engine/TypeName.h"
#include "platform/Object.h"

namespace dusk {

template <class T, class ST>
class PersistantManager : public engine::Behaviour,
                          public IDataProvider,
                          public IPersistantManager {
  public:
    // The registered instance, without any lookup.
    static T* Instance() { return instance->get(); }
    static void SetInstance(T* value) { *instance = value; }
    // The instance exists and its initialisation has finished.
    static bool IsReady() {
        T* t = instance->get();
        return t && t->initialized;
    }

    bool IsLoaded = false;

    std::string Key() const override { return SAVE_FILE(); }
    // The manager's save key: its StaticKey.
    virtual std::string SAVE_FILE() const = 0;

    // A record of another class is set aside (kept as an unreadable save) and the manager
    // starts as on a first run, rather than never becoming ready.
    bool LoadSaveFile() override {
        platform::Object record = DataManager::LoadSave(*this);
        std::shared_ptr<ST> save = record.template Share<ST>();
        if (record && !save) {
            DataManager::SetAside(SAVE_FILE(),
                                  "its record is not a " + engine::ShortTypeName(typeid(ST)));
            record = {};
        }
        LoadSaveData(std::move(save));
        IsLoaded = true;
        return record.HasValue();
    }

    // The record as it would be saved now, or null before it was loaded.
    platform::Object Data() {
        if (!IsLoaded) return {};
        return platform::Object(CreateSaveData());
    }

    // Enqueues the current record; before loading nothing, so a stored record is never
    // overwritten by defaults.
    void Save() {
        DataManager::Enqueue(SAVE_FILE(),
                             IsLoaded ? platform::Object(CreateSaveData()) : platform::Object());
    }

    void OnCreate() override { SetInstance(static_cast<T*>(this)); }
    void OnStart() override { StartRoutine(StartUp()); }

  protected:
    // What the initialisation waits for; true in the base.
    virtual bool requiredForStartup() const { return true; }
    // A new record built from the current state.
    virtual std::shared_ptr<ST> CreateSaveData() = 0;
    // Finishes the set-up; without a stored record it puts the first-run defaults in place.
    virtual engine::Routine<> Initialize(bool loadedSaveFile) = 0;
    // Takes over the state of `save`; null when there is no record.
    virtual void LoadSaveData(std::shared_ptr<ST> save) = 0;

    bool initialized = false;

  private:
    engine::Routine<> StartUp() {
        if (!requiredForStartup()) co_await engine::Until([this] { return requiredForStartup(); });
        const bool loaded = LoadSaveFile();
        co_await Initialize(loaded);
        initialized = true;
    }

    static inline engine::ProcessValue<engine::Ref<T>> instance;
};

}  // namespace dusk
